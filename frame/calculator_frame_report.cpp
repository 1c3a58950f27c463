// The calculator frame's results on paper: the calculation note printed or saved as PDF, the
// route table exported as CSV, and the allowance diagram in a window of its own.
#include "controls/error_box.h"
#include "frame/calculator_frame.h"
#include "frame/diagram_window.h"
#include "frame/route_reports.h"
#include "report/diagram.h"

namespace frame {
void CalculatorFrame::AddReportActions() {
  MakeReportActions(
      File1, QStringLiteral("Экспорт таблицы в CSV…"), [this] { PrintNote(); },
      [this] { SaveNotePdf(); }, [this] { ExportTableCsv(); });
  Diagram1 =
      File1->addAction(QStringLiteral("Схема припусков…"), this, &CalculatorFrame::ShowDiagram);
  Diagram1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  AddToPart1 = MakeAddToPartAction(File1);
  EnableReports(false);
}

void CalculatorFrame::EnableReports(bool enabled) {
  if (Print1 == nullptr) return;  // the grid is hidden before the menu is made
  for (QAction* action : {Print1, Pdf1, Csv1, AddToPart1}) action->setEnabled(enabled);
  // A route without a step has no allowance to draw.
  const bool diagram = enabled && shown_calculation_ && shown_calculation_->result &&
                       shown_calculation_->result->rows.size() > route::kFirstStepRow;
  Diagram1->setEnabled(diagram);
  if (diagram_window_ != nullptr && diagram_window_->isVisible()) {
    if (diagram) {
      ShowDiagram();
    } else {
      diagram_window_->close();
    }
  }
}

void CalculatorFrame::ShowDiagram() {
  if (!Diagram1->isEnabled() || !shown_calculation_) return;
  report::Diagram diagram;
  try {
    diagram = report::MakeDiagram(*shown_calculation_);
  } catch (const report::NoteError& e) {
    controls::ShowErrorBox(e.what());
    return;
  }
  if (diagram_window_ == nullptr) diagram_window_ = new DiagramWindow(this);
  const QString title = QString::fromUtf8(report::kDiagramTitle.data(),
                                          static_cast<qsizetype>(report::kDiagramTitle.size()));
  diagram_window_->ShowDiagram(std::move(diagram),
                               title + QStringLiteral(" — ") + Session().Caption(),
                               Session().ReportFolder());
}

std::optional<report::Note> CalculatorFrame::CurrentNote() const {
  const std::optional<document::Document>& doc = shown_calculation_;
  if (sg1->isHidden() || !doc) return std::nullopt;
  return NoteOf(*doc, Session());
}

void CalculatorFrame::PrintNote() {
  const std::optional<report::Note> note = CurrentNote();
  if (note) PrintNoteOf(this, Session(), *note);
}

void CalculatorFrame::SaveNotePdf() {
  const std::optional<report::Note> note = CurrentNote();
  if (note) SaveNotePdfOf(Session(), *note);
}

void CalculatorFrame::ExportTableCsv() {
  const std::optional<document::Document>& doc = shown_calculation_;
  if (sg1->isHidden() || !doc) return;
  ExportTableCsvOf(Session(), *doc);
}

}  // namespace frame
