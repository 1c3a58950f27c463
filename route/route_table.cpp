#include "route/route_table.h"

#include <algorithm>
#include <cmath>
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

void RouteTable::Grow(std::size_t rows) {
  if (rows_.size() < rows) {
    // Room for a long route at once, rather than a row at a time.
    const std::size_t room = std::max({rows, 2 * rows_.size(), kRowsAtOnce});
    rows_.resize(room);
    numbers_.resize(room);
  }
  stored_ = rows;
}

void RouteTable::Clear() {
  for (std::size_t row = 0; row < stored_; ++row) {
    for (std::string& cell : rows_[row]) cell.clear();
    for (Known& known : numbers_[row]) known.known = false;
  }
  stored_ = 0;
}

void RouteTable::SetCell(int column, int row, std::string_view text) {
  CheckAddress(column, row);
  const auto index = static_cast<std::size_t>(row);
  if (row >= StoredRows()) {
    if (text.empty()) return;  // an empty write to an unstored row changes nothing readable
    Grow(index + 1);
  }
  rows_[index][static_cast<std::size_t>(column)].assign(text);
  numbers_[index][static_cast<std::size_t>(column)].known = false;
}

void RouteTable::StoreNumber(int column, int row, std::string_view text, Extended read_back,
                             const NumberFormat& format) {
  CheckAddress(column, row);
  const auto index = static_cast<std::size_t>(row);
  if (row >= StoredRows()) Grow(index + 1);  // a number's text is never empty
  rows_[index][static_cast<std::size_t>(column)].assign(text);
  Known& known = numbers_[index][static_cast<std::size_t>(column)];
  known.value = read_back;
  known.separator = format.decimal_separator;
  known.known = !std::isnan(read_back);
}

Extended RouteTable::ReadNumber(int column, int row, const NumberFormat& format) const {
  const std::string& text = Cell(column, row);
  if (row >= StoredRows()) return ParseNumber(text, format);  // the empty text: refused
  // Number has found the value not remembered for this format.
  Known& known = numbers_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  known.value = ParseNumber(text, format);
  known.separator = format.decimal_separator;
  known.known = true;
  return known.value;
}

}  // namespace route
