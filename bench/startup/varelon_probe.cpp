// The program's own start: the main window made and shown, the other windows after its paint.
#include "app/program.h"
#include "bench/startup/startup_probe.h"

int main(int argc, char** argv) {
  return RunStartupProbe(argc, argv, [](QApplication& app) -> QWidget* {
    // The windows live until the probe's process ends.
    const app::Program* program = StartProgram(app).release();
    return program->windows().main;
  });
}
