// The calculator frame's documents: what it saves, and a document of its kind read and shown.
// Its session (frame/document_session.h) does the saving, the caption and the question about
// unsaved changes.
#include <utility>

#include "controls/error_box.h"
#include "controls/system_number_format.h"
#include "document/carry_over.h"
#include "document/compute.h"
#include "document/separator.h"
#include "frame/calculator_frame.h"

namespace frame {

void CalculatorFrame::MakeFileMenu() {
  File1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  MakeSession(File1);
  AddReportActions();
  // Beside «Добавить в деталь»: the route goes on in another window.
  Carry1 = File1->addAction(QStringLiteral("Перенести в свой маршрут"), this,
                            &CalculatorFrame::CarryOver);
}

void CalculatorFrame::EnableSaving(bool enabled) {
  Session().EnableSaving(enabled);
  Carry1->setEnabled(enabled);
}

void CalculatorFrame::CarryOver() {
  if (!KindChosen()) return;
  // The route the window's inputs give now, calculated as «Занести в таблицу и рассчитать» would
  // calculate it, without changing what the window shows.
  const document::KindInput input = GatherInput(ReadPartInput());
  const document::Outcome outcome = document::Compute(input);
  if (!outcome.Completed()) {
    controls::ShowErrorBox(*outcome.error);
    return;
  }
  if (outcome.result.final_row < route::kFirstStepRow) {
    controls::ShowErrorBox(
        "Маршрут не перенесён: в нём нет ни одного перехода, а свой маршрут начинается с "
        "перехода.");
    return;
  }
  emit CarryOverAsked(document::CarryOver(input, outcome.Shown()));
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

std::optional<document::Document> CalculatorFrame::CalculationOnView() const {
  std::optional<document::Document> doc = CurrentDocument();
  if (!doc || !doc->result) return std::nullopt;
  return doc;
}

std::optional<std::string> CalculatorFrame::DocumentText() const {
  const std::optional<document::Document> doc = CurrentDocument();
  if (!doc) return std::nullopt;
  return document::Write(*doc);
}

std::function<void(const QString& path)> CalculatorFrame::ReadDocument(std::string_view text) {
  document::Document doc = document::WithSeparator(
      document::Read(text), controls::CurrentNumberFormat().decimal_separator);
  if (!TakesKind(doc.input)) {
    // The program gives a window the documents of its kind only.
    throw document::DocumentError("Это документ другого вида расчёта.");
  }
  return [this, doc = std::move(doc)](const QString& path) { ShowDocument(doc, path); };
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
  refined_band_->Restore(part.refined);
  if (doc.result) {
    // A document may hold a result its inputs no longer give (saved while it was marked so):
    // what they give decides.
    fitting_input_.reset();
    // As a calculation shows it; the notice is an event of the calculation, not of its result.
    ShowResult(doc.input, doc.result->Table(), {doc.result->totals, doc.result->FinalRow()},
               doc.result->not_made, doc.result->refined);
  } else {
    // A document saved before any calculation: an empty table, hidden as in a new window.
    sg1->SetTable(route::RouteTable(), 0, false);
    shown_calculation_.reset();
    PlaceAroundGrid();
  }
  Session().Opened(path);
}

}  // namespace frame
