#include "windows/own_route/route_rows_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "controls/error_box.h"
#include "frame/item_texts.h"
#include "route/part_input.h"
#include "route/route_steps.h"

using frame::Text;

namespace {

constexpr int kRowHeight = 22;

// Whether the key is the table's own: Insert, or Ctrl with `key`.
bool Is(const QKeyEvent* event, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return event->key() == key && event->modifiers() == modifiers;
}

}  // namespace

void SetUpRouteTable(QTableWidget* table, const QStringList& titles, const QString& name,
                     int rows) {
  table->setColumnCount(static_cast<int>(titles.size()));
  table->setHorizontalHeaderLabels(titles);
  table->setAccessibleName(name);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::AlignVCenter);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);  // Tab moves on; the arrows move between cells
  table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + rows * kRowHeight + 4);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

std::string CellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text().toStdString() : std::string();
}

RouteRowsTable::RouteRowsTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
  const auto caption = [](own_route::Field field) { return Text(own_route::FieldCaption(field)); };
  using own_route::Field;
  SetUpRouteTable(
      this,
      {caption(Field::kName), caption(Field::kRz), caption(Field::kH), caption(Field::kTolerance),
       caption(Field::kSetupError), caption(Field::kDeviation), caption(Field::kRefinement),
       caption(Field::kAccepted)},
      Text(own_route::kRowsCaption), 6);
  // The rows are named for the screen reader and the eye: the blank, then the steps' numbers.
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Clear();
}

void RouteRowsTable::SetCell(int row, int column, const std::string& text) {
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    setItem(row, column, cell);
  }
  cell->setText(QString::fromStdString(text));
}

void RouteRowsTable::InsertRow(int at, bool blank) {
  insertRow(at);
  for (int c = 0; c < kColumns; ++c) setItem(at, c, new QTableWidgetItem);
  if (blank) {
    for (int c : {kSetupError, kRefinement}) {
      QTableWidgetItem* cell = item(at, c);
      cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
      cell->setText(QStringLiteral("—"));
      cell->setTextAlignment(Qt::AlignCenter);
      cell->setBackground(palette().window());
    }
  }
  Renumber();
}

void RouteRowsTable::Renumber() {
  // Row headers: «Заготовка», then the steps in route order.
  QStringList headers{QStringLiteral("Заготовка")};
  for (int r = 1; r < rowCount(); ++r) headers << QStringLiteral("Переход %1").arg(r);
  setVerticalHeaderLabels(headers);
}

void RouteRowsTable::Clear() {
  setRowCount(0);
  InsertRow(0, true);
  InsertRow(1, false);
  setCurrentCell(0, kName);
}

void RouteRowsTable::AddStep() {
  if (rowCount() - 1 >= static_cast<int>(route::kMaxSteps)) {
    controls::ShowErrorBox("Переход не добавлен: в маршруте уже " +
                           std::to_string(route::kMaxSteps) +
                           " переходов, а больше расчёт не принимает");
    return;
  }
  const int at = currentRow() < 0 ? rowCount() : currentRow() + 1;
  InsertRow(at, false);
  setCurrentCell(at, kName);
}

void RouteRowsTable::RemoveStep() {
  const int row = currentRow();
  if (row < 1) return;  // the blank stays
  removeRow(row);
  Renumber();
  setCurrentCell(std::min(row, rowCount() - 1), std::max(0, currentColumn()));
}

void RouteRowsTable::MoveStep(int by) {
  const int row = currentRow();
  const int to = row + by;
  if (row < 1 || to < 1 || to >= rowCount()) return;
  for (int c = 0; c < kColumns; ++c) {
    QTableWidgetItem* here = takeItem(row, c);
    QTableWidgetItem* there = takeItem(to, c);
    setItem(row, c, there);
    setItem(to, c, here);
  }
  setCurrentCell(to, std::max(0, currentColumn()));
}

own_route::Blank RouteRowsTable::ReadBlank() const {
  own_route::Blank blank;
  blank.name = CellText(this, 0, kName);
  blank.rz = CellText(this, 0, kRz);
  blank.h = CellText(this, 0, kH);
  blank.deviation = CellText(this, 0, kDeviation);
  blank.tolerance = CellText(this, 0, kTolerance);
  blank.accepted = CellText(this, 0, kAccepted);
  return blank;
}

std::vector<own_route::Step> RouteRowsTable::ReadSteps() const {
  std::vector<own_route::Step> steps;
  for (int r = 1; r < rowCount(); ++r) {
    const auto cell = [&](int column) { return CellText(this, r, column); };
    steps.push_back({cell(kName), cell(kRz), cell(kH), cell(kTolerance), cell(kSetupError),
                     cell(kDeviation), cell(kRefinement), cell(kAccepted)});
  }
  return steps;
}

void RouteRowsTable::Restore(const own_route::Blank& blank,
                             const std::vector<own_route::Step>& steps) {
  setRowCount(0);
  InsertRow(0, true);
  SetCell(0, kName, blank.name);
  SetCell(0, kRz, blank.rz);
  SetCell(0, kH, blank.h);
  SetCell(0, kDeviation, blank.deviation);
  SetCell(0, kTolerance, blank.tolerance);
  SetCell(0, kAccepted, blank.accepted);
  for (const own_route::Step& step : steps) {
    const int row = rowCount();
    InsertRow(row, false);
    const std::pair<int, const std::string*> cells[] = {{kName, &step.name},
                                                        {kRz, &step.rz},
                                                        {kH, &step.h},
                                                        {kTolerance, &step.tolerance},
                                                        {kSetupError, &step.setup_error},
                                                        {kDeviation, &step.deviation},
                                                        {kRefinement, &step.refinement},
                                                        {kAccepted, &step.accepted}};
    for (const auto& [column, text] : cells) SetCell(row, column, *text);
  }
  setCurrentCell(0, kName);
}

void RouteRowsTable::SelectCell(int row, own_route::Field field) {
  using own_route::Field;
  const std::pair<Field, int> columns[] = {{Field::kName, kName},
                                           {Field::kRz, kRz},
                                           {Field::kH, kH},
                                           {Field::kTolerance, kTolerance},
                                           {Field::kSetupError, kSetupError},
                                           {Field::kDeviation, kDeviation},
                                           {Field::kRefinement, kRefinement},
                                           {Field::kAccepted, kAccepted},
                                           {Field::kComponent, kDeviation}};
  int column = kName;
  for (const auto& [at_field, at] : columns) {
    if (at_field == field) column = at;
  }
  if (row >= 0 && row < rowCount()) setCurrentCell(row, column);
  setFocus();
}

void RouteRowsTable::keyPressEvent(QKeyEvent* key) {
  if (Is(key, Qt::Key_Insert, Qt::NoModifier)) {
    AddStep();
  } else if (Is(key, Qt::Key_Delete, Qt::ControlModifier)) {
    RemoveStep();
  } else if (Is(key, Qt::Key_Up, Qt::ControlModifier)) {
    MoveStep(-1);
  } else if (Is(key, Qt::Key_Down, Qt::ControlModifier)) {
    MoveStep(1);
  } else {
    QTableWidget::keyPressEvent(key);
  }
}

ComponentsTable::ComponentsTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
  SetUpRouteTable(this, {QStringLiteral("Составляющая"), QStringLiteral("ρᵢ, мкм")},
                  Text(own_route::kComponentsCaption), 2);
}

void ComponentsTable::AddComponent() {
  const int at = currentRow() < 0 ? rowCount() : currentRow() + 1;
  insertRow(at);
  for (int c = 0; c < kColumns; ++c) setItem(at, c, new QTableWidgetItem);
  setCurrentCell(at, kName);
}

void ComponentsTable::RemoveComponent() {
  const int row = currentRow();
  if (row < 0) return;
  removeRow(row);
  if (rowCount() > 0) setCurrentCell(std::min(row, rowCount() - 1), std::max(0, currentColumn()));
}

std::vector<own_route::Component> ComponentsTable::Read() const {
  std::vector<own_route::Component> components;
  for (int r = 0; r < rowCount(); ++r) {
    const std::string name = CellText(this, r, kName);
    const std::string value = CellText(this, r, kValue);
    // A row left empty is no component.
    if (name.empty() && value.empty()) continue;
    components.push_back({name, value});
  }
  return components;
}

void ComponentsTable::Restore(const std::vector<own_route::Component>& components) {
  setRowCount(0);
  for (const own_route::Component& component : components) {
    const int row = rowCount();
    insertRow(row);
    setItem(row, kName, new QTableWidgetItem(QString::fromStdString(component.name)));
    setItem(row, kValue, new QTableWidgetItem(QString::fromStdString(component.value)));
  }
}

void ComponentsTable::SelectCell(int row) {
  // The rows read are those not left empty: the refusal's component is the row-th of them.
  int seen = -1;
  for (int r = 0; r < rowCount(); ++r) {
    if (CellText(this, r, kName).empty() && CellText(this, r, kValue).empty()) continue;
    if (++seen == row) {
      setCurrentCell(r, kValue);
      break;
    }
  }
  setFocus();
}

void ComponentsTable::keyPressEvent(QKeyEvent* key) {
  if (Is(key, Qt::Key_Insert, Qt::NoModifier)) {
    AddComponent();
  } else if (Is(key, Qt::Key_Delete, Qt::ControlModifier)) {
    RemoveComponent();
  } else {
    QTableWidget::keyPressEvent(key);
  }
}
