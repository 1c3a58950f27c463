#include "windows/gost7505/dimension_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "controls/combo_box.h"
#include "controls/error_box.h"
#include "frame/item_texts.h"

using frame::ItemTexts;
using frame::Text;

namespace {

const QString kDimensionsName = QStringLiteral("Размеры детали");

// The kind of a dimension is chosen from the three in a drop-down list while its cell is edited.
class KindDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* box = new controls::ComboBox(parent, ItemTexts(gost7505::kKindNames));
    box->setAccessibleName(Text(gost7505::FieldCaption(gost7505::Field::kKind)));
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<controls::ComboBox*>(editor);
    box->SetItemIndex(std::max(0, box->findText(index.data().toString())));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    model->setData(index, static_cast<controls::ComboBox*>(editor)->currentText());
  }
};

}  // namespace

void SetUpGostTable(QTableWidget* table, const QStringList& titles, const QString& name) {
  table->setColumnCount(static_cast<int>(titles.size()));
  table->setHorizontalHeaderLabels(titles);
  table->setAccessibleName(name);
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::AlignVCenter);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);  // Tab moves on; the arrows move between cells
  // At least five rows on view; the page asks for room for all of them and scrolls as a whole
  // when the window has less.
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 5 * 20 + 4);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

DimensionTable::DimensionTable(QWidget* parent) : QTableWidget(0, kColumns, parent) {
  SetUpGostTable(this,
                 {
                     Text(gost7505::FieldCaption(gost7505::Field::kName)),
                     Text(gost7505::FieldCaption(gost7505::Field::kKind)),
                     Text(gost7505::FieldCaption(gost7505::Field::kSize)),
                     Text(gost7505::FieldCaption(gost7505::Field::kRa1)),
                     Text(gost7505::FieldCaption(gost7505::Field::kRa2)),
                     Text(gost7505::FieldCaption(gost7505::Field::kExtra)),
                 },
                 kDimensionsName);
  setItemDelegateForColumn(kKind, new KindDelegate(this));
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
}

void DimensionTable::SetRow(int row, const std::array<QString, kColumns>& cells) {
  for (int c = 0; c < kColumns; ++c) setItem(row, c, new QTableWidgetItem(cells[c]));
}

namespace {

// The cells of a new row: no name and no size, the first kind, faces not machined, no extra.
std::array<QString, DimensionTable::kColumns> NewRow() {
  const QString not_machined = Text(gost7505::kNotMachined);
  return {QString(),          Text(gost7505::kKindNames[0]), QString(), not_machined, not_machined,
          QStringLiteral("0")};
}

}  // namespace

bool DimensionTable::HoldsTypedRows() const {
  const std::array<QString, kColumns> fresh = NewRow();
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const QTableWidgetItem* cell = item(r, c);
      if ((cell != nullptr ? cell->text() : QString()) != fresh[static_cast<std::size_t>(c)]) {
        return true;
      }
    }
  }
  return false;
}

void DimensionTable::AddRow() {
  if (rowCount() >= static_cast<int>(gost7505::kMaxDimensions)) {
    controls::ShowErrorBox("Размер не добавлен: в таблице уже " +
                           std::to_string(gost7505::kMaxDimensions) +
                           " размеров, а больше расчёт не принимает");
    return;
  }
  const int at = currentRow() < 0 ? rowCount() : currentRow() + 1;
  insertRow(at);
  SetRow(at, NewRow());
  setCurrentCell(at, kName);
}

void DimensionTable::RemoveRow() {
  const int row = currentRow();
  if (row < 0) return;
  removeRow(row);
  if (rowCount() > 0) setCurrentCell(std::min(row, rowCount() - 1), std::max(0, currentColumn()));
}

void DimensionTable::keyPressEvent(QKeyEvent* key) {
  // While a cell is edited its editor has the keys, so these are the table's own.
  if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
    AddRow();
    return;
  }
  if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
    RemoveRow();
    return;
  }
  QTableWidget::keyPressEvent(key);
}

std::vector<gost7505::Dimension> DimensionTable::Read() const {
  std::vector<gost7505::Dimension> dimensions;
  for (int r = 0; r < rowCount(); ++r) {
    const auto cell = [&](int column) {
      const QTableWidgetItem* cell_item = item(r, column);
      return cell_item != nullptr ? cell_item->text().toStdString() : std::string();
    };
    gost7505::Dimension dim;
    dim.name = cell(kName);
    // A kind not of the three (pasted over) is refused by the calculation, named.
    const auto kind = std::find(gost7505::kKindNames.begin(), gost7505::kKindNames.end(),
                                std::string_view(cell(kKind)));
    dim.kind = static_cast<gost7505::Kind>(kind - gost7505::kKindNames.begin());
    dim.size = cell(kSize);
    dim.ra = {cell(kRa1), cell(kRa2)};
    dim.extra = cell(kExtra);
    dimensions.push_back(std::move(dim));
  }
  return dimensions;
}

void DimensionTable::Restore(const std::vector<gost7505::Dimension>& dimensions,
                             const std::function<QString(const std::string&)>& number) {
  setRowCount(0);
  for (const gost7505::Dimension& d : dimensions) {
    const int row = rowCount();
    insertRow(row);
    SetRow(row, {QString::fromStdString(d.name),
                 Text(gost7505::kKindNames[static_cast<std::size_t>(d.kind)]), number(d.size),
                 number(d.ra[0]), number(d.ra[1]), number(d.extra)});
  }
}

void DimensionTable::SelectCell(int row, gost7505::Field field) {
  using gost7505::Field;
  const std::pair<Field, int> columns[] = {{Field::kName, kName},
                                           {Field::kKind, kKind},
                                           {Field::kRa1, kRa1},
                                           {Field::kRa2, kRa2},
                                           {Field::kExtra, kExtra}};
  int column = kSize;
  for (const auto& [at_field, at] : columns) {
    if (at_field == field) column = at;
  }
  setCurrentCell(row, column);
  setFocus();
}
