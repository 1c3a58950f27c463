#pragma once

#include <QApplication>
#include <QWidget>
#include <functional>

// A program under the start-up benchmark: `start` builds and shows its main window; the probe
// prints "shown" on standard output once that window has been painted, lets the program idle
// for a moment, prints "rss <kB>" (its resident memory at rest) and exits.
int RunStartupProbe(int argc, char** argv, const std::function<QWidget*(QApplication&)>& start);
