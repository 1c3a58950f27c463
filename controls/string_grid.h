#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "route/route_table.h"

namespace controls {

// Rows 1 on and the shown columns after column 0 of a route table, in the order shown; row 0 and
// column 0 are the grid's headers.
class RouteTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Reset(route::RouteTable table, int shown_rows, bool refined);
  const route::RouteTable& Table() const { return table_; }
  int ShownRows() const { return shown_rows_; }
  // The route table columns shown, in order: route::ShownColumns.
  const std::vector<int>& Columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString Text(int column, int row) const;

  // The route table column a model column shows.
  int TableColumn(int section) const { return columns_[static_cast<std::size_t>(section) + 1]; }

  route::RouteTable table_;
  int shown_rows_ = 10;
  std::vector<int> columns_ = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // ShownColumns(false)
};

// The grid sg1 of a calculator window: it holds the window's route table and shows its 11
// columns (12 with the refined method, in route::ShownColumns order), at least 70 pixels wide, and
// rows of 24 pixels, row 0 and column 0 fixed, cells selectable but not editable. It shows rows 0
// to 9 and, when the last calculation's final row lies beyond row 9, the rows down to that final
// row too; rows below the final row (left over from a longer route) are never shown. It takes the
// size that shows every shown row whole and widens each column to its widest text, so no cell is
// cut and it never scrolls; the window scrolls instead when it is too small for the grid. Ctrl+C
// copies the selected cells as TAB-separated lines.
class StringGrid : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kColumnWidth = 70;
  static constexpr int kRowHeight = 24;
  // Each cell is followed by its one-pixel grid line.
  static constexpr int kColumnStep = kColumnWidth + 1;
  static constexpr int kRowStep = kRowHeight + 1;
  static constexpr int kFixedShownRows = 10;
  // A column widens to show at most this many letters of a cell: a longer text (a megabyte
  // pasted into an edit reaches the final row) shows its start and an ellipsis.
  static constexpr int kWidestText = 100;
  // The place the windows were drawn with for ten rows.
  static constexpr int kDrawnWidth = 785;
  static constexpr int kDrawnHeight = 257;

  explicit StringGrid(QWidget* parent);

  const route::RouteTable& Table() const { return model_.Table(); }
  // Takes the table of a calculation whose final row is final_row, made with the refined method
  // or without, and the size that shows it.
  void SetTable(route::RouteTable table, int final_row, bool refined = false);
  bool Refined() const { return model_.Columns().size() > route::ShownColumns(false).size(); }

  // The size that shows the shown rows and every column whole: at least the place the windows
  // were drawn with, 785 by 257 pixels.
  QSize FullSize() const;
  // Where a route table column starts, in the grid's own coordinates (a column not shown: where
  // the shown columns end).
  int ColumnLeft(int column) const;
  // The width of a route table column, its grid line included; 0 for a column not shown.
  int ColumnWidth(int column) const;

  // The rows shown, 0 to ShownRows() - 1.
  int ShownRows() const { return model_.ShownRows(); }
  // The text the grid shows in a cell of a route table column; empty for a row or a column it
  // does not show.
  QString DisplayText(int column, int row) const;
  // The selected cells, each row's cells joined by TAB, the rows by line feeds.
  QString SelectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Widens each column to its widest shown text and takes FullSize().
  void FitToContents();
  // The width a text needs in a cell, or in a title cell, with the style's margins and the grid
  // line.
  int CellWidth(const QString& text) const;
  int TitleWidth(const QString& text) const;

  RouteTableModel model_;
};

}  // namespace controls
