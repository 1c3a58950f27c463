// The program's own start: the eight windows created, the main window shown.
#include "Unit1.h"
#include "program.h"
#include "startup_probe.h"

int main(int argc, char** argv) {
  FontConfigurationReader fonts;  // as the program's own main
  return RunStartupProbe(argc, argv, [&fonts](QApplication& app) -> QWidget* {
    fonts.Wait();
    StartProgram(app);
    return Form1;
  });
}
