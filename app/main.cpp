// The program body: set up the application, show the main window (the other eight windows follow
// it), open the document file the command line names, if any (`varelon FILE.varelon`), and run
// until the main window is closed.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/program.h"

namespace {

// Qt ends the process through a fatal message when no platform plugin can start, as on a machine
// without a display: the program says what it needs in one line instead and ends with status 1.
// Qt's own warnings about the failed connection are not for the user.
void StartingWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs(kNoDisplayMessage, stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(StartingWithoutDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  const std::unique_ptr<app::Program> program =
      StartProgram(app, DocumentFileArgument(QApplication::arguments()));
  return QApplication::exec();
}
