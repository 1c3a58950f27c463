#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "route/number_text.h"
#include "route/route_table.h"

// Helpers for the tests of the calculations: whole rows as texts, tick lists and failures.
namespace route::testing {

// The cell texts of a row in the order the user sees them: 11 columns, or 12 with ε after the
// spatial deviation when `refined`.
inline std::vector<std::string> Cells(const RouteTable& table, int row, bool refined = false) {
  std::vector<std::string> cells;
  for (int column : ShownColumns(refined)) cells.push_back(table.Cell(column, row));
  return cells;
}

// A table left by an earlier calculation: every cell of rows 0 to rows - 1 holds `text`.
inline RouteTable FilledTable(int rows, const std::string& text = "old") {
  RouteTable table;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < RouteTable::kColumns; ++column) {
      table.SetCell(column, row, text);
    }
  }
  return table;
}

// Tick marks of a list of `size` items with the given items ticked.
inline std::vector<bool> Ticks(std::size_t size, std::initializer_list<int> ticked) {
  std::vector<bool> ticks(size, false);
  for (int i : ticked) ticks.at(static_cast<std::size_t>(i)) = true;
  return ticks;
}

// All items of a list of `size` items ticked.
inline std::vector<bool> AllTicked(std::size_t size) { return std::vector<bool>(size, true); }

// The message of the CalcError that `run` throws, or "" when it succeeds.
inline std::string FailureOf(const std::function<void()>& run) {
  try {
    run();
    return "";
  } catch (const CalcError& e) {
    return e.what();
  }
}

// After a failed calculation: rows first_cleared to 9 as the clearing left them, and rows 10 to
// rows - 1 of a FilledTable(rows) as they were.
inline void ExpectClearedThenOld(const RouteTable& table, int first_cleared, int rows) {
  for (int row = first_cleared; row <= 9; ++row) {
    EXPECT_EQ(Cells(table, row), std::vector<std::string>(ShownColumns(false).size(), "")) << row;
  }
  for (int row = 10; row < rows; ++row) {
    EXPECT_EQ(Cells(table, row), std::vector<std::string>(ShownColumns(false).size(), "old"))
        << row;
  }
}

// Runs a calculation on a table left by an earlier one and returns its failure message ("" when
// it succeeds). A refused choice must leave that table exactly as it was.
inline std::string ChoiceRefusal(const std::function<void(RouteTable&)>& run) {
  RouteTable table = FilledTable(3);
  const std::string message = FailureOf([&] { run(table); });
  if (!message.empty()) {
    EXPECT_EQ(table, FilledTable(3)) << message;
  }
  return message;
}

}  // namespace route::testing
