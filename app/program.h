#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "windows/casting/casting_window.h"
#include "windows/casting/class_chooser.h"
#include "windows/casting/not_made_notice.h"
#include "windows/forging/forging_window.h"
#include "windows/gost7505/gost7505_window.h"
#include "windows/own_route/own_route_window.h"
#include "windows/part/part_window.h"
#include "windows/rolled/rolled_window.h"

namespace app {

// The program's eleven windows, in the order they are made; a window not made yet is null.
struct Windows {
  MainWindow* main = nullptr;
  RolledWindow* rolled = nullptr;
  ForgingWindow* forging = nullptr;
  CastingWindow* casting = nullptr;
  HelpWindow* help = nullptr;
  AboutWindow* about = nullptr;
  ClassChooser* chooser = nullptr;
  NotMadeNotice* notice = nullptr;
  Gost7505Window* gost7505 = nullptr;
  PartWindow* part = nullptr;
  OwnRouteWindow* own_route = nullptr;
};

// Owns the windows and lets them reach one another: a window says what it needs through its
// signals and the program answers with the window that does it. It also leads the user from
// window to window: which calculator the main window's "OK" shows, where a document opens, what
// shows when a window closes. The windows are destroyed last made first.
class Program : public QObject {
 public:
  Program();
  ~Program() override;

  const Windows& windows() const { return windows_; }

  // Makes the main window alone, hidden, the first of them.
  void CreateMainWindow();
  // Makes those of the eleven windows not made yet, hidden, in the order of Windows.
  void CreateWindows();

  // Opens the document in the file in the window registered for its kind (Register), `from`
  // being the window that asked: everything is read and checked first, so that a file that
  // cannot be read or is no document changes nothing on screen but the error box that says why.
  // Unsaved work in the window left and in the one that takes the document is asked about
  // first. The document then shows in its window, which takes the place of the main window, the
  // calculator windows and the window left. `only`, when given, is the one window the document may
  // open in. Returns whether the document is shown.
  bool OpenDocumentFile(const QString& path, QWidget* from, frame::DocumentForm* only = nullptr);

  // The desktop session is ending (logging out, shutting down): where the session lets the
  // program ask, unsaved work is asked about as when the program ends. False when the user
  // cancels, which asks the session not to end; a session that lets nothing be asked ends.
  bool SessionMayEnd(bool may_ask);

  // Registers a window that holds documents of the kind `kind` (a "kind" word of the document
  // format): documents of it open in that window, its «Открыть…» asks for a file, its closing is
  // followed, and its unsaved work is asked about before the program ends. The program's own
  // windows are registered as they are made; a window of a kind to come is registered once made,
  // and lives at least as long as the program. A window registered for more kinds is connected
  // once.
  void Register(std::string_view kind, frame::DocumentForm* window);

 protected:
  // The main window's closing (its «Exit» or its close box), which ends the program, waits for
  // MayEnd.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Before the program ends: every registered window with unsaved work, in the order registered,
  // is brought to the front and asked about it (save, don't save, cancel). False when one is
  // cancelled, or its save failed or was cancelled: the program goes on.
  bool MayEnd();
  // The window a document's text goes to: the one registered for its kind, or, for a text of no
  // registered kind, the first window registered, whose reader says what is wrong with it.
  frame::DocumentForm* WindowFor(std::string_view text) const;
  // The calculator windows, in the order made.
  std::vector<frame::CalculatorFrame*> Calculators() const;
  void ShowCalculator(int blank);
  // `window` shows alone of the main window and the calculator windows, in front.
  void ShowAlone(frame::DocumentForm* window);
  // What shows once `window` is closed: the main window after a calculator window, and after
  // another window unless some window of a document is still on screen (a help or about window
  // is no way on), so the program is never left without a window to go on from.
  void WindowClosed(frame::DocumentForm* window);
  void AskForDocument(QWidget* from, frame::DocumentForm* only = nullptr);
  void ConnectMainWindow();
  void ConnectCastingWindows();
  // The part window's die forging edited in its window, its surfaces in their calculator
  // windows (a route of one's own in its window), a new route of one's own typed for it, and the
  // «Добавить в деталь» of the calculator windows and of the route's.
  void ConnectPartWindow();
  // A calculator's «Перенести в свой маршрут»: the route shown in the window of a route of one's
  // own, which takes the calculator's place, once unsaved work in both is asked about.
  void CarryOver(frame::CalculatorFrame* from, const own_route::Input& route);

  Windows windows_;
  // The registered windows by kind, in the order registered.
  std::vector<std::pair<std::string, frame::DocumentForm*>> kinds_;
  // The die forging's window is editing the part's forging: its calculations go to the part.
  bool forging_for_part_ = false;
  // The calculator window (or the route's) showing a surface of the part, whose «Добавить в
  // деталь» brings it back into its row; none once it is closed or opens a document.
  frame::DocumentForm* surface_window_ = nullptr;
  void ForgetSurfaceWindow();
};

}  // namespace app

// Everything the program does before its event loop: sets up the application, creates the main
// window and shows it; the other eight windows are made, hidden, once it has been painted. The
// program body and the start-up benchmark share it. Given a document file (`varelon
// FILE.varelon`), the program opens it once the windows are made: its calculator window takes
// the main window's place, or the error box says why the file is not opened and the main window
// stays as at start. The windows live as long as the program returned.
[[nodiscard]] std::unique_ptr<app::Program> StartProgram(QApplication& app,
                                                         const QString& document_file = QString());

// The document file the command line names: the first argument after the program's name (Qt's
// own options already taken out by QApplication), or none.
QString DocumentFileArgument(const QStringList& arguments);

// What the program says, on standard error, when it finds no graphical display to open its
// windows on; it then ends with status 1.
inline constexpr char kNoDisplayMessage[] =
    "varelon: no graphical display to show the windows on; varelon-calc computes without one "
    "(varelon-calc --help).\n";
