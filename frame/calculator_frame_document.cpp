// The calculator frame's documents: the file menu, saving, opening, the caption and the question
// about unsaved changes.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <variant>

#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "controls/system_number_format.h"
#include "frame/calculator_frame.h"
#include "frame/document_file.h"
#include "frame/item_texts.h"

namespace frame {
namespace {

// The folder the file dialogs start in: the last one a document was opened from or saved to.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

void RememberFolder(const QString& path) { LastFolder() = QFileInfo(path).absolutePath(); }

}  // namespace

void CalculatorFrame::MakeFileMenu() {
  File1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  Open1 = File1->addAction(QStringLiteral("Открыть…"), this, [this] { emit OpenAsked(); });
  Open1->setShortcut(QKeySequence::Open);
  Save1 = File1->addAction(QStringLiteral("Сохранить"), this, [this] { SaveDocument(); });
  Save1->setShortcut(QKeySequence::Save);
  SaveAs1 = File1->addAction(QStringLiteral("Сохранить как…"), this, [this] { SaveDocumentAs(); });
  SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  AddReportActions();
}

void CalculatorFrame::EnableSaving(bool enabled) {
  Save1->setEnabled(enabled);
  SaveAs1->setEnabled(enabled);
}

void CalculatorFrame::UpdateCaption() {
  QString caption = Text(layout_.caption);
  if (!document_path_.isEmpty()) {
    caption += QStringLiteral(" — ") + QFileInfo(document_path_).fileName();
  }
  setWindowTitle(caption);
}

std::optional<document::Document> CalculatorFrame::CurrentDocument() const {
  if (!KindChosen()) return std::nullopt;
  document::Document doc{GatherInput(ReadPartInput()), std::nullopt};
  if (!sg1->isHidden() && shown_calculation_) {
    // The grid and the totals as they read now (a later choice of kind empties the totals), to
    // the final row of the calculation on view.
    const document::ShownResult& shown = *shown_calculation_->result;
    const route::Totals totals{Edit4->text().toStdString(), Edit5->text().toStdString()};
    doc.result = document::MakeShownResult(sg1->Table(), {totals, shown.FinalRow()}, shown.not_made,
                                           sg1->Refined());
  }
  return doc;
}

bool CalculatorFrame::HasUnsavedChanges() const {
  return !document_path_.isEmpty() && CurrentDocument() != saved_;
}

bool CalculatorFrame::SaveDocument() {
  if (document_path_.isEmpty()) return SaveDocumentAs();
  return SaveTo(document_path_);
}

bool CalculatorFrame::SaveDocumentAs() {
  if (!KindChosen()) return false;
  const QString path = controls::AskFileName(
      this, {.purpose = controls::FileQuestion::Purpose::kSave,
             .caption = QStringLiteral("Сохранить как"),
             .start = document_path_.isEmpty() ? LastFolder() : document_path_,
             .filter = DocumentFilter(),
             .extension = kDocumentExtension});
  if (path.isEmpty()) return false;
  return SaveTo(QFileInfo(path).absoluteFilePath());
}

bool CalculatorFrame::SaveTo(const QString& path) {
  const std::optional<document::Document> doc = CurrentDocument();
  if (!doc) return false;
  if (const std::optional<QString> message = WriteDocumentFile(path, *doc)) {
    controls::ShowErrorBox(message->toStdString());
    return false;
  }
  document_path_ = path;
  saved_ = doc;
  RememberFolder(path);
  UpdateCaption();
  return true;
}

bool CalculatorFrame::MayLeaveDocument() {
  return !HasUnsavedChanges() ||
         MayLeaveChangedDocument(document_path_, [this] { return SaveDocument(); });
}

void CalculatorFrame::ForgetDocument() {
  document_path_.clear();
  saved_.reset();
  UpdateCaption();
}

void CalculatorFrame::OpenDocument(QWidget* from, const DocumentWindows& windows) {
  const QString path =
      controls::AskFileName(from, {.purpose = controls::FileQuestion::Purpose::kOpen,
                                   .caption = QStringLiteral("Открыть"),
                                   .start = LastFolder(),
                                   .filter = DocumentFilter(),
                                   .extension = kDocumentExtension});
  if (!path.isEmpty()) OpenDocumentFile(path, from, windows);
}

bool CalculatorFrame::OpenDocumentFile(const QString& path, QWidget* from,
                                       const DocumentWindows& windows) {
  // Everything is read and checked before any window changes.
  const ReadOutcome read =
      ReadDocumentFile(path, controls::CurrentNumberFormat().decimal_separator);
  if (const QString* message = std::get_if<QString>(&read)) {
    controls::ShowErrorBox(message->toStdString());
    return false;
  }
  // The calculator window of the document's kind, or none for a die forging by GOST 7505-89,
  // which its own window shows.
  CalculatorFrame* target = nullptr;
  const auto* doc = std::get_if<document::Document>(&read);
  if (doc != nullptr) {
    const auto takes =
        std::find_if(windows.calculators.begin(), windows.calculators.end(),
                     [&](const CalculatorFrame* f) { return f->TakesKind(doc->input); });
    if (takes == windows.calculators.end()) return false;
    target = *takes;
  } else if (windows.gost7505 == nullptr) {
    return false;
  }

  auto* left = qobject_cast<CalculatorFrame*>(from);
  if (left != nullptr && left != target && !left->MayLeaveDocument()) return false;
  if (target != nullptr ? !target->MayLeaveDocument() : !windows.gost7505->MayLeaveDocument()) {
    return false;
  }

  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (target != nullptr) target->ShowDocument(*doc, absolute);
  RememberFolder(absolute);
  // As the main window's OK does: the window of the kind alone.
  if (controls::Form* main = controls::Form::MainForm()) main->hide();
  for (CalculatorFrame* other : windows.calculators) {
    if (other != target) other->hide();
  }
  if (target != nullptr) {
    target->ShowAndRaise();
  } else {
    windows.gost7505->ShowDocument(std::get<document::GostDocument>(read), absolute);
  }
  return true;
}

void CalculatorFrame::ShowDocument(const document::Document& doc, const QString& path) {
  ResetControls();
  RestoreInput(doc.input);
  const route::PartInput& part = document::PartOf(doc.input);
  Edit1->setText(QString::fromStdString(part.length));
  Edit2->setText(QString::fromStdString(part.size));
  Edit3->setText(QString::fromStdString(part.tolerance));
  RG3->SetItemIndex(part.allowance_kind);
  RG4->SetItemIndex(part.fixing_method);
  RestoreRefined(part.refined);
  if (doc.result) {
    // As a calculation shows it; the notice is an event of the calculation, not of its result.
    ShowResult(doc.input, doc.result->Table(), {doc.result->totals, doc.result->FinalRow()},
               doc.result->not_made, doc.result->refined);
  } else {
    // A document saved before any calculation: an empty table, hidden as in a new window.
    sg1->SetTable(route::RouteTable(), 0, false);
    shown_calculation_.reset();
    PlaceAroundGrid();
  }
  document_path_ = path;
  saved_ = doc;
  UpdateCaption();
}

}  // namespace frame
