// The program's own start: the main window made and shown, the other windows after its paint.
#include "app/main_window.h"
#include "app/program.h"
#include "bench/startup/startup_probe.h"

int main(int argc, char** argv) {
  return RunStartupProbe(argc, argv, [](QApplication& app) -> QWidget* {
    StartProgram(app);
    return Form1;
  });
}
