#include "cli/table_output.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace cli {
namespace {

using Line = std::vector<std::string>;  // the shown columns of a row

std::vector<Line> Lines(const route::RouteTable& table, int final_row, bool refined) {
  std::vector<Line> lines;
  for (int row = 0; row <= final_row; ++row) {
    Line& line = lines.emplace_back();
    for (int column : route::ShownColumns(refined)) line.push_back(table.Cell(column, row));
  }
  return lines;
}

}  // namespace

std::size_t DisplayWidth(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
  }));
}

void WriteColumns(const std::vector<std::vector<std::string>>& lines, std::ostream& out,
                  const std::function<bool(std::size_t column)>& to_the_left) {
  std::vector<std::size_t> widths;
  for (const auto& line : lines) {
    widths.resize(std::max(widths.size(), line.size()), 0);
    for (std::size_t column = 0; column < line.size(); ++column) {
      widths[column] = std::max(widths[column], DisplayWidth(line[column]));
    }
  }
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t column = 0; column < line.size(); ++column) {
      const std::string padding(widths[column] - DisplayWidth(line[column]), ' ');
      if (column > 0) text += "  ";
      if (!to_the_left(column)) {
        text += padding + line[column];
      } else {
        // A line ends without blanks.
        text += column + 1 == line.size() ? line[column] : line[column] + padding;
      }
    }
    out << text << '\n';
  }
}

void WriteTsv(const route::RouteTable& table, int final_row, const route::Totals& totals,
              std::ostream& out, bool refined) {
  for (const Line& line : Lines(table, final_row, refined)) {
    for (std::size_t column = 0; column < line.size(); ++column) {
      if (column > 0) out << '\t';
      out << line[column];
    }
    out << '\n';
  }
  out << "totals\t" << totals.max_allowance << '\t' << totals.min_allowance << '\n';
}

void WriteTable(const route::RouteTable& table, int final_row, const route::Totals& totals,
                std::ostream& out, bool refined) {
  std::vector<Line> lines = Lines(table, final_row, refined);
  const std::size_t count = route::ShownColumns(refined).size();
  Line& total_line = lines.emplace_back(count);
  // The totals stand under the last two columns, the limit allowances.
  total_line[route::kName] = "Суммарные припуски, мкм";
  total_line[count - 2] = totals.max_allowance;
  total_line[count - 1] = totals.min_allowance;

  WriteColumns(lines, out, [](std::size_t column) { return column == route::kName; });
}

}  // namespace cli
