#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace frame {

class DocumentForm;

// The document of one window, whatever its kind: the file it was opened from or saved to, the
// document's text as last saved or opened, «Сохранить» and «Сохранить как…», the caption (the
// kind's name, the file's after an em dash, «*» for unsaved changes) and the question about
// unsaved work, answered «Сохранить», «Не сохранять» or «Отмена». It knows the window only
// through DocumentForm's calls, and compares documents by the text their files would hold.
class DocumentSession : public QObject {
  Q_OBJECT

 public:
  // The session of `window`, whose caption is `caption` while no file is open; its «Открыть…»,
  // «Сохранить» (Ctrl+S) and «Сохранить как…» (Ctrl+Shift+S) go into `file_menu`.
  DocumentSession(DocumentForm& window, QString caption, QMenu* file_menu);

  QAction* OpenAction() const { return open_; }
  QAction* SaveAction() const { return save_; }
  QAction* SaveAsAction() const { return save_as_; }

  // The open document's file (absolute), empty when none is.
  const QString& Path() const { return path_; }
  // The caption without the mark of unsaved changes: the kind's name, and the open file's name
  // after an em dash.
  QString Caption() const;
  // See DocumentForm::HasUnsavedChanges.
  bool HasUnsavedChanges() const;

  // «Сохранить»: to the open document's file, or as «Сохранить как…» when none is open.
  // «Сохранить как…»: asks for a file name, starting at the open document or in the last folder
  // used, and saves there. Each returns whether the document was saved; a failure has been told
  // in the error box, the old file left as it was.
  bool Save();
  bool SaveAs();

  // What becomes of the window's document after it is left.
  enum class Leaving {
    // The window goes on holding it, out of sight or beside another: closed, or another window
    // shows the document opened.
    kKept,
    // It goes: the window resets, shows another document, or the program ends.
    kDropped,
  };
  // Before the window's document is left: when it has unsaved changes, asks whether to save
  // them. True to go on: saved, or not saved, in which case a kept document is shown again as its
  // file holds it (a window never saved shown as new); false to stay, as after a save that
  // failed or was cancelled.
  bool MayLeave(Leaving leaving);

  // The window now shows the document of the file at `path` (absolute), as opened: it becomes
  // the open one, compared from now on with what the window shows.
  void Opened(const QString& path);
  // The window has no document any more («Главное меню»).
  void Forget();
  // Whether the window has anything to save: «Сохранить» and «Сохранить как…» follow.
  void EnableSaving(bool enabled);
  // Something the window holds has changed: the caption follows once the changes of the moment
  // are done.
  void Changed();
  // The caption as the window's document stands now.
  void UpdateCaption();

  // The folder the file dialogs of documents start in: the last one a document was opened from
  // or saved to, in any window (the home folder at first).
  static QString LastFolder();
  static void RememberFolder(const QString& path);
  // The folder a note, table or diagram is first offered in: beside the open document, or the
  // home folder.
  QString ReportFolder() const;
  // Asks where to write the window's note as PDF («Сохранить расчёт в PDF») or a table as CSV
  // (`caption`), starting in ReportFolder; empty when the dialog is cancelled.
  QString AskNotePdfPath() const;
  QString AskCsvPath(const QString& caption) const;

 private:
  bool SaveTo(const QString& path);
  // The window's document text now; none when it has nothing to save or cannot be written.
  std::optional<std::string> TextNow() const;
  // A cell being typed counts as typed: each table's open editor gives the cell its text before
  // the window's document is saved or asked about.
  void CommitTyping();
  QString Question() const;

  DocumentForm& window_;
  const QString caption_;
  QAction* open_;
  QAction* save_;
  QAction* save_as_;
  QString path_;
  // The open document's text as last saved or opened.
  std::optional<std::string> saved_;
  // Many changes at once (a document shown, a calculation) update the caption once.
  QTimer changes_timer_;
};

}  // namespace frame
