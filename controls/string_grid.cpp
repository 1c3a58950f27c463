#include "controls/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>

#include "controls/fonts.h"

namespace controls {
namespace {

// A cell shows the start of its text on one line. Qt lays out a cell's whole text on every paint,
// which for a size pasted a megabyte long takes most of a second; the grid paints only as many
// letters as could ever show in a cell, and one more, so that a longer text still ends in an
// ellipsis. The cell's text stays whole for copying.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    constexpr qsizetype kPaintedLetters = StringGrid::kWidestText + 1;
    if (option->text.size() <= kPaintedLetters) return;
    qsizetype end = kPaintedLetters;
    if (option->text.at(end - 1).isHighSurrogate()) --end;
    option->text.truncate(end);
  }
};

}  // namespace

void RouteTableModel::Reset(route::RouteTable table, int shown_rows, bool refined) {
  beginResetModel();
  table_ = std::move(table);
  shown_rows_ = shown_rows;
  const std::span<const int> shown = route::ShownColumns(refined);
  columns_.assign(shown.begin(), shown.end());
  endResetModel();
}

int RouteTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_rows_ - 1;
}

int RouteTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size()) - 1;
}

QString RouteTableModel::Text(int column, int row) const {
  return QString::fromStdString(table_.Cell(column, row));
}

QVariant RouteTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Text(TableColumn(index.column()), index.row() + 1);
}

QVariant RouteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return orientation == Qt::Horizontal ? Text(TableColumn(section), 0) : Text(0, section + 1);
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
  // The grid takes the size of its content; the window scrolls when it has not the room.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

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

void StringGrid::SetTable(route::RouteTable table, int final_row, bool refined) {
  model_.Reset(std::move(table), std::max(kFixedShownRows, final_row + 1), refined);
  FitToContents();
}

int StringGrid::CellWidth(const QString& text) const {
  // The item delegate draws a cell's text inside the focus frame's margin on each side.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return fontMetrics().horizontalAdvance(text.left(kWidestText)) + 2 * margin + 1;
}

int StringGrid::TitleWidth(const QString& text) const {
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  return horizontalHeader()->fontMetrics().horizontalAdvance(text) + 2 * margin + 1;
}

void StringGrid::FitToContents() {
  int names = kColumnStep;
  for (int row = 1; row < ShownRows(); ++row) {
    names = std::max(names, TitleWidth(DisplayText(0, row)));
  }
  verticalHeader()->setFixedWidth(names);
  const std::vector<int>& columns = model_.Columns();
  for (std::size_t section = 1; section < columns.size(); ++section) {
    const int column = columns[section];
    int width = std::max(kColumnStep, TitleWidth(DisplayText(column, 0)));
    for (int row = 1; row < ShownRows(); ++row) {
      width = std::max(width, CellWidth(DisplayText(column, row)));
    }
    horizontalHeader()->resizeSection(static_cast<int>(section) - 1, width);
  }
  resize(FullSize());
  updateGeometries();
}

QSize StringGrid::FullSize() const {
  int width = 2 * frameWidth();
  for (int column : model_.Columns()) width += ColumnWidth(column);
  // Ten rows fill the drawn place, with the few pixels to spare it has below them.
  const int height = kDrawnHeight + (ShownRows() - kFixedShownRows) * kRowStep;
  return {std::max(width, kDrawnWidth), height};
}

int StringGrid::ColumnLeft(int column) const {
  int left = frameWidth();
  for (int c : model_.Columns()) {
    if (c == column) break;
    left += ColumnWidth(c);
  }
  return left;
}

int StringGrid::ColumnWidth(int column) const {
  // The row titles' width is fixed at once, before the next layout pass moves the header.
  if (column == 0) return verticalHeader()->minimumWidth();
  const std::vector<int>& columns = model_.Columns();
  const auto shown = std::find(columns.begin(), columns.end(), column);
  if (shown == columns.end()) return 0;
  return horizontalHeader()->sectionSize(static_cast<int>(shown - columns.begin()) - 1);
}

QString StringGrid::DisplayText(int column, int row) const {
  if (row >= ShownRows()) return {};
  if (row == 0 && column == 0) return {};  // the corner shows nothing
  if (column == 0) return model_.headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString();
  const std::vector<int>& columns = model_.Columns();
  const auto shown = std::find(columns.begin(), columns.end(), column);
  if (shown == columns.end()) return {};
  const int section = static_cast<int>(shown - columns.begin()) - 1;
  if (row == 0) return model_.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
  return model_.data(model_.index(row - 1, section), Qt::DisplayRole).toString();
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
