#include "windows/own_route/own_route_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <algorithm>
#include <utility>

#include "controls/colors.h"
#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/placing.h"
#include "controls/system_number_format.h"
#include "document/compute.h"
#include "document/findings.h"
#include "document/separator.h"
#include "frame/document_session.h"
#include "frame/item_texts.h"
#include "frame/route_reports.h"
#include "report/diagram.h"
#include "report/note.h"
#include "route/part_input.h"

using frame::ItemTexts;
using frame::Text;

namespace {

QPushButton* Button(QWidget* parent, const QString& text, const QString& keys) {
  auto* button = new QPushButton(text, parent);
  button->setCursor(Qt::PointingHandCursor);
  if (!keys.isEmpty()) button->setToolTip(keys);
  return button;
}

// A radio group in a layout, as large as its title and items need: it places its items itself.
void FitToItems(controls::RadioGroup* group) {
  int width = group->fontMetrics().horizontalAdvance(group->title()) + 24;
  for (int i = 0; i < group->Count(); ++i) {
    width = std::max(width, group->Item(i)->sizeHint().width() + 18);
  }
  constexpr int kItemHeight = 22;
  group->setFixedSize(width, group->fontMetrics().height() + 8 + group->Count() * kItemHeight);
}

QLineEdit* TotalEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setMaximumWidth(110);
  edit->setAccessibleName(name);
  return edit;
}

}  // namespace

OwnRouteWindow::OwnRouteWindow() : frame::DocumentForm(Text(own_route::kKindName)) {
  // The content scrolls when the window is smaller than it.
  ScrollLaidOutClient();
  auto* page = new QVBoxLayout(Client());
  MakePart(page);
  MakeRows(page);
  MakeComponents(page);
  MakeResult(page);
  ConnectControls();
  // As the window is read: the surface, the rows, the components, the result.
  controls::SetTabOrder({RGSurface, RGAllowance, EditSize, RoundingBox, Rows, AddButton,
                         RemoveButton, UpButton, DownButton, Components, AddComponentButton,
                         RemoveComponentButton, CalculateButton, sg1, EditMax, EditMin});
  MakeMenus();
  SetUpKeys();
  ShowSurface();
  ShowResult(std::nullopt);
  new_text_ = document::Write(CurrentDocument());
  resize(1020, 760);
}

void OwnRouteWindow::MakePart(QVBoxLayout* page) {
  auto* part = new QGroupBox(QStringLiteral("Поверхность детали"), Client());
  auto* row = new QHBoxLayout(part);
  RGSurface =
      new controls::RadioGroup(part, QStringLiteral("Поверхность"), ItemTexts(route::kSurfaces));
  RGAllowance = new controls::RadioGroup(part, Text(route::kAllowanceKindCaption),
                                         ItemTexts(route::kAllowanceKinds));
  FitToItems(RGSurface);
  FitToItems(RGAllowance);
  row->addWidget(RGSurface);
  row->addWidget(RGAllowance);
  auto* fields = new QGridLayout;
  LabelSize = new QLabel(part);
  EditSize = controls::MakeEdit(part);
  EditSize->setMaximumWidth(140);
  LabelRounding = new QLabel(Text(own_route::kRoundingCaption), part);
  RoundingBox = new controls::ComboBox(part, ItemTexts(own_route::kRoundingNames));
  RoundingBox->SetItemIndex(kByTolerance);
  fields->addWidget(LabelSize, 0, 0);
  fields->addWidget(EditSize, 0, 1);
  fields->addWidget(LabelRounding, 1, 0);
  fields->addWidget(RoundingBox, 1, 1);
  row->addLayout(fields);
  row->addStretch();
  page->addWidget(part);
  controls::NameAfter(LabelRounding, {RoundingBox});
}

void OwnRouteWindow::MakeRows(QVBoxLayout* page) {
  QWidget* client = Client();
  Rows = new RouteRowsTable(client);
  LabelRows = new QLabel(
      Rows->accessibleName() + QStringLiteral(" (Insert — добавить переход, Ctrl+Delete — удалить, "
                                              "Ctrl+↑ и Ctrl+↓ — переставить; Td — в мкм или "
                                              "квалитет «IT7»; K_y — ρ = K_y·ρ₀):"),
      client);
  LabelRows->setWordWrap(true);
  page->addWidget(LabelRows);
  auto* rows = new QHBoxLayout;
  rows->addWidget(Rows, 1);
  auto* buttons = new QVBoxLayout;
  AddButton = Button(client, QStringLiteral("Добавить переход"), QStringLiteral("Insert"));
  RemoveButton = Button(client, QStringLiteral("Удалить переход"), QStringLiteral("Ctrl+Delete"));
  UpButton = Button(client, QStringLiteral("Переход выше"), QStringLiteral("Ctrl+↑"));
  DownButton = Button(client, QStringLiteral("Переход ниже"), QStringLiteral("Ctrl+↓"));
  for (QPushButton* button : {AddButton, RemoveButton, UpButton, DownButton}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  rows->addLayout(buttons);
  page->addLayout(rows, 1);
}

void OwnRouteWindow::MakeComponents(QVBoxLayout* page) {
  QWidget* client = Client();
  Components = new ComponentsTable(client);
  LabelComponents = new QLabel(
      Components->accessibleName() + QStringLiteral(" заготовки: ρ₀ = √(Σ ρᵢ²), когда ρ заготовки "
                                                    "в таблице выше не задано:"),
      client);
  page->addWidget(LabelComponents);
  auto* components = new QHBoxLayout;
  Components->setMaximumWidth(420);
  components->addWidget(Components);
  auto* buttons = new QVBoxLayout;
  AddComponentButton =
      Button(client, QStringLiteral("Добавить составляющую"), QStringLiteral("Insert"));
  RemoveComponentButton =
      Button(client, QStringLiteral("Удалить составляющую"), QStringLiteral("Ctrl+Delete"));
  buttons->addWidget(AddComponentButton);
  buttons->addWidget(RemoveComponentButton);
  buttons->addStretch();
  components->addLayout(buttons);
  components->addStretch();
  CalculateButton = Button(client, QStringLiteral("Рассчитать"), QStringLiteral("Ctrl+Enter, F9"));
  components->addWidget(CalculateButton, 0, Qt::AlignBottom);
  page->addLayout(components);
}

void OwnRouteWindow::MakeResult(QVBoxLayout* page) {
  auto* result = new QGroupBox(QStringLiteral("Результат"), Client());
  auto* result_page = new QVBoxLayout(result);
  LabelResult =
      new QLabel(QStringLiteral("Расчётные данные и окончательно принятые размеры:"), result);
  result_page->addWidget(LabelResult);
  LabelStale = new QLabel(QStringLiteral("Данные изменены после расчёта: таблица и суммарные "
                                         "припуски — по прежним данным. Нажмите «Рассчитать»."),
                          result);
  QFont bold = LabelStale->font();
  bold.setBold(true);
  LabelStale->setFont(bold);
  LabelStale->hide();
  result_page->addWidget(LabelStale);
  sg1 = new controls::StringGrid(result);
  sg1->setAccessibleName(QStringLiteral("Таблица маршрута"));
  result_page->addWidget(sg1, 0, Qt::AlignLeft);
  auto* totals = new QHBoxLayout;
  LabelTotals = new QLabel(Text(route::kTotalsLabel), result);
  EditMax = TotalEdit(result, Text(report::kTotalMaximumLabel));
  EditMin = TotalEdit(result, Text(report::kTotalMinimumLabel));
  totals->addWidget(LabelTotals);
  totals->addWidget(EditMax);
  totals->addWidget(EditMin);
  totals->addStretch();
  result_page->addLayout(totals);
  Findings = new frame::FindingsView(result);
  result_page->addWidget(Findings);
  page->addWidget(result);
}

void OwnRouteWindow::ConnectControls() {
  connect(RGSurface, &controls::RadioGroup::Click, this, &OwnRouteWindow::ShowSurface);
  connect(AddButton, &QPushButton::clicked, this, &OwnRouteWindow::AddStep);
  connect(RemoveButton, &QPushButton::clicked, this, &OwnRouteWindow::RemoveStep);
  connect(UpButton, &QPushButton::clicked, this, &OwnRouteWindow::MoveStepUp);
  connect(DownButton, &QPushButton::clicked, this, &OwnRouteWindow::MoveStepDown);
  connect(AddComponentButton, &QPushButton::clicked, this, &OwnRouteWindow::AddComponent);
  connect(RemoveComponentButton, &QPushButton::clicked, this, &OwnRouteWindow::RemoveComponent);
  connect(CalculateButton, &QPushButton::clicked, this, &OwnRouteWindow::Calculate);
}

void OwnRouteWindow::MakeMenus() {
  MainMenu1 = menuBar();
  File1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  MakeSession(File1);
  MakeReportActions(
      File1, QStringLiteral("Экспорт таблицы в CSV…"), [this] { PrintNote(); },
      [this] { SaveNotePdf(); }, [this] { ExportTableCsv(); });
  Diagram1 =
      File1->addAction(QStringLiteral("Схема припусков…"), this, &OwnRouteWindow::ShowDiagram);
  Diagram1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  AddToPart1 = MakeAddToPartAction(File1);
}

void OwnRouteWindow::ShowSurface() {
  const bool hole = RGSurface->ItemIndex() == static_cast<int>(route::Surface::kHole);
  LabelSize->setText(Text(hole ? own_route::kHoleSizeLabel : own_route::kShaftSizeLabel));
  controls::NameAfter(LabelSize, {EditSize});
}

own_route::Input OwnRouteWindow::ReadInput() const {
  own_route::Input in;
  in.part.size = EditSize->text().toStdString();
  in.part.allowance_kind = RGAllowance->ItemIndex();
  in.part.refined.surface = static_cast<route::Surface>(RGSurface->ItemIndex());
  in.part.format = controls::CurrentNumberFormat();
  in.blank = Rows->ReadBlank();
  in.blank.components = Components->Read();
  in.steps = Rows->ReadSteps();
  const int rounding = RoundingBox->ItemIndex();
  in.rounding = rounding <= kByTolerance ? own_route::kRoundingByTolerance : rounding - 1;
  return in;
}

void OwnRouteWindow::Calculate() {
  const own_route::Input input = ReadInput();
  try {
    own_route::CheckInput(input);
  } catch (const own_route::Error& e) {
    SelectFieldOf(e);
    controls::ShowErrorBox(e.what());
    return;
  }
  const document::Outcome outcome = document::Compute(document::KindInput(input));
  if (!outcome.Completed()) {
    controls::ShowErrorBox(*outcome.error);
    return;
  }
  ShowResult(document::Document{input, outcome.Shown()});
}

void OwnRouteWindow::SelectFieldOf(const own_route::Error& error) {
  using own_route::Field;
  switch (error.field()) {
    case Field::kSize:
      EditSize->setFocus();
      EditSize->selectAll();
      return;
    case Field::kRounding:
      RoundingBox->setFocus();
      return;
    case Field::kSteps:
      AddButton->setFocus();
      return;
    case Field::kComponent:
      Components->SelectCell(error.component());
      return;
    default:
      Rows->SelectCell(error.row(), error.field());
  }
}

void OwnRouteWindow::ShowResult(std::optional<document::Document> doc) {
  shown_ = std::move(doc);
  if (!shown_) {
    sg1->SetTable(route::RouteTable(), 0, true);
    EditMax->clear();
    EditMin->clear();
    Findings->SetFindings({});
  } else {
    const document::ShownResult& result = *shown_->result;
    sg1->SetTable(result.Table(), result.FinalRow(), true);
    EditMax->setText(QString::fromStdString(result.totals.max_allowance));
    EditMin->setText(QString::fromStdString(result.totals.min_allowance));
    Findings->SetFindings(document::Findings(shown_->input, result));
  }
  sg1->setFixedSize(sg1->FullSize());
  EnableReports(shown_.has_value());
  MarkResult(/*fits=*/true);
}

void OwnRouteWindow::AfterChange() {
  if (!shown_) return;
  // The route typed against the one calculated, as their documents' texts without results.
  try {
    MarkResult(document::Write({ReadInput(), std::nullopt}) ==
               document::Write({shown_->input, std::nullopt}));
  } catch (const document::DocumentError&) {
    MarkResult(false);  // no file holds what is typed now: it is not what was calculated
  }
}

void OwnRouteWindow::MarkResult(bool fits) {
  if (fits == LabelStale->isHidden()) return;
  LabelStale->setVisible(!fits);
  for (QLineEdit* total : {EditMax, EditMin}) controls::SetTextGreyed(total, !fits);
}

void OwnRouteWindow::EnableReports(bool enabled) {
  for (QAction* action : {Print1, Pdf1, Csv1, Diagram1, AddToPart1}) action->setEnabled(enabled);
  if (diagram_window_ != nullptr && diagram_window_->isVisible()) {
    if (enabled) {
      ShowDiagram();
    } else {
      diagram_window_->close();
    }
  }
}

void OwnRouteWindow::AddStep() { Rows->AddStep(); }
void OwnRouteWindow::RemoveStep() { Rows->RemoveStep(); }
void OwnRouteWindow::MoveStepUp() { Rows->MoveStep(-1); }
void OwnRouteWindow::MoveStepDown() { Rows->MoveStep(1); }
void OwnRouteWindow::AddComponent() { Components->AddComponent(); }
void OwnRouteWindow::RemoveComponent() { Components->RemoveComponent(); }

document::Document OwnRouteWindow::CurrentDocument() const {
  document::Document doc{ReadInput(), std::nullopt};
  if (shown_) doc.result = shown_->result;
  return doc;
}

std::optional<document::Document> OwnRouteWindow::CalculationOnView() const {
  if (!shown_) return std::nullopt;
  return CurrentDocument();
}

std::optional<std::string> OwnRouteWindow::DocumentText() const {
  return document::Write(CurrentDocument());
}

void OwnRouteWindow::RestoreInput(const own_route::Input& route) {
  RGSurface->SetItemIndex(static_cast<int>(route.part.refined.surface));
  RGAllowance->SetItemIndex(route.part.allowance_kind);
  EditSize->setText(QString::fromStdString(route.part.size));
  RoundingBox->SetItemIndex(route.rounding == own_route::kRoundingByTolerance ? kByTolerance
                                                                              : route.rounding + 1);
  Rows->Restore(route.blank, route.steps);
  Components->Restore(route.blank.components);
  ShowSurface();
}

std::function<void(const QString& path)> OwnRouteWindow::ReadDocument(std::string_view text) {
  document::Document doc = document::WithSeparator(
      document::Read(text), controls::CurrentNumberFormat().decimal_separator);
  if (!std::holds_alternative<own_route::Input>(doc.input)) {
    throw document::DocumentError("Это документ другого вида расчёта.");
  }
  return [this, doc = std::move(doc)](const QString& path) {
    RestoreInput(std::get<own_route::Input>(doc.input));
    // The result as saved: what the window showed.
    ShowResult(doc.result ? std::optional<document::Document>(doc) : std::nullopt);
    Session().Opened(path);
  };
}

void OwnRouteWindow::ShowRoute(const own_route::Input& route) {
  document::Document doc{route, std::nullopt};
  doc = document::WithSeparator(doc, controls::CurrentNumberFormat().decimal_separator);
  Session().Forget();
  RestoreInput(std::get<own_route::Input>(doc.input));
  ShowResult(std::nullopt);
  Calculate();
}

void OwnRouteWindow::NewRoute() {
  Session().Forget();
  DropTypedWork();
  EditSize->setFocus();
}

bool OwnRouteWindow::HoldsTypedWork() const {
  try {
    return document::Write(CurrentDocument()) != new_text_;
  } catch (const document::DocumentError&) {
    return true;  // no file holds it, but something was typed
  }
}

void OwnRouteWindow::DropTypedWork() {
  RGSurface->SetItemIndex(0);
  RGAllowance->SetItemIndex(0);
  EditSize->clear();
  RoundingBox->SetItemIndex(kByTolerance);
  Rows->Clear();
  Components->setRowCount(0);
  ShowSurface();
  ShowResult(std::nullopt);
}

void OwnRouteWindow::ShowDiagram() {
  if (!shown_) return;
  report::Diagram diagram;
  try {
    diagram = report::MakeDiagram(*shown_);
  } catch (const report::NoteError& e) {
    controls::ShowErrorBox(e.what());
    return;
  }
  if (diagram_window_ == nullptr) diagram_window_ = new frame::DiagramWindow(this);
  diagram_window_->ShowDiagram(
      std::move(diagram), Text(report::kDiagramTitle) + QStringLiteral(" — ") + Session().Caption(),
      Session().ReportFolder());
}

void OwnRouteWindow::PrintNote() {
  if (shown_) frame::PrintNoteOf(this, Session(), frame::NoteOf(*shown_, Session()));
}

void OwnRouteWindow::SaveNotePdf() {
  if (shown_) frame::SaveNotePdfOf(Session(), frame::NoteOf(*shown_, Session()));
}

void OwnRouteWindow::ExportTableCsv() {
  if (shown_) frame::ExportTableCsvOf(Session(), *shown_);
}
