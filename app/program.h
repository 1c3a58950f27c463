#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "windows/casting/casting_window.h"
#include "windows/casting/class_chooser.h"
#include "windows/casting/not_made_notice.h"
#include "windows/forging/forging_window.h"
#include "windows/gost7505/gost7505_window.h"
#include "windows/rolled/rolled_window.h"

namespace app {

// The program's nine windows, in the order they are made; a window not made yet is null.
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
};

// Owns the windows and lets them reach one another: a window says what it needs through its
// signals and the program answers with the window that does it. The windows are destroyed last
// made first.
class Program : public QObject {
 public:
  Program();
  ~Program() override;

  const Windows& windows() const { return windows_; }

  // Makes the main window alone, hidden, the first of them.
  void CreateMainWindow();
  // Makes those of the nine windows not made yet, hidden, in the order of Windows.
  void CreateWindows();

  // Opens the document in the file in the window of its kind, a calculator window or the one of
  // a die forging by GOST 7505-89, `from` being the window that asked
  // (frame::CalculatorFrame::OpenDocumentFile).
  bool OpenDocumentFile(const QString& path, QWidget* from);

 private:
  // The calculator windows, in the order made.
  std::vector<frame::CalculatorFrame*> Calculators() const;
  // Where a document may open: the calculator windows and the GOST 7505-89 window.
  frame::DocumentWindows DocumentWindows() const;
  void ShowCalculator(int blank);
  void AskForDocument(QWidget* from);
  void ConnectMainWindow();
  void ConnectCalculator(frame::CalculatorFrame* calculator);
  void ConnectCastingWindows();

  Windows windows_;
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
