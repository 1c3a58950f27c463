#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "controls/form.h"
#include "document/document.h"

class QAction;
class QMenu;

namespace frame {

class DocumentSession;

// A window that holds a document: the calculator windows, the die forging's, and any window of a
// kind to come. It joins the program by implementing the calls below and registering with
// app::Program for the document kinds it opens (the "kind" words of docs/document-format.md);
// its session (DocumentSession) does the rest: «Открыть…», «Сохранить» and «Сохранить как…» of
// its «Файл» menu, the caption with the open file and «*» for unsaved changes, the question
// before unsaved work is left. It never finds another window: it says what happened by its
// signals, and the program answers.
class DocumentForm : public controls::Form {
  Q_OBJECT

 public:
  explicit DocumentForm(const QString& caption);
  ~DocumentForm() override;

  DocumentSession& Session() const { return *session_; }
  // The file of the document open in the window (absolute), empty when none is.
  const QString& DocumentPath() const;
  // Whether leaving the window's document would lose work, so that it is asked about first: a
  // document is open and what the window would save differs from it as last saved or opened, or
  // a window never saved holds work typed into it (HoldsTypedWork).
  bool HasUnsavedChanges() const;

  // The session's document actions at the head of the «Файл» menu, made by MakeSession.
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* SaveAs1 = nullptr;
  // The reports of the «Файл» menu, made by MakeReportActions: none before.
  QAction* Print1 = nullptr;
  QAction* Pdf1 = nullptr;
  QAction* Csv1 = nullptr;

  // The document the window would save now, as its file's text; none while the window has
  // nothing to save (a calculator window without a blank kind chosen). Throws
  // document::DocumentError when the document's writer refuses it.
  virtual std::optional<std::string> DocumentText() const = 0;
  // Reads `text`, a document of a kind the window is registered for, changing nothing on screen,
  // and gives what shows it as the document of the file at the path it is called with (absolute):
  // every control as saved, the result as saved or calculated again. Throws
  // document::DocumentError with the reason when the text is no document the window opens.
  virtual std::function<void(const QString& path)> ReadDocument(std::string_view text) = 0;
  // Whether the window's own «Открыть…» opens a document of any kind in its window (the
  // calculator windows'), or only of the window's kinds.
  virtual bool OpensEveryKind() const { return true; }
  // A window never saved that holds work typed into it, asked about before it is left and shown
  // with «*» (the die forging's dimensions); none by default.
  virtual bool HoldsTypedWork() const { return false; }
  // The window as new, its typed work dropped («Не сохранять» about it).
  virtual void DropTypedWork() {}
  // Called at once whenever a control of the window changes what it holds, from its first
  // showing on: a window marks a result that no longer fits its inputs.
  virtual void AfterChange() {}
  // The calculation on view with its result, which «Добавить в деталь» gives the part as a
  // surface; none while no result is on view, and for a window that holds no such calculation.
  virtual std::optional<document::Document> CalculationOnView() const { return std::nullopt; }

 signals:
  // «Открыть…» of its «Файл» menu: the program asks for a file and opens it in the window of its
  // kind (this one alone when OpensEveryKind is false).
  void OpenAsked();
  // The window was closed (hidden, its document kept): the program shows what comes next.
  void Closed();
  // «Добавить в деталь»: `doc`, the calculation on view, is to be a surface of the part.
  void AddToPartAsked(const document::Document& doc);

 protected:
  // Makes the session, its document actions at the head of `file_menu`; called once, by the
  // window's constructor, before anything else is added to the menu.
  void MakeSession(QMenu* file_menu);
  // «Добавить в деталь» at the end of `file_menu`, after a separator: says AddToPartAsked with
  // the calculation on view, when there is one. The window enables it while a result is on view.
  QAction* MakeAddToPartAction(QMenu* file_menu);
  // The reports of `file_menu`, after a separator: Print1 «Печать…» (the platform's print key),
  // Pdf1 «Сохранить расчёт в PDF…» and Csv1, the CSV export titled `csv_title`, each running its
  // function.
  void MakeReportActions(QMenu* file_menu, const QString& csv_title,
                         const std::function<void()>& print, const std::function<void()>& pdf,
                         const std::function<void()>& csv);

  // Unsaved work is asked about first, and a cancel keeps the window open; then the window is
  // hidden and says so by Closed.
  void closeEvent(QCloseEvent* event) override;
  // The first showing watches the window's controls, so that «*» follows every change.
  void showEvent(QShowEvent* event) override;

 private:
  const QString caption_;
  std::unique_ptr<DocumentSession> session_;
  bool watching_ = false;
};

}  // namespace frame
