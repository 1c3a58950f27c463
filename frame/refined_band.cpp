#include "frame/refined_band.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <utility>

#include "controls/placing.h"
#include "frame/item_texts.h"

namespace frame {
namespace {

constexpr int kTableTop = 18;
constexpr int kTableWidth = 412;
constexpr int kTableHeight = 146;
constexpr int kRowHeight = 20;
constexpr int kSurfaceLeft = 472;
constexpr int kSurfaceWidth = 190;
const QString kStepsCaption =
    QStringLiteral("Погрешность установки ε и коэффициент уточнения K_y по переходам");
const QString kSurfaceCaption = QStringLiteral("Обрабатываемая поверхность");

}  // namespace

RefinedBand::RefinedBand(QWidget* client, QPoint check_at, QPoint band_at, bool with_surface)
    : QObject(client) {
  Check = new QCheckBox(Text(route::kRefinedCaption), client);
  Check->move(check_at);
  Check->adjustSize();
  Check->setAccessibleName(Text(route::kRefinedCaption));
  Caption = controls::MakeLabel(client, kStepsCaption, band_at.x(), band_at.y());
  Steps = controls::Placed(new QTableWidget(0, 3, client), band_at.x(), band_at.y() + kTableTop,
                           kTableWidth, kTableHeight);
  Steps->setHorizontalHeaderLabels({QStringLiteral("Переход"), Text(route::kSetupErrorCaption),
                                    Text(route::kRefinementCaption)});
  Steps->setAccessibleName(kStepsCaption);
  Steps->verticalHeader()->hide();
  Steps->verticalHeader()->setDefaultSectionSize(kRowHeight);
  Steps->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Steps->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Steps->setColumnWidth(kStepColumn, 200);
  Steps->setColumnWidth(kSetupErrorColumn, 95);
  Steps->setColumnWidth(kRefinementColumn, 95);
  // Six whole rows under the titles; more scroll.
  Steps->resize(kTableWidth, Steps->horizontalHeader()->sizeHint().height() + 6 * kRowHeight +
                                 2 * Steps->frameWidth());
  Steps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Steps->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Steps->setSelectionMode(QAbstractItemView::SingleSelection);
  Steps->setTabKeyNavigation(false);  // Tab moves on; the arrows move between cells
  Steps->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  connect(Steps, &QTableWidget::itemChanged, this, &RefinedBand::CellChanged);
  if (with_surface) {
    Surface = controls::Placed(
        new controls::RadioGroup(client, kSurfaceCaption, ItemTexts(route::kSurfaces)),
        kSurfaceLeft, band_at.y() + kTableTop, kSurfaceWidth, 57);
    Surface->setAccessibleName(kSurfaceCaption);
    connect(Surface, &controls::RadioGroup::Click, this, &RefinedBand::ShowBand);
  }
  connect(Check, &QCheckBox::toggled, this, &RefinedBand::ShowBand);
  Reset();
}

void RefinedBand::SetStepLists(std::vector<controls::CheckListBox*> lists) {
  step_lists_ = std::move(lists);
  for (controls::CheckListBox* list : step_lists_) {
    connect(list, &QListWidget::itemChanged, this, &RefinedBand::FillSteps);
    // Showing another list (another kind or method) changes the steps listed.
    list->installEventFilter(this);
  }
}

bool RefinedBand::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
      std::find(step_lists_.begin(), step_lists_.end(), watched) != step_lists_.end()) {
    FillSteps();
  }
  return QObject::eventFilter(watched, event);
}

const controls::CheckListBox* RefinedBand::StepsInUse() const {
  for (const controls::CheckListBox* list : step_lists_) {
    if (!list->isHidden()) return list;
  }
  return nullptr;
}

route::Refined RefinedBand::Read() const {
  route::Refined refined;
  // Off, the part carries nothing of the method: a calculation and a document as without it.
  if (!Check->isChecked()) return refined;
  refined.on = true;
  if (Surface != nullptr && Surface->ItemIndex() == 1) refined.surface = route::Surface::kHole;
  for (int item : rows_) {
    if (const auto typed = typed_.find(item); typed != typed_.end()) refined.steps.insert(*typed);
  }
  return refined;
}

void RefinedBand::Restore(const route::Refined& refined) {
  typed_ = refined.steps;
  if (Surface != nullptr) Surface->SetItemIndex(static_cast<int>(refined.surface));
  Check->setChecked(refined.on);
  FillSteps();
  ShowBand();
}

void RefinedBand::Reset() {
  Check->setChecked(false);
  if (Surface != nullptr) Surface->SetItemIndex(0);
  typed_.clear();
  Check->hide();
  FillSteps();
  ShowBand();
}

void RefinedBand::ShowCheck() {
  Check->show();
  ShowBand();
}

bool RefinedBand::IsOpen() const { return !Check->isHidden() && Check->isChecked(); }

bool RefinedBand::IsHole() const {
  return IsOpen() && Surface != nullptr && Surface->ItemIndex() == 1;
}

void RefinedBand::ShowBand() {
  const bool open = IsOpen();
  controls::SetVisible({Caption, Steps}, open);
  if (Surface != nullptr) Surface->setVisible(open);
  emit Changed();
}

void RefinedBand::FillSteps() {
  const controls::CheckListBox* list = StepsInUse();
  const QSignalBlocker quiet(Steps);
  const QModelIndex current = Steps->currentIndex();
  rows_.clear();
  if (list != nullptr) {
    for (int i = 0; i < list->count(); ++i) {
      if (list->Checked(i)) rows_.push_back(i);
    }
  }
  Steps->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < Steps->rowCount(); ++row) {
    const int item = rows_[static_cast<std::size_t>(row)];
    const auto typed = typed_.find(item);
    const route::StepRefinement values =
        typed == typed_.end() ? route::StepRefinement{} : typed->second;
    auto* step = new QTableWidgetItem(list->item(item)->text());
    step->setFlags(Qt::ItemIsEnabled);  // the step's text is shown, not typed
    Steps->setItem(row, kStepColumn, step);
    Steps->setItem(row, kSetupErrorColumn,
                   new QTableWidgetItem(QString::fromStdString(values.setup_error)));
    Steps->setItem(row, kRefinementColumn,
                   new QTableWidgetItem(QString::fromStdString(values.refinement)));
  }
  if (Steps->rowCount() > 0) {
    // The keys start in the first cell that takes typing.
    const int row = std::clamp(current.isValid() ? current.row() : 0, 0, Steps->rowCount() - 1);
    const int column =
        current.isValid() && current.column() != kStepColumn ? current.column() : kSetupErrorColumn;
    Steps->setCurrentCell(row, column);
  }
}

void RefinedBand::CellChanged(QTableWidgetItem* cell) {
  const std::size_t row = static_cast<std::size_t>(cell->row());
  if (row >= rows_.size() || cell->column() == kStepColumn) return;
  route::StepRefinement& values = typed_[rows_[row]];
  (cell->column() == kSetupErrorColumn ? values.setup_error : values.refinement) =
      cell->text().toStdString();
  emit Changed();
}

}  // namespace frame
