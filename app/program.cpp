#include "program.h"

#include <fontconfig/fontconfig.h>

#include <QEvent>
#include <QIcon>
#include <QTimer>

#include "Unit1.h"
#include "application.h"
#include "forms.h"
#include "road_sign.h"

namespace {

// Makes the other seven windows once the main window has been painted: until then they would
// only delay it, and nothing a user sees waits for them (the main window's handlers make them
// at once should a click come first).
class CreateFormsAfterFirstPaint : public QObject {
 public:
  explicit CreateFormsAfterFirstPaint(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] { CreateForms(); });
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void StartProgram(QApplication& app) {
  controls::SetUpApplication(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(RoadWorksIcon(64))));
  CreateMainForm();
  Form1->show();
  new CreateFormsAfterFirstPaint(Form1);
}

FontConfigurationReader::FontConfigurationReader() : thread_([] { FcInit(); }) {}

void FontConfigurationReader::Wait() {
  if (thread_.joinable()) thread_.join();
}
