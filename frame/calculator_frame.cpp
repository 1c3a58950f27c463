#include "frame/calculator_frame.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/placing.h"
#include "controls/system_number_format.h"
#include "document/findings.h"
#include "frame/item_texts.h"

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
// The findings start under the totals and buttons, as far in from the sides as Button1.
constexpr int kFindingsMargin = 24;
constexpr int kFindingsGap = 8;

}  // namespace

CalculatorFrame::CalculatorFrame(const FrameLayout& l)
    : controls::Form(Text(l.caption)), layout_(l) {
  scroll_area_ = ScrollClient(l.content_width, l.content_height);
  QWidget* client = Client();

  Label6 =
      controls::MakeLabel(client, QStringLiteral("Длина детали, мм"), l.label6.left, l.label6.top);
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
  Label3 =
      controls::MakeLabel(client, QStringLiteral("Расчётные данные"), l.label3.left, l.label3.top);
  Label4 = controls::MakeLabel(client, QStringLiteral("Окончательно принятые данные для детали"),
                               l.label4.left, l.label4.top);
  sg1 = Placed(new controls::StringGrid(client), l.sg1.left, l.sg1.top,
               controls::StringGrid::kDrawnWidth, controls::StringGrid::kDrawnHeight);
  Label9 = controls::MakeLabel(client, QStringLiteral("Суммарные припуски, мкм"), l.label9.left,
                               l.label9.top);
  Edit4 = Placed(new QLineEdit(client), l.edit4.left, l.edit4.top, kTotalEditWidth, kEditHeight);
  Edit5 = Placed(new QLineEdit(client), l.edit5.left, l.edit5.top, kTotalEditWidth, kEditHeight);
  findings_view_ = new FindingsView(client);
  Button1 = Placed(new QPushButton(QStringLiteral("Главное меню"), client), l.button1.left,
                   l.button1.top, 89, kButtonHeight);
  Button2 = Placed(new QPushButton(QStringLiteral("Занести в таблицу и рассчитать"), client),
                   l.button2.left, l.button2.top, 177, kButtonHeight);
  Button1->setCursor(Qt::PointingHandCursor);
  Button2->setCursor(Qt::PointingHandCursor);
  connect(Button1, &QPushButton::clicked, this, &CalculatorFrame::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &CalculatorFrame::Button2Click);

  MainMenu1 = menuBar();
  MakeFileMenu();
  // The notation menu only explains the table's titles: its items do nothing.
  N1 = MainMenu1->addMenu(QStringLiteral("Принятые обозначения"));
  Rz1 = N1->addAction(QStringLiteral("Rz - шероховатость поверхности"));
  h1 = N1->addAction(QStringLiteral("h - глубина дефектного слоя"));
  z1 = N1->addAction(QStringLiteral("z - припуски"));
  d1 = N1->addAction(QStringLiteral("Td - допуск на изготовление"));
  d2 = N1->addAction(QStringLiteral("d - размеры"));

  controls::SetTabOrder({Button1, Button2, sg1, Edit1, Edit2, RG3, Edit3, Edit4, Edit5, RG4});

  // Of the shared controls only "Главное меню" is there at the start.
  controls::SetVisible({RG3, RG4, Button2}, false);
  HideSharedControls();

  // The grid never scrolls itself: moving through it with the keys scrolls the window.
  connect(sg1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &CalculatorFrame::ShowCurrentCell);

  QScrollBar* scroll_bar = scroll_area_->verticalScrollBar();
  connect(scroll_bar, &QScrollBar::rangeChanged, this, &CalculatorFrame::ApplyInitialScroll);
  connect(scroll_bar, &QScrollBar::actionTriggered, this, [this] { initial_scroll_.reset(); });

  // Like every calculator window, it fills the desktop's work area: maximised where a window
  // manager does that, and sized to the work area where none does.
  setGeometry(screen()->availableGeometry());
  setWindowState(Qt::WindowMaximized);
  Frames().push_back(this);
}

CalculatorFrame::~CalculatorFrame() { std::erase(Frames(), this); }

void CalculatorFrame::Button1Click() {
  if (!MayLeaveDocument()) return;
  ForgetDocument();
  controls::Form::MainForm()->show();
  hide();
  ResetControls();
  Button2->hide();
}

void CalculatorFrame::Button2Click() {
  route::RouteTable table = sg1->Table();
  route::Result result;
  not_made_reported_ = false;
  const route::PartInput part = ReadPartInput();
  try {
    result = Calculate(table, part);
  } catch (const route::CalcError& error) {
    controls::ShowErrorBox(error.what());
    return;
  }
  ShowResult(GatherInput(part), std::move(table), result, not_made_reported_);
}

void CalculatorFrame::ShowResult(document::KindInput input, route::RouteTable table,
                                 const route::Result& result, bool not_made) {
  shown_calculation_ =
      document::Document{std::move(input), document::MakeShownResult(table, result, not_made)};
  sg1->SetTable(std::move(table), result.final_row);
  shown_final_row_ = result.final_row;
  shown_not_made_ = not_made;
  findings_view_->SetFindings(
      document::Findings(shown_calculation_->input, *shown_calculation_->result));
  PlaceAroundGrid();
  Edit4->setText(QString::fromStdString(result.totals.max_allowance));
  Edit5->setText(QString::fromStdString(result.totals.min_allowance));
  ShowResultControls();
}

void CalculatorFrame::PlaceAroundGrid() {
  const FrameLayout& l = layout_;
  const int down = sg1->height() - controls::StringGrid::kDrawnHeight;
  // How far columns 9 and 10 moved right of where they were drawn, and how much wider they got.
  const auto moved = [this](int column) {
    return sg1->ColumnLeft(column) - column * controls::StringGrid::kColumnStep - sg1->frameWidth();
  };
  const auto wider = [this](int column) {
    return sg1->ColumnWidth(column) - controls::StringGrid::kColumnStep;
  };
  const int right = moved(route::kMaxLimitAllowance);
  Label9->move(l.label9.left + right, l.label9.top + down);
  Edit4->setGeometry(l.edit4.left + right, l.edit4.top + down,
                     kTotalEditWidth + wider(route::kMaxLimitAllowance), kEditHeight);
  Edit5->setGeometry(l.edit5.left + moved(route::kMinLimitAllowance), l.edit5.top + down,
                     kTotalEditWidth + wider(route::kMinLimitAllowance), kEditHeight);
  Button1->move(l.button1.left, l.button1.top + down);
  Button2->move(l.button2.left, l.button2.top + down);
  const int width = std::max(l.content_width, sg1->geometry().right() + 1);
  int height = l.content_height + down;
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
  return input;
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
  // The findings go with the result, and the room they took.
  if (!findings_view_->isHidden()) {
    findings_view_->hide();
    PlaceAroundGrid();
  }
  EnableReports(false);
}

void CalculatorFrame::HidePartInputsAndTotals() {
  controls::SetVisible({Label6, Edit1, Label7, Edit2, Label8, Edit3, Label9, Edit4, Edit5}, false);
  EnableSaving(false);
}

void CalculatorFrame::ShowPartInputs() {
  controls::SetVisible({Label6, Edit1, Label7, Edit2, Label8, Edit3}, true);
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

void CalculatorFrame::closeEvent(QCloseEvent* event) {
  if (!MayLeaveDocument()) {
    event->ignore();
    return;
  }
  controls::Form::closeEvent(event);
  controls::Form::MainForm()->show();
}

}  // namespace frame
