#include "route/route_table.h"

#include <stdexcept>

namespace route {
namespace {

void CheckAddress(int column, int row) {
  if (column < 0 || column >= RouteTable::kColumns || row < 0) {
    throw std::out_of_range("route table cell out of range");
  }
}

const std::string kEmpty;

constexpr std::array<int, 11> kShortColumns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 12> kRefinedColumns = {0, 1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

std::span<const int> ShownColumns(bool refined) {
  if (refined) return kRefinedColumns;
  return kShortColumns;
}

const std::string& RouteTable::Cell(int column, int row) const {
  CheckAddress(column, row);
  if (row >= StoredRows()) return kEmpty;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void RouteTable::SetCell(int column, int row, std::string text) {
  CheckAddress(column, row);
  if (row >= StoredRows()) {
    if (text.empty()) return;  // an empty write to an unstored row changes nothing readable
    rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

}  // namespace route
