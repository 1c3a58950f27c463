// The program's own start: the eight windows created, the main window shown.
#include "Unit1.h"
#include "program.h"
#include "startup_probe.h"

int main(int argc, char** argv) {
  return RunStartupProbe(argc, argv, [](QApplication& app) -> QWidget* {
    StartProgram(app);
    return Form1;
  });
}
