#include "app/program.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <utility>

#include "app/road_sign.h"
#include "controls/application.h"
#include "frame/calculator_frame.h"

namespace app {
namespace {

template <class T>
bool Create(T*& window) {
  if (window != nullptr) return false;
  controls::CreateForm(window);
  return true;
}

template <class T>
void Destroy(T*& window) {
  delete window;
  window = nullptr;
}

// Makes the other eight windows once the main window has been painted: until then they would
// only delay it, and nothing a user sees waits for them (the main window's handlers make them
// at once should a click come first). Then opens the document the command line named.
class CreateWindowsAfterFirstPaint : public QObject {
 public:
  CreateWindowsAfterFirstPaint(Program* program, QString document_file)
      : QObject(program->windows().main),
        program_(program),
        document_file_(std::move(document_file)) {
    program->windows().main->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Nothing is made should the program end first.
      QTimer::singleShot(0, program_, [program = program_, file = document_file_] {
        program->CreateWindows();
        if (!file.isEmpty()) program->OpenDocumentFile(file, program->windows().main);
      });
      deleteLater();
    }
    return false;
  }

 private:
  Program* program_;
  QString document_file_;
};

}  // namespace

Program::Program() = default;

Program::~Program() {
  Destroy(windows_.gost7505);
  Destroy(windows_.notice);
  Destroy(windows_.chooser);
  Destroy(windows_.about);
  Destroy(windows_.help);
  Destroy(windows_.casting);
  Destroy(windows_.forging);
  Destroy(windows_.rolled);
  Destroy(windows_.main);
}

void Program::CreateMainWindow() {
  if (Create(windows_.main)) ConnectMainWindow();
}

void Program::CreateWindows() {
  CreateMainWindow();
  if (Create(windows_.rolled)) ConnectCalculator(windows_.rolled);
  if (Create(windows_.forging)) ConnectCalculator(windows_.forging);
  if (Create(windows_.casting)) ConnectCalculator(windows_.casting);
  Create(windows_.help);
  Create(windows_.about);
  const bool chooser_made = Create(windows_.chooser);
  const bool notice_made = Create(windows_.notice);
  if (chooser_made || notice_made) ConnectCastingWindows();
  if (Create(windows_.gost7505)) {
    connect(windows_.forging, &ForgingWindow::Gost7505Asked, this,
            [this] { windows_.gost7505->ShowAndRaise(); });
  }
}

std::vector<frame::CalculatorFrame*> Program::Calculators() const {
  return {windows_.rolled, windows_.forging, windows_.casting};
}

frame::DocumentWindows Program::DocumentWindows() const {
  return {Calculators(), windows_.gost7505};
}

bool Program::OpenDocumentFile(const QString& path, QWidget* from) {
  return frame::CalculatorFrame::OpenDocumentFile(path, from, DocumentWindows());
}

void Program::AskForDocument(QWidget* from) {
  frame::CalculatorFrame::OpenDocument(from, DocumentWindows());
}

void Program::ShowCalculator(int blank) {
  const std::vector<frame::CalculatorFrame*> calculators = Calculators();
  for (int other = 0; other < static_cast<int>(calculators.size()); ++other) {
    if (other != blank) calculators[other]->hide();
  }
  calculators[blank]->show();
}

void Program::ConnectMainWindow() {
  MainWindow* main = windows_.main;
  connect(main, &MainWindow::WindowsNeeded, this, &Program::CreateWindows);
  connect(main, &MainWindow::CalculatorChosen, this, &Program::ShowCalculator);
  connect(main, &MainWindow::OpenAsked, this, [this] { AskForDocument(windows_.main); });
  connect(main, &MainWindow::HelpAsked, this, [this] { windows_.help->ShowAndRaise(); });
  connect(main, &MainWindow::AboutAsked, this, [this] { windows_.about->ShowAndRaise(); });
  connect(main, &MainWindow::Gost7505Asked, this, [this] { windows_.gost7505->ShowAndRaise(); });
}

void Program::ConnectCalculator(frame::CalculatorFrame* calculator) {
  connect(calculator, &frame::CalculatorFrame::OpenAsked, this,
          [this, calculator] { AskForDocument(calculator); });
}

// The chooser sets the casting window's class as the user would (RG2Click runs on a change), and
// the casting window's chooser and notice open over it.
void Program::ConnectCastingWindows() {
  CastingWindow* casting = windows_.casting;
  connect(windows_.chooser, &ClassChooser::ClassChosen, casting->RG2,
          &controls::RadioGroup::SetItemIndex);
  connect(casting, &CastingWindow::ChooserAsked, this, [this] {
    windows_.chooser->SetShownOver(windows_.casting);
    windows_.chooser->ShowAndRaise();
  });
  connect(casting, &CastingWindow::NotMadeReported, this, [this] {
    windows_.notice->SetShownOver(windows_.casting);
    windows_.notice->ShowAndRaise();
  });
}

}  // namespace app

std::unique_ptr<app::Program> StartProgram(QApplication& app, const QString& document_file) {
  controls::SetUpApplication(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(RoadWorksIcon(64))));
  auto program = std::make_unique<app::Program>();
  program->CreateMainWindow();
  program->windows().main->show();
  new app::CreateWindowsAfterFirstPaint(program.get(), document_file);
  return program;
}

QString DocumentFileArgument(const QStringList& arguments) {
  return arguments.size() > 1 ? arguments.at(1) : QString();
}
