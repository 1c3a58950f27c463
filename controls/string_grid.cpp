#include "string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>

#include "fonts.h"

namespace controls {
namespace {

// Each cell is followed by its one-pixel grid line.
constexpr int kColumnStep = StringGrid::kColumnWidth + 1;
constexpr int kRowStep = StringGrid::kRowHeight + 1;

// A cell shows the start of its text on one line. Qt lays out a cell's whole text on every paint,
// which for a size pasted a megabyte long takes most of a second; the grid paints only as many
// letters as could ever show in a cell and its ellipsis. The cell's text stays whole for copying.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    constexpr qsizetype kPaintedLetters = 1000;
    if (option->text.size() <= kPaintedLetters) return;
    qsizetype end = kPaintedLetters;
    if (option->text.at(end - 1).isHighSurrogate()) --end;
    option->text.truncate(end);
  }
};

}  // namespace

void RouteTableModel::Reset(route::RouteTable table, int shown_rows) {
  beginResetModel();
  table_ = std::move(table);
  shown_rows_ = shown_rows;
  endResetModel();
}

int RouteTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_rows_ - 1;
}

int RouteTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : route::RouteTable::kColumns - 1;
}

QString RouteTableModel::Text(int column, int row) const {
  return QString::fromStdString(table_.Cell(column, row));
}

QVariant RouteTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Text(index.column() + 1, index.row() + 1);
}

QVariant RouteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return orientation == Qt::Horizontal ? Text(section + 1, 0) : Text(0, section + 1);
}

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(this) {
  // The font first: set after the model, it would lay the headers out once more for nothing.
  setFont(SansSerifPixels(8));
  setModel(&model_);
  setItemDelegate(new CellDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setWordWrap(false);
  setCornerButtonEnabled(false);  // the corner is a title cell, not a select-all button
  setTabKeyNavigation(false);     // Tab moves on to the window's next control
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);

  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
    header->setFont(font());  // the fixed cells too; a header otherwise takes its own font
  }
  horizontalHeader()->setDefaultSectionSize(kColumnStep);
  horizontalHeader()->setFixedHeight(kRowStep);
  verticalHeader()->setDefaultSectionSize(kRowStep);
  verticalHeader()->setFixedWidth(kColumnStep);
}

void StringGrid::SetTable(route::RouteTable table, int final_row) {
  model_.Reset(std::move(table), std::max(kFixedShownRows, final_row + 1));
  updateGeometries();  // the scroll bar follows the rows now, not at the next layout pass
}

QString StringGrid::DisplayText(int column, int row) const {
  if (row >= ShownRows()) return {};
  if (row == 0 && column == 0) return {};  // the corner shows nothing
  if (row == 0) return model_.headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString();
  if (column == 0) return model_.headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
  return model_.data(model_.index(row - 1, column - 1), Qt::DisplayRole).toString();
}

QString StringGrid::SelectedText() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return {};
  int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QStringList lines;
  for (int row = top; row <= bottom; ++row) {
    QStringList cells;
    for (int column = left; column <= right; ++column) {
      const QModelIndex index = model_.index(row, column);
      cells << (selectionModel()->isSelected(index) ? model_.data(index, Qt::DisplayRole).toString()
                                                    : QString());
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n'));
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(SelectedText());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace controls
