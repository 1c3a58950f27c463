#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

// Everything the program does before its event loop: sets up the application, creates the main
// window and shows it; the other seven windows are made, hidden, once it has been painted. The
// program body and the start-up benchmark share it. Given a document file (`varelon
// FILE.varelon`), the program opens it once the windows are made: its calculator window takes
// the main window's place, or the error box says why the file is not opened and the main window
// stays as at start.
void StartProgram(QApplication& app, const QString& document_file = QString());

// The document file the command line names: the first argument after the program's name (Qt's
// own options already taken out by QApplication), or none.
QString DocumentFileArgument(const QStringList& arguments);

// What the program says, on standard error, when it finds no graphical display to open its
// windows on; it then ends with status 1.
inline constexpr char kNoDisplayMessage[] =
    "varelon: no graphical display to show the windows on; varelon-calc computes without one "
    "(varelon-calc --help).\n";
