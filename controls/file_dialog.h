#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace controls {

// What the program asks the file dialog for: a file to open or a name to save under, with the
// dialog's caption, the file or folder it starts at, its name filter ("Документы Варелон
// (*.varelon)") and the extension a saved file must end with (".varelon").
struct FileQuestion {
  enum class Purpose { kOpen, kSave };
  Purpose purpose = Purpose::kOpen;
  QString caption;
  QString start;
  QString filter;
  QString extension;
};

// Asks for a file with Qt's modal file dialog and returns its path, or an empty string when the
// user cancelled. A save name the user typed without the extension gets it.
QString AskFileName(QWidget* parent, const FileQuestion& question);

// What AskFileName asks instead of the dialog: it gets the question and returns the path typed,
// empty for a cancelled dialog; the extension is still added after it. Tests put a hook here so
// that no test waits on a modal dialog; an empty hook brings the dialog back. Returns the hook
// it replaces.
using FileDialogHook = std::function<QString(const FileQuestion& question)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// The path with the extension when it does not already end with it (in any letter case).
QString WithExtension(const QString& path, const QString& extension);

}  // namespace controls
