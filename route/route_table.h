#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "route/number_text.h"

namespace route {

// The route table: text cells in 12 columns and any number of rows. Row 0 is the header row,
// row 1 the stock row, rows 2 on the step rows. A cell never written reads as the empty text.
// Columns 0 to 10 are those of every calculation; column 11 holds the setup error ε, written
// only by the refined method.
class RouteTable {
 public:
  static constexpr int kColumns = 12;
  using Row = std::array<std::string, kColumns>;

  const std::string& Cell(int column, int row) const;
  // The cell keeps its buffer: a table calculated again writes its texts without allocating.
  void SetCell(int column, int row, std::string_view text);

  // A number written as `value`'s text in `format`, remembering what ParseNumber reads back from
  // that text, so that a calculation reading its own cells does not read their texts again.
  void SetNumber(int column, int row, Extended value, const NumberFormat& format) {
    char text[kMaxNumberText];
    Extended read_back = 0;
    const std::size_t size = FormatNumberInto(value, format, text, &read_back);
    StoreNumber(column, row, std::string_view(text, size), read_back, format);
  }

  // A number whose text the caller knows to be FormatNumber(value, format) (a typed text that
  // ParseTypedNumber finds so, with the value it reads), stored as SetNumber stores it, without
  // writing the text again.
  void SetFormattedNumber(int column, int row, std::string_view text, Extended value,
                          const NumberFormat& format) {
    StoreNumber(column, row, text, value, format);
  }

  // The cell's text read as ParseNumber reads it in `format` (and throwing as it does); the
  // value is read once and remembered until the cell is written again.
  Extended Number(int column, int row, const NumberFormat& format) const {
    const Known* known = Remembered(column, row);
    if (known != nullptr && known->separator == format.decimal_separator) return known->value;
    return ReadNumber(column, row, format);
  }

  // The decimal separator of the format the cell's text is known to be a number in (written by
  // SetNumber, or read by Number, and not written since), or 0 when none is known. Such a text
  // holds only digits, signs, blanks, 'E' or 'e' and that separator, as ParseNumber reads them.
  char KnownNumberSeparator(int column, int row) const {
    const Known* known = Remembered(column, row);
    return known != nullptr ? known->separator : char{0};
  }

  // Every cell emptied, as a new table; the cells keep their buffers, so a table reused for
  // one calculation after another writes its texts without allocating.
  void Clear();

  // One more than the highest row written since the table was made or cleared.
  int StoredRows() const { return static_cast<int>(stored_); }
  // The stored rows, indexed by column.
  std::span<const Row> Rows() const { return std::span<const Row>(rows_).first(stored_); }

  // Tables are equal when their texts are: the remembered numbers follow from them.
  bool operator==(const RouteTable& other) const {
    return std::ranges::equal(Rows(), other.Rows());
  }

 private:
  // What a cell's text reads as in a format with `separator`; `known` false when not yet read.
  struct Known {
    Extended value = 0;
    char separator = 0;
    bool known = false;
  };
  using KnownRow = std::array<Known, kColumns>;

  // What the cell's text is known to read as, or null: a cell outside the stored rows, or one
  // not read since it was written as a text.
  const Known* Remembered(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || static_cast<std::size_t>(row) >= stored_) {
      return nullptr;
    }
    const Known& known = numbers_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return known.known ? &known : nullptr;
  }
  void Grow(std::size_t rows);
  // SetNumber's text and read-back stored.
  void StoreNumber(int column, int row, std::string_view text, Extended read_back,
                   const NumberFormat& format);
  // Number when the cell's value is not remembered: read from the text, and remembered.
  Extended ReadNumber(int column, int row, const NumberFormat& format) const;

  // Rows from stored_ on are empty, kept for their buffers.
  std::vector<Row> rows_;
  mutable std::vector<KnownRow> numbers_;  // beside rows_, row for row
  std::size_t stored_ = 0;
};

// The columns every output shows, in their order: 0 to 10 (11 columns) with the refined method
// off; with it on, ε (column 11) right after the spatial deviation (column 3), 12 columns.
std::span<const int> ShownColumns(bool refined);

}  // namespace route
