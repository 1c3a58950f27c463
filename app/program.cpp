#include "app/program.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <utility>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/road_sign.h"
#include "controls/application.h"
#include "frame/calculator_frame.h"

namespace {

// Makes the other seven windows once the main window has been painted: until then they would
// only delay it, and nothing a user sees waits for them (the main window's handlers make them
// at once should a click come first). Then opens the document the command line named.
class CreateFormsAfterFirstPaint : public QObject {
 public:
  CreateFormsAfterFirstPaint(QWidget* window, QString document_file)
      : QObject(window), document_file_(std::move(document_file)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [file = document_file_] {
        CreateForms();
        if (!file.isEmpty()) frame::CalculatorFrame::OpenDocumentFile(file, Form1);
      });
      deleteLater();
    }
    return false;
  }

 private:
  QString document_file_;
};

}  // namespace

void StartProgram(QApplication& app, const QString& document_file) {
  controls::SetUpApplication(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(RoadWorksIcon(64))));
  CreateMainForm();
  Form1->show();
  new CreateFormsAfterFirstPaint(Form1, document_file);
}

QString DocumentFileArgument(const QStringList& arguments) {
  return arguments.size() > 1 ? arguments.at(1) : QString();
}
