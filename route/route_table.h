#pragma once

#include <array>
#include <string>
#include <vector>

namespace route {

// The route table: text cells in 12 columns and any number of rows. Row 0 is the header row,
// row 1 the stock row, rows 2 on the step rows. A cell never written reads as the empty text.
class RouteTable {
 public:
  static constexpr int kColumns = 12;
  using Row = std::array<std::string, kColumns>;

  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, std::string text);

  // One more than the highest row ever written (rows are never dropped).
  int StoredRows() const { return static_cast<int>(rows_.size()); }

  bool operator==(const RouteTable&) const = default;

 private:
  std::vector<Row> rows_;
};

// The order outputs show the table's columns in: 0 to 10 as always, and with the refined method
// the setup error (column 11) right after the spatial deviation.
std::vector<int> ShownColumns(bool refined);

}  // namespace route
