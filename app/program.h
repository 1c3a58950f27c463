#pragma once

#include <QApplication>
#include <thread>

// Everything the program does before its event loop: sets up the application, creates the main
// window and shows it; the other seven windows are made, hidden, once it has been painted. The
// program body and the start-up benchmark share it.
void StartProgram(QApplication& app);

// Reads the system's font configuration on a second thread while the application object starts,
// from before QApplication is made until Wait: the main window's first text needs it, and reading
// it takes about a third of an empty window's start-up.
class FontConfigurationReader {
 public:
  FontConfigurationReader();
  ~FontConfigurationReader() { Wait(); }
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  // Returns once the configuration is read; call it before the first font is used.
  void Wait();

 private:
  std::thread thread_;
};

// What the program says, on standard error, when it finds no graphical display to open its
// windows on; it then ends with status 1.
inline constexpr char kNoDisplayMessage[] =
    "varelon: no graphical display to show the windows on; varelon-calc computes without one "
    "(varelon-calc --help).\n";
