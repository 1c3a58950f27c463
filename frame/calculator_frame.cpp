#include "frame/calculator_frame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "controls/colors.h"
#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/placing.h"
#include "controls/system_number_format.h"
#include "document/compute.h"
#include "document/findings.h"
#include "frame/item_texts.h"
#include "report/working.h"
#include "route/part_input.h"
#include "route/route_steps.h"

namespace frame {
namespace {

using controls::Placed;

constexpr int kPartEditWidth = 41;
constexpr int kTotalEditWidth = 65;
constexpr int kEditHeight = 21;
constexpr int kGroupWidth = 153;
// Four pixels wider than the drawn 153 (and placed four to the left), so that the longest title
// and item end clear of the frame in the substituted font.
constexpr int kFixingGroupWidth = 157;
constexpr int kButtonHeight = 25;
// What a screen reader calls the grid.
constexpr std::string_view kGridName = "Таблица маршрута";

// The line above the grid's titles while the result on view no longer fits the inputs, and how
// far it pushes them and the grid down.
const QString kStaleText = QStringLiteral(
    "Данные изменены после расчёта: таблица и суммарные припуски — по прежним данным. Нажмите "
    "«Занести в таблицу и рассчитать».");
constexpr int kStaleHeight = 18;

// The findings start under the totals and buttons, as far in from the sides as Button1.
constexpr int kFindingsMargin = 24;
constexpr int kFindingsGap = 8;

}  // namespace

CalculatorFrame::CalculatorFrame(const FrameLayout& l) : DocumentForm(Text(l.caption)), layout_(l) {
  scroll_area_ = ScrollClient(l.content_width, l.content_height);
  MakePartInputs();
  MakeResultControls();
  MakeButtons();
  MakeMenus();
  MakeRefinedBand();
  SetUpKeys();

  // Of the shared controls only "Главное меню" is there at the start.
  controls::SetVisible({RG3, RG4, Button2}, false);
  HideSharedControls();
  refined_band_->Reset();

  FollowScrolling();
  // Like every calculator window, it fills the desktop's work area: maximised where a window
  // manager does that, and sized to the work area where none does.
  setGeometry(screen()->availableGeometry());
  setWindowState(Qt::WindowMaximized);
}

void CalculatorFrame::MakePartInputs() {
  const FrameLayout& l = layout_;
  QWidget* client = Client();
  Label6 = controls::MakeLabel(client, Text(route::kPartLengthLabel), l.label6.left, l.label6.top);
  Edit1 = Placed(controls::MakeEdit(client, Text(l.edit1_text)), l.edit1.left, l.edit1.top,
                 kPartEditWidth, kEditHeight);
  Label7 = controls::MakeLabel(client, Text(l.label7_text), l.label7.left, l.label7.top);
  Edit2 = Placed(controls::MakeEdit(client, Text(l.edit2_text)), l.edit2.left, l.edit2.top,
                 kPartEditWidth, kEditHeight);
  Label8 = controls::MakeLabel(client, Text(l.label8_text), l.label8.left, l.label8.top);
  Edit3 = Placed(controls::MakeEdit(client, Text(l.edit3_text)), l.edit3.left, l.edit3.top,
                 kPartEditWidth, kEditHeight);
  RG3 = Placed(new controls::RadioGroup(client, Text(route::kAllowanceKindCaption),
                                        ItemTexts(route::kAllowanceKinds)),
               l.rg3.left, l.rg3.top, kGroupWidth, 57);
  RG4 = Placed(new controls::RadioGroup(client, Text(route::kFixingMethodCaption),
                                        ItemTexts(route::kFixingMethods)),
               l.rg4.left, l.rg4.top, kFixingGroupWidth, 65);
  // A screen reader names each control as the user sees it: the part data by their labels.
  controls::NameAfter(Label6, {Edit1});
  controls::NameAfter(Label7, {Edit2});
  controls::NameAfter(Label8, {Edit3});
}

void CalculatorFrame::MakeResultControls() {
  const FrameLayout& l = layout_;
  QWidget* client = Client();
  Label3 =
      controls::MakeLabel(client, QStringLiteral("Расчётные данные"), l.label3.left, l.label3.top);
  Label4 = controls::MakeLabel(client, QStringLiteral("Окончательно принятые данные для детали"),
                               l.label4.left, l.label4.top);
  LabelStale = controls::MakeLabel(client, kStaleText, l.button1.left, l.label3.top);
  QFont bold;  // only the weight set: the rest is the window's, as for every label
  bold.setBold(true);
  LabelStale->setFont(bold);
  LabelStale->hide();
  sg1 = Placed(new controls::StringGrid(client), l.sg1.left, l.sg1.top,
               controls::StringGrid::kDrawnWidth, controls::StringGrid::kDrawnHeight);
  Label9 = controls::MakeLabel(client, Text(route::kTotalsLabel), l.label9.left, l.label9.top);
  Edit4 = Placed(new QLineEdit(client), l.edit4.left, l.edit4.top, kTotalEditWidth, kEditHeight);
  Edit5 = Placed(new QLineEdit(client), l.edit5.left, l.edit5.top, kTotalEditWidth, kEditHeight);
  findings_view_ = new FindingsView(client);
  // The totals are named by what they sum (one label stands left of both), the grid by what it
  // holds.
  Edit4->setAccessibleName(Text(report::kTotalMaximumLabel));
  Edit5->setAccessibleName(Text(report::kTotalMinimumLabel));
  sg1->setAccessibleName(Text(kGridName));
}

void CalculatorFrame::MakeButtons() {
  const FrameLayout& l = layout_;
  Button1 = Placed(new QPushButton(QStringLiteral("Главное меню"), Client()), l.button1.left,
                   l.button1.top, 89, kButtonHeight);
  Button2 = Placed(new QPushButton(QStringLiteral("Занести в таблицу и рассчитать"), Client()),
                   l.button2.left, l.button2.top, 177, kButtonHeight);
  Button1->setCursor(Qt::PointingHandCursor);
  Button2->setCursor(Qt::PointingHandCursor);
  connect(Button1, &QPushButton::clicked, this, &CalculatorFrame::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &CalculatorFrame::Button2Click);
}

void CalculatorFrame::MakeMenus() {
  MainMenu1 = menuBar();
  MakeFileMenu();
  // The notation menu only explains the table's titles: its items do nothing.
  N1 = MainMenu1->addMenu(QStringLiteral("Принятые обозначения"));
  Rz1 = N1->addAction(QStringLiteral("Rz - шероховатость поверхности"));
  h1 = N1->addAction(QStringLiteral("h - глубина дефектного слоя"));
  z1 = N1->addAction(QStringLiteral("z - припуски"));
  d1 = N1->addAction(QStringLiteral("Td - допуск на изготовление"));
  d2 = N1->addAction(QStringLiteral("d - размеры"));
  N1->addSeparator();
  eps1 = N1->addAction(QStringLiteral("ε - погрешность установки (уточнённый расчёт)"));
  ky1 = N1->addAction(QStringLiteral("K_y - коэффициент уточнения: ρ = K_y·ρ заготовки"));
  round1 = N1->addAction(QStringLiteral("окр. - к большему металлу: вал вверх, отверстие вниз"));
  hole1 =
      N1->addAction(QStringLiteral("D - размеры отверстия: D(max) расчётный, D(min) предельный"));
}

void CalculatorFrame::MakeRefinedBand() {
  const FrameLayout& l = layout_;
  // The check box stands in a gap of the drawn layout, so nothing moves while it is off; the
  // band opens above the grid's titles.
  refined_band_ =
      new RefinedBand(Client(), QPoint(l.refined.left, l.refined.top),
                      QPoint(l.button1.left, l.label3.top - 4), !l.label7_hole_text.empty());
  CheckRefined = refined_band_->Check;
  LabelRefined = refined_band_->Caption;
  RefinedSteps = refined_band_->Steps;
  RGSurface = refined_band_->Surface;
  connect(refined_band_, &RefinedBand::Changed, this, &CalculatorFrame::PlaceRefinedBand);
}

void CalculatorFrame::FollowScrolling() {
  // The grid never scrolls itself: moving through it with the keys scrolls the window.
  connect(sg1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &CalculatorFrame::ShowCurrentCell);
  QScrollBar* scroll_bar = scroll_area_->verticalScrollBar();
  connect(scroll_bar, &QScrollBar::rangeChanged, this, &CalculatorFrame::ApplyInitialScroll);
  connect(scroll_bar, &QScrollBar::actionTriggered, this, [this] { initial_scroll_.reset(); });
}

CalculatorFrame::~CalculatorFrame() = default;

void CalculatorFrame::Button1Click() {
  if (!Session().MayLeave(DocumentSession::Leaving::kDropped)) return;
  Session().Forget();
  emit MainMenuAsked();
  hide();
  ResetControls();
  Button2->hide();
}

void CalculatorFrame::Button2Click() {
  document::KindInput input = GatherInput(ReadPartInput());
  route::RouteTable table;
  route::Result result;
  not_made_reported_ = false;
  try {
    result = Calculate(table, input);
  } catch (const route::CalcError& error) {
    controls::ShowErrorBox(error.what());
    return;
  }
  const bool refined = document::PartOf(input).refined.on;
  fitting_input_ = input;
  ShowResult(std::move(input), std::move(table), result, not_made_reported_, refined);
}

route::Result CalculatorFrame::Calculate(route::RouteTable& table,
                                         const document::KindInput& input) {
  return document::Calculate(input, table, [this] {
    not_made_reported_ = true;
    emit NotMadeReported();
  });
}

void CalculatorFrame::ShowResult(document::KindInput input, route::RouteTable table,
                                 const route::Result& result, bool not_made, bool refined) {
  shown_calculation_ = document::Document{
      std::move(input), document::MakeShownResult(table, result, not_made, refined)};
  sg1->SetTable(std::move(table), result.final_row, refined);
  findings_view_->SetFindings(
      document::Findings(shown_calculation_->input, *shown_calculation_->result));
  PlaceAroundGrid();
  Edit4->setText(QString::fromStdString(result.totals.max_allowance));
  Edit5->setText(QString::fromStdString(result.totals.min_allowance));
  ShowResultControls();
  MarkResult(ResultFitsInputs());
}

bool CalculatorFrame::ResultFitsInputs() {
  if (!shown_calculation_) return false;
  document::KindInput now = GatherInput(ReadPartInput());
  const auto same = [](const document::KindInput& a, const document::KindInput& b) {
    return document::Document{a, std::nullopt} == document::Document{b, std::nullopt};
  };
  if (fitting_input_) return same(now, *fitting_input_);
  // A document's result its inputs did not give: it fits inputs that give it again.
  const document::Outcome outcome = document::Compute(now);
  if (!outcome.Completed() || !(outcome.Shown() == *shown_calculation_->result)) return false;
  fitting_input_ = std::move(now);
  return true;
}

void CalculatorFrame::AfterChange() {
  if (!sg1->isHidden()) MarkResult(ResultFitsInputs());
}

void CalculatorFrame::MarkResult(bool fits) {
  if (fits == LabelStale->isHidden()) return;
  LabelStale->adjustSize();  // in the window's font, which a window may set after the frame's
  LabelStale->setVisible(!fits);
  for (QLineEdit* total : {Edit4, Edit5}) controls::SetTextGreyed(total, !fits);
  if (!sg1->isHidden()) PlaceAroundGrid();
}

int CalculatorFrame::PlaceGridUnderBand() {
  const FrameLayout& l = layout_;
  // The refined method's band pushes the grid and its titles down while it is open, and the line
  // that the result no longer fits the inputs pushes them further.
  int band = RefinedSteps->isHidden() ? 0 : RefinedBand::kHeight;
  LabelStale->move(l.button1.left, l.label3.top + band);
  if (!LabelStale->isHidden()) band += kStaleHeight;
  Label3->move(l.label3.left, l.label3.top + band);
  Label4->move(l.label4.left, l.label4.top + band);
  sg1->move(l.sg1.left, l.sg1.top + band);
  return band;
}

void CalculatorFrame::PlaceAroundGrid() {
  const int band = PlaceGridUnderBand();
  const int down = sg1->height() - controls::StringGrid::kDrawnHeight + band;
  // How far columns 9 and 10 moved right of where they were drawn, and how much wider they got.
  const auto moved = [this](int column) {
    return sg1->ColumnLeft(column) - column * controls::StringGrid::kColumnStep - sg1->frameWidth();
  };
  const auto wider = [this](int column) {
    return sg1->ColumnWidth(column) - controls::StringGrid::kColumnStep;
  };
  PlaceBelowGrid({.down = down,
                  .max_right = moved(route::kMaxLimitAllowance),
                  .max_wider = wider(route::kMaxLimitAllowance),
                  .min_right = moved(route::kMinLimitAllowance),
                  .min_wider = wider(route::kMinLimitAllowance),
                  .width = sg1->geometry().right() + 1});
}

void CalculatorFrame::PlaceBelowGrid(const GridGrowth& g) {
  const FrameLayout& l = layout_;
  Label9->move(l.label9.left + g.max_right, l.label9.top + g.down);
  Edit4->setGeometry(l.edit4.left + g.max_right, l.edit4.top + g.down,
                     kTotalEditWidth + g.max_wider, kEditHeight);
  Edit5->setGeometry(l.edit5.left + g.min_right, l.edit5.top + g.down,
                     kTotalEditWidth + g.min_wider, kEditHeight);
  Button1->move(l.button1.left, l.button1.top + g.down);
  Button2->move(l.button2.left, l.button2.top + g.down);
  const int width = std::max(l.content_width, g.width);
  int height = l.content_height + g.down;
  if (!findings_view_->isHidden()) {
    height +=
        findings_view_->Place(kFindingsMargin, height + kFindingsGap, width - 2 * kFindingsMargin) +
        2 * kFindingsGap;
  }
  Client()->setFixedSize(width, height);
}

void CalculatorFrame::ShowCurrentCell() {
  const QModelIndex current = sg1->currentIndex();
  if (!current.isValid()) return;
  const QRect cell =
      sg1->visualRect(current).translated(sg1->viewport()->mapTo(Client(), QPoint()));
  scroll_area_->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2 + 1,
                              cell.height() / 2 + 1);
}

route::PartInput CalculatorFrame::ReadPartInput() const {
  route::PartInput input;
  input.length = Edit1->text().toStdString();
  input.size = Edit2->text().toStdString();
  input.tolerance = Edit3->text().toStdString();
  input.allowance_kind = RG3->ItemIndex();
  input.fixing_method = RG4->ItemIndex();
  input.format = controls::CurrentNumberFormat();
  input.refined = refined_band_->Read();
  return input;
}

void CalculatorFrame::SetStepLists(std::vector<controls::CheckListBox*> lists) {
  refined_band_->SetStepLists(std::move(lists));
}

void CalculatorFrame::PlaceRefinedBand() {
  Label7->setText(Text(refined_band_->IsHole() ? layout_.label7_hole_text : layout_.label7_text));
  Label7->adjustSize();
  if (sg1->isHidden()) {
    // No table on view: the controls below it stay where they were drawn, under the inputs.
    PlaceGridUnderBand();
    PlaceBelowGrid({});
  } else {
    PlaceAroundGrid();
  }
}

void CalculatorFrame::ResetControls() {
  ResetSharedGroups();
  HideSharedControls();
}

void CalculatorFrame::ResetSharedGroups() {
  RG3->hide();
  RG4->hide();
  RG3->SetItemIndex(0);
  RG4->SetItemIndex(0);
}

void CalculatorFrame::HideSharedControls() {
  HideResultTable();
  HidePartInputsAndTotals();
}

void CalculatorFrame::HideResultTable() {
  controls::SetVisible({sg1, Label3, Label4}, false);
  MarkResult(/*fits=*/true);
  // The findings go with the result, and the room they took.
  findings_view_->hide();
  // Without the grid the controls below it go back where they were drawn, under the inputs, and
  // the content takes its drawn size: a long table put them far below.
  PlaceBelowGrid({});
  EnableReports(false);
}

void CalculatorFrame::HidePartInputsAndTotals() {
  controls::SetVisible({Label6, Edit1, Label7, Edit2, Label8, Edit3, Label9, Edit4, Edit5}, false);
  refined_band_->Reset();
  EnableSaving(false);
}

void CalculatorFrame::ShowPartInputs() {
  controls::SetVisible({Label6, Edit1, Label7, Edit2, Label8, Edit3}, true);
  refined_band_->ShowCheck();
  EnableSaving(true);
}

void CalculatorFrame::EmptyTotals() {
  Edit4->clear();
  Edit5->clear();
}

void CalculatorFrame::ShowInputState() {
  ShowPartInputs();
  EmptyTotals();
  Button2->show();
}

void CalculatorFrame::ShowResultControls() {
  controls::SetVisible({Label9, Edit4, Edit5, Label3, Label4, sg1}, true);
  EnableReports(true);
}

void CalculatorFrame::SetInitialScroll(int pixels) {
  initial_scroll_ = pixels;
  ApplyInitialScroll();
}

void CalculatorFrame::ApplyInitialScroll() {
  // Re-applied while the window takes its size, which changes how far the content can scroll.
  if (initial_scroll_) scroll_area_->verticalScrollBar()->setValue(*initial_scroll_);
}

}  // namespace frame
