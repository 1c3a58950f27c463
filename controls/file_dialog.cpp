/*
 * Turns a file question into a path, taken from the installed hook or else from Qt's modal dialog.
 * Either answer then goes through the same last step, which completes a save path with its
 * extension. The hook is a single static shared by all callers, and an empty one means the dialog.
 */
#include "controls/file_dialog.h"

#include <QFileDialog>
#include <utility>

namespace controls {
namespace {

FileDialogHook& Hook() {
  static FileDialogHook hook;
  return hook;
}

QString ShowModalDialog(QWidget* parent, const FileQuestion& question) {
  if (question.purpose == FileQuestion::Purpose::kOpen) {
    return QFileDialog::getOpenFileName(parent, question.caption, question.start, question.filter);
  }
  // The dialog itself adds the extension to a name typed without one, so that it asks before
  // replacing the file of that full name.
  QFileDialog dialog(parent, question.caption, question.start, question.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The suffix goes in without its dot: ".varelon" becomes "varelon", and an extension without a
  // dot passes whole.
  dialog.setDefaultSuffix(question.extension.mid(question.extension.startsWith('.') ? 1 : 0));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString AskFileName(QWidget* parent, const FileQuestion& question) {
  const QString path = Hook() ? Hook()(question) : ShowModalDialog(parent, question);
  // An empty path has to leave here, or a cancelled save would come back as a file named just
  // ".varelon".
  if (path.isEmpty() || question.purpose == FileQuestion::Purpose::kOpen) return path;
  return WithExtension(path, question.extension);
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
  FileDialogHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

QString WithExtension(const QString& path, const QString& extension) {
  // With ".varelon", "plan.VARELON" stays as it is and "plan.txt" becomes "plan.txt.varelon".
  if (extension.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive)) return path;
  return path + extension;
}

}  // namespace controls
