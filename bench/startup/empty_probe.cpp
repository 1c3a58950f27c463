// The baseline: an empty Qt Widgets window of the main window's size, built the same way.
#include "bench/startup/startup_probe.h"

int main(int argc, char** argv) {
  return RunStartupProbe(argc, argv, [](QApplication&) -> QWidget* {
    auto* window = new QWidget;
    window->resize(378, 231);
    window->show();
    return window;
  });
}
