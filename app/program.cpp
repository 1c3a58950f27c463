#include "program.h"

#include <QIcon>

#include "Unit1.h"
#include "application.h"
#include "forms.h"
#include "road_sign.h"

void StartProgram(QApplication& app) {
  controls::SetUpApplication(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(RoadWorksIcon(64))));
  CreateForms();
  Form1->show();
}
