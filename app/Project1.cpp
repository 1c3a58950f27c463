// The program body: set up the application, create the eight windows, show the main window and
// run until the main window is closed. No command line is read.
#include <QApplication>

#include "Unit1.h"
#include "application.h"
#include "forms.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  controls::SetUpApplication(app);
  CreateForms();
  Form1->show();
  const int exit_code = QApplication::exec();
  DestroyForms();
  return exit_code;
}
