#include "route/route_table.h"

#include <algorithm>
#include <stdexcept>

namespace route {
namespace {

void CheckAddress(int column, int row) {
  if (column < 0 || column >= RouteTable::kColumns || row < 0) {
    throw std::out_of_range("route table cell out of range");
  }
}

const std::string kEmpty;

// The rows of the longest route of any kind: the header, the stock row and 17 steps.
constexpr std::size_t kRowsAtOnce = 19;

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

void RouteTable::SetCell(int column, int row, std::string_view text) {
  CheckAddress(column, row);
  const auto index = static_cast<std::size_t>(row);
  if (row >= StoredRows()) {
    if (text.empty()) return;  // an empty write to an unstored row changes nothing readable
    // Room for a long route at once, rather than a row at a time.
    if (rows_.capacity() <= index)
      rows_.reserve(std::max({index + 1, 2 * rows_.capacity(), kRowsAtOnce}));
    rows_.resize(index + 1);
  }
  rows_[index][static_cast<std::size_t>(column)].assign(text);
}

}  // namespace route
