#include "controls/string_grid.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "controls/tests/support/layout_testing.h"

namespace controls {
namespace {

// A route table whose every cell of rows 0 to last_row reads "c<column>r<row>".
route::RouteTable Filled(int last_row) {
  route::RouteTable table;
  for (int row = 0; row <= last_row; ++row) {
    for (int column = 0; column < route::RouteTable::kColumns; ++column) {
      table.SetCell(column, row, QStringLiteral("c%1r%2").arg(column).arg(row).toStdString());
    }
  }
  return table;
}

class StringGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid_.setGeometry(0, 224, 785, 257);  // its place in a calculator window
    window_.resize(800, 500);
    window_.show();
  }

  bool Scrolls() const {
    return grid_.verticalScrollBar()->isVisible() || grid_.horizontalScrollBar()->isVisible();
  }
  // Left edge of a route table column within the grid, as the view places it.
  int ColumnLeft(int column) const {
    return grid_.viewport()->mapTo(&grid_, QPoint(grid_.columnViewportPosition(column - 1), 0)).x();
  }

  QWidget window_;
  StringGrid grid_{&window_};
};

TEST_F(StringGridTest, TenRowsAndElevenColumnsFillItsPlaceExactly) {
  grid_.SetTable(Filled(9), 9);
  EXPECT_EQ(grid_.ShownRows(), 10);
  EXPECT_FALSE(Scrolls());
  EXPECT_EQ(grid_.size(), QSize(785, 257));
  // 70 pixels and a grid line per column: the totals' edits at 644 and 716 stand under columns 9
  // and 10.
  EXPECT_EQ(ColumnLeft(9), 641);
  EXPECT_EQ(ColumnLeft(10), 712);
  EXPECT_EQ(grid_.ColumnLeft(9), 641);
  EXPECT_EQ(grid_.ColumnLeft(10), 712);
  EXPECT_EQ(grid_.rowHeight(0), StringGrid::kRowHeight + 1);
}

TEST_F(StringGridTest, ShowsTheFixedTitlesAndCellsOfTheTable) {
  route::RouteTable table;
  table.SetCell(1, 0, "Rz, мкм");
  table.SetCell(0, 1, "Прокат");
  table.SetCell(5, 3, "30,786");
  grid_.SetTable(table, 3);
  EXPECT_EQ(grid_.DisplayText(1, 0), QString::fromUtf8("Rz, мкм"));
  EXPECT_EQ(grid_.DisplayText(0, 1), QString::fromUtf8("Прокат"));
  EXPECT_EQ(grid_.DisplayText(5, 3), QStringLiteral("30,786"));
  EXPECT_EQ(grid_.DisplayText(0, 0), QString());
  EXPECT_EQ(grid_.Table(), table);
}

// A long route's rows are all shown whole, the grid growing down instead of scrolling.
TEST_F(StringGridTest, GrowsToALongRoutesFinalRowAndShrinksBack) {
  const struct {
    int final_row;
    int shown_rows;
  } cases[] = {{1, 10}, {9, 10}, {10, 11}, {18, 19}, {40, 41}, {4, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.final_row);
    grid_.SetTable(Filled(c.final_row), c.final_row);
    QCoreApplication::processEvents();  // scroll bars are shown or hidden by a queued call
    EXPECT_EQ(grid_.ShownRows(), c.shown_rows);
    EXPECT_EQ(grid_.height(), 257 + 25 * (c.shown_rows - 10));
    EXPECT_FALSE(Scrolls());
    EXPECT_EQ(testing::GridCutTexts(&grid_), std::vector<std::string>{});
    EXPECT_EQ(grid_.DisplayText(0, c.final_row), QStringLiteral("c0r%1").arg(c.final_row));
  }
}

// Each column takes the width of its widest text, titles included, so that nothing is cut or
// elided; a table of short texts gives the drawn 70-pixel columns back.
TEST_F(StringGridTest, ColumnsWidenToTheirWidestTextAndNarrowAgain) {
  route::RouteTable table = Filled(12);
  table.SetCell(0, 3, "Точ/фрез п/чис.  IT 12");
  table.SetCell(0, 12, "Шлиф. тонк.        IT 5");
  table.SetCell(9, 12, "-0,999999999999999");
  table.SetCell(5, 7, "100,000000000001");
  table.SetCell(4, 0, "2z(min),мкм");
  grid_.SetTable(table, 12);
  EXPECT_EQ(testing::GridCutTexts(&grid_), std::vector<std::string>{});
  EXPECT_GT(grid_.ColumnWidth(0), StringGrid::kColumnStep);
  EXPECT_GT(grid_.ColumnWidth(9), StringGrid::kColumnStep);
  EXPECT_EQ(grid_.ColumnWidth(1), StringGrid::kColumnStep);
  EXPECT_EQ(grid_.ColumnLeft(10), ColumnLeft(10));
  EXPECT_EQ(grid_.width(), grid_.ColumnLeft(10) + grid_.ColumnWidth(10) + grid_.frameWidth());
  EXPECT_FALSE(Scrolls());

  // The check itself finds a column narrowed back by hand.
  grid_.horizontalHeader()->resizeSection(8, StringGrid::kColumnStep);
  EXPECT_EQ(testing::GridCutTexts(&grid_), std::vector<std::string>{"cell 9,12"});

  grid_.SetTable(Filled(9), 9);
  EXPECT_EQ(grid_.size(), QSize(785, 257));
  EXPECT_EQ(grid_.ColumnLeft(10), 712);
}

TEST_F(StringGridTest, RowsBelowTheFinalRowAreNeverShown) {
  // A 15-step route left rows 10 to 16 behind; a 10-step one ends at row 11.
  grid_.SetTable(Filled(16), 11);
  EXPECT_EQ(grid_.ShownRows(), 12);
  EXPECT_EQ(grid_.DisplayText(0, 11), QStringLiteral("c0r11"));
  EXPECT_EQ(grid_.DisplayText(0, 12), QString());
  EXPECT_EQ(grid_.Table().Cell(0, 16), "c0r16") << "kept in storage";
}

TEST_F(StringGridTest, CellsCannotBeEdited) {
  grid_.SetTable(Filled(9), 9);
  const QModelIndex cell = grid_.model()->index(2, 4);  // column 5, row 3
  const QPoint centre = grid_.visualRect(cell).center();
  QTest::mouseDClick(grid_.viewport(), Qt::LeftButton, {}, centre);
  QTest::keyClicks(&grid_, QStringLiteral("99"));
  QTest::keyClick(&grid_, Qt::Key_Return);
  QTest::keyClick(&grid_, Qt::Key_F2);
  QTest::keyClicks(&grid_, QStringLiteral("7"));
  EXPECT_EQ(grid_.DisplayText(5, 3), QStringLiteral("c5r3"));
  EXPECT_EQ(grid_.Table(), Filled(9));
}

TEST_F(StringGridTest, CtrlCCopiesTheSelectedCellsAsTabSeparatedLines) {
  grid_.SetTable(Filled(9), 9);
  // Drag from column 2, row 1 to column 4, row 2.
  const QPoint from = grid_.visualRect(grid_.model()->index(0, 1)).center();
  const QPoint to = grid_.visualRect(grid_.model()->index(1, 3)).center();
  QTest::mousePress(grid_.viewport(), Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, to, grid_.viewport()->mapToGlobal(to), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid_.viewport(), &move);
  QTest::mouseRelease(grid_.viewport(), Qt::LeftButton, {}, to);

  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&grid_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("c2r1\tc3r1\tc4r1\nc2r2\tc3r2\tc4r2"));
}

// A size pasted a megabyte long reaches a cell whole: the cell shows its start as it shows any
// text too long for it, and Ctrl+C copies it whole.
TEST_F(StringGridTest, ACellHoldingAMegabyteShowsItsStartAndCopiesWhole) {
  std::string size(1 << 20, '0');
  size.replace(size.size() - 2, 2, "30");
  route::RouteTable table = Filled(9);
  table.SetCell(5, 4, size.substr(0, 500));
  grid_.SetTable(table, 9);
  const QImage start = grid_.grab().toImage();
  table.SetCell(5, 4, size);
  grid_.SetTable(table, 9);
  EXPECT_EQ(grid_.grab().toImage(), start);

  grid_.setCurrentIndex(grid_.model()->index(3, 4));
  QTest::keyClick(&grid_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().size(), static_cast<qsizetype>(size.size()));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().toStdString() == size);
}

}  // namespace
}  // namespace controls
