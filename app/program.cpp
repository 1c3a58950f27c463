#include "app/program.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

#include "app/road_sign.h"
#include "controls/application.h"
#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "document/document_kind.h"
#include "document/format_words.h"
#include "document/gost_document.h"
#include "frame/calculator_frame.h"
#include "frame/document_file.h"
#include "frame/document_session.h"
#include "part/part_document.h"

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
  Destroy(windows_.own_route);
  Destroy(windows_.part);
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
  if (Create(windows_.main)) {
    ConnectMainWindow();
    // Closing the main window ends the program: unsaved work is asked about first.
    windows_.main->installEventFilter(this);
    // So does the end of the desktop session (logging out, shutting down), which would otherwise
    // end the program without a word.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool ends = SessionMayEnd(manager.allowsInteraction());
        manager.release();
        if (!ends) manager.cancel();
      });
    }
  }
}

bool Program::SessionMayEnd(bool may_ask) { return !may_ask || MayEnd(); }

bool Program::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windows_.main && event->type() == QEvent::Close && !MayEnd()) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool Program::MayEnd() {
  std::vector<frame::DocumentForm*> asked;
  for (const auto& [kind, window] : kinds_) {
    if (std::find(asked.begin(), asked.end(), window) != asked.end()) continue;
    asked.push_back(window);
    if (!window->HasUnsavedChanges()) continue;
    // The window asked about is in front, so that the user sees what the question is about.
    window->ShowAndRaise();
    if (!window->Session().MayLeave(frame::DocumentSession::Leaving::kDropped)) return false;
  }
  return true;
}

void Program::CreateWindows() {
  CreateMainWindow();
  const bool calculators_made =
      Create(windows_.rolled) | Create(windows_.forging) | Create(windows_.casting);
  Create(windows_.help);
  Create(windows_.about);
  const bool chooser_made = Create(windows_.chooser);
  const bool notice_made = Create(windows_.notice);
  if (chooser_made || notice_made) ConnectCastingWindows();
  const bool gost7505_made = Create(windows_.gost7505);
  if (calculators_made) {
    const std::vector<frame::CalculatorFrame*> calculators = Calculators();
    for (std::size_t kind = 0; kind < calculators.size(); ++kind) {
      Register(document::kKindWords[kind], calculators[kind]);
      connect(calculators[kind], &frame::CalculatorFrame::MainMenuAsked, windows_.main,
              &QWidget::show);
      connect(calculators[kind], &frame::CalculatorFrame::CarryOverAsked, this,
              [this, from = calculators[kind]](const own_route::Input& route) {
                CarryOver(from, route);
              });
    }
  }
  if (gost7505_made) {
    Register(document::kGostKind, windows_.gost7505);
    connect(windows_.forging, &ForgingWindow::Gost7505Asked, this, [this] {
      forging_for_part_ = false;
      windows_.gost7505->ShowAndRaise();
    });
  }
  const bool part_made = Create(windows_.part);
  if (part_made) Register(part::kPartKind, windows_.part);
  if (Create(windows_.own_route)) Register(document::kKindWords[3], windows_.own_route);
  if (part_made) ConnectPartWindow();
}

void Program::ConnectPartWindow() {
  PartWindow* whole = windows_.part;
  Gost7505Window* gost7505 = windows_.gost7505;
  connect(whole, &PartWindow::ForgingEditAsked, this, [this, whole, gost7505] {
    // The part's forging replaces what the window shows, its unsaved work asked about first; a
    // part without a forging yet takes the one the window has.
    if (!whole->Forging().input.dimensions.empty()) {
      if (!gost7505->Session().MayLeave(frame::DocumentSession::Leaving::kDropped)) return;
      gost7505->ReadDocument(document::WriteGost(whole->Forging()))(QString());
    }
    forging_for_part_ = true;
    gost7505->SetShownOver(whole);
    gost7505->ShowAndRaise();
  });
  connect(gost7505, &Gost7505Window::Calculated, this, [this, whole, gost7505] {
    if (forging_for_part_) whole->TakeForging(gost7505->CurrentDocument());
  });
  // A surface's document goes to the window registered for its kind, as a file of it would.
  connect(whole, &PartWindow::SurfaceEditAsked, this, [this, whole](const document::Document& doc) {
    const std::string text = document::Write(doc);
    frame::DocumentForm* window = WindowFor(text);
    if (window == nullptr || window == whole) return;
    std::function<void(const QString&)> show;
    try {
      show = window->ReadDocument(text);
    } catch (const document::DocumentError& error) {
      controls::ShowErrorBox(error.what());
      return;
    }
    if (!window->Session().MayLeave(frame::DocumentSession::Leaving::kDropped)) return;
    show(QString());
    surface_window_ = window;
    whole->hide();
    ShowAlone(window);
  });
  // A new route of one's own, typed in its window, whose «Добавить в деталь» adds it.
  connect(whole, &PartWindow::NewRouteAsked, this, [this, whole] {
    OwnRouteWindow* own_route = windows_.own_route;
    if (!own_route->Session().MayLeave(frame::DocumentSession::Leaving::kDropped)) return;
    own_route->NewRoute();
    if (surface_window_ == own_route) surface_window_ = nullptr;
    whole->hide();
    ShowAlone(own_route);
  });
  const std::vector<frame::CalculatorFrame*> calculators = Calculators();
  std::vector<frame::DocumentForm*> sources(calculators.begin(), calculators.end());
  sources.push_back(windows_.own_route);
  for (frame::DocumentForm* source : sources) {
    connect(source, &frame::DocumentForm::AddToPartAsked, this,
            [whole](const document::Document& doc) {
              if (whole->AddSurface(doc)) whole->ShowAndRaise();
            });
  }
  connect(windows_.main, &MainWindow::PartAsked, this, [this] {
    windows_.main->hide();
    windows_.part->ShowAndRaise();
  });
}

void Program::Register(std::string_view kind, frame::DocumentForm* window) {
  const bool connected = std::any_of(
      kinds_.begin(), kinds_.end(), [window](const auto& entry) { return entry.second == window; });
  kinds_.emplace_back(kind, window);
  if (connected) return;
  connect(window, &frame::DocumentForm::OpenAsked, this,
          [this, window] { AskForDocument(window, window->OpensEveryKind() ? nullptr : window); });
  connect(window, &frame::DocumentForm::Closed, this, [this, window] { WindowClosed(window); });
}

frame::DocumentForm* Program::WindowFor(std::string_view text) const {
  if (kinds_.empty()) return nullptr;
  const std::optional<std::string> kind = document::KindOf(text);
  const auto registered = std::find_if(kinds_.begin(), kinds_.end(),
                                       [&kind](const auto& entry) { return entry.first == kind; });
  return registered != kinds_.end() ? registered->second : kinds_.front().second;
}

std::vector<frame::CalculatorFrame*> Program::Calculators() const {
  return {windows_.rolled, windows_.forging, windows_.casting};
}

bool Program::OpenDocumentFile(const QString& path, QWidget* from, frame::DocumentForm* only) {
  // Everything is read and checked before any window changes.
  const std::variant<std::string, QString> read = frame::ReadDocumentText(path);
  if (const QString* message = std::get_if<QString>(&read)) {
    controls::ShowErrorBox(message->toStdString());
    return false;
  }
  const std::string& text = std::get<std::string>(read);
  frame::DocumentForm* target = only != nullptr ? only : WindowFor(text);
  if (target == nullptr) return false;
  std::function<void(const QString&)> show;
  try {
    show = target->ReadDocument(text);
  } catch (const document::DocumentError& error) {
    // A window that opens every kind names every kind; one that opens its own says its reader's.
    const std::string said =
        only != nullptr ? error.what() : document::AmongEveryKind(text, error.what());
    controls::ShowErrorBox(frame::NotOpened(path, said).toStdString());
    return false;
  }

  using Leaving = frame::DocumentSession::Leaving;
  auto* left = qobject_cast<frame::DocumentForm*>(from);
  if (left != nullptr && left != target && !left->Session().MayLeave(Leaving::kKept)) return false;
  if (!target->Session().MayLeave(Leaving::kDropped)) return false;

  const QString absolute = QFileInfo(path).absoluteFilePath();
  // A die forging opened from a file is its own, no longer the part's.
  if (target == windows_.gost7505) forging_for_part_ = false;
  if (target == surface_window_) ForgetSurfaceWindow();
  show(absolute);
  frame::DocumentSession::RememberFolder(absolute);
  if (left != nullptr && left != target) left->hide();
  ShowAlone(target);
  return true;
}

void Program::AskForDocument(QWidget* from, frame::DocumentForm* only) {
  const QString path =
      controls::AskFileName(from, {.purpose = controls::FileQuestion::Purpose::kOpen,
                                   .caption = QStringLiteral("Открыть"),
                                   .start = frame::DocumentSession::LastFolder(),
                                   .filter = frame::DocumentFilter(),
                                   .extension = frame::kDocumentExtension});
  if (!path.isEmpty()) OpenDocumentFile(path, from, only);
}

void Program::CarryOver(frame::CalculatorFrame* from, const own_route::Input& route) {
  using Leaving = frame::DocumentSession::Leaving;
  if (!from->Session().MayLeave(Leaving::kKept)) return;
  if (!windows_.own_route->Session().MayLeave(Leaving::kDropped)) return;
  windows_.own_route->ShowRoute(route);
  ShowAlone(windows_.own_route);
}

void Program::ShowAlone(frame::DocumentForm* window) {
  // As the main window's OK does.
  windows_.main->hide();
  for (frame::CalculatorFrame* calculator : Calculators()) {
    if (calculator != window) calculator->hide();
  }
  window->ShowAndRaise();
}

void Program::ForgetSurfaceWindow() {
  surface_window_ = nullptr;
  if (windows_.part != nullptr) windows_.part->ForgetEditing();
}

void Program::WindowClosed(frame::DocumentForm* window) {
  if (window == surface_window_) ForgetSurfaceWindow();
  const std::vector<frame::CalculatorFrame*> calculators = Calculators();
  const bool calculator =
      std::find(calculators.begin(), calculators.end(), window) != calculators.end();
  const bool another_shown = std::any_of(kinds_.begin(), kinds_.end(), [window](const auto& entry) {
    return entry.second != window && entry.second->isVisible();
  });
  if (calculator || !another_shown) windows_.main->show();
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
  connect(main, &MainWindow::Gost7505Asked, this, [this] {
    forging_for_part_ = false;
    windows_.gost7505->ShowAndRaise();
  });
  connect(main, &MainWindow::OwnRouteAsked, this, [this] { windows_.own_route->ShowAndRaise(); });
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
