// The program body: set up the application, create the eight windows, show the main window and
// run until the main window is closed. No command line is read.
#include <QApplication>

#include "forms.h"
#include "program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  StartProgram(app);
  const int exit_code = QApplication::exec();
  DestroyForms();
  return exit_code;
}
