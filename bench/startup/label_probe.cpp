// The baseline that shows text: a Qt Widgets window of the main window's size with one label, the
// main window's first line, built the same way.
#include <QLabel>

#include "bench/startup/startup_probe.h"

int main(int argc, char** argv) {
  return RunStartupProbe(argc, argv, [](QApplication&) -> QWidget* {
    auto* window = new QWidget;
    window->resize(378, 231);
    new QLabel(QStringLiteral("Введите способ получения заготовки:"), window);
    window->show();
    return window;
  });
}
