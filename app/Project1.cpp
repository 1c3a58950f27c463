// The program body: set up the application, create the eight windows, show the main window and
// run until the main window is closed. No command line is read.
#include <QApplication>
#include <QIcon>

#include "Unit1.h"
#include "application.h"
#include "forms.h"
#include "road_sign.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  controls::SetUpApplication(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(RoadWorksIcon(64))));
  CreateForms();
  Form1->show();
  const int exit_code = QApplication::exec();
  DestroyForms();
  return exit_code;
}
