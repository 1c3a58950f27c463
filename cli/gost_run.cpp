#include "cli/gost_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/calc_options.h"
#include "cli/calc_run.h"
#include "cli/gost_options.h"
#include "cli/help_text.h"
#include "cli/table_output.h"

namespace cli {
namespace {

using Line = std::vector<std::string>;

// The lines before the dimensions: label and value.
std::vector<std::pair<std::string, std::string>> Heading(const gost7505::Input& in,
                                                         const gost7505::Result& result) {
  const char sep = in.format.decimal_separator;
  std::vector<std::pair<std::string, std::string>> lines;
  lines.emplace_back("Расчётная масса поковки, кг", gost7505::ForgingMassText(result, sep));
  if (result.ratio_hundredths) {
    lines.emplace_back("Отношение масс поковки и описывающей фигуры",
                       gost7505::RatioText(result, sep));
  }
  lines.emplace_back("Степень сложности", gost7505::ComplexityText(result.complexity));
  lines.emplace_back("Исходный индекс", std::to_string(result.index));
  lines.emplace_back("Дополнительный припуск на плоскостность, мм",
                     gost7505::FormatMicros(result.flatness, 1, sep));
  return lines;
}

// A dimension's 8 cells: the name, both allowances, the forging size, the accepted size, the
// tolerance and the two deviations.
Line Cells(const gost7505::Input& in, const gost7505::Result& result, std::size_t d) {
  const char sep = in.format.decimal_separator;
  const gost7505::DimensionResult& dim = result.dimensions[d];
  const gost7505::Kind kind = in.dimensions[d].kind;
  return {in.dimensions[d].name,
          gost7505::AllowanceText(dim.faces[0], sep),
          gost7505::AllowanceText(dim.faces[1], sep),
          gost7505::SizeText(dim.forging_size, sep),
          gost7505::SizeText(dim.accepted_size, sep),
          gost7505::ToleranceText(dim, sep),
          gost7505::UpperText(dim, kind, sep),
          gost7505::LowerText(dim, kind, sep)};
}

void WriteGostTsv(const gost7505::Input& in, const gost7505::Result& result, std::ostream& out) {
  for (const auto& [label, value] : Heading(in, result)) out << label << '\t' << value << '\n';
  for (std::size_t d = 0; d < result.dimensions.size(); ++d) {
    const Line cells = Cells(in, result, d);
    for (std::size_t c = 0; c < cells.size(); ++c) out << (c ? "\t" : "") << cells[c];
    out << '\n';
  }
}

// The same for a terminal: the heading as "label: value", then the dimensions in columns, the
// names to the left, the numbers to the right, and the size as a drawing writes it.
void WriteGostTable(const gost7505::Input& in, const gost7505::Result& result, std::ostream& out) {
  for (const auto& [label, value] : Heading(in, result)) out << label << ": " << value << '\n';
  out << '\n';
  std::vector<Line> lines = {{"Размер", "Припуск 1, мм", "Припуск 2, мм", "Размер поковки, мм",
                              "Принятый размер, мм", "Допуск, мм", "На чертеже"}};
  for (std::size_t d = 0; d < result.dimensions.size(); ++d) {
    // The deviations are read in the drawing's form, in the last column.
    Line cells = Cells(in, result, d);
    cells[6] = gost7505::DrawingText(result.dimensions[d], in.dimensions[d].kind,
                                     in.format.decimal_separator);
    cells.pop_back();
    lines.push_back(std::move(cells));
  }
  std::vector<std::size_t> widths(lines[0].size(), 0);
  for (const Line& line : lines) {
    for (std::size_t c = 0; c < line.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    }
  }
  for (const Line& line : lines) {
    std::string text;
    for (std::size_t c = 0; c < line.size(); ++c) {
      const std::string padding(widths[c] - DisplayWidth(line[c]), ' ');
      if (c == 0) {
        text += line[c] + padding;
      } else if (c + 1 == line.size()) {
        text += "  " + line[c];
      } else {
        text += "  " + padding + line[c];
      }
    }
    out << text << '\n';
  }
}

}  // namespace

int RunGost(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err) {
  GostOptions options;
  try {
    options = ParseGostOptions(args, default_separator);
  } catch (const UsageError& e) {
    err << "varelon-calc: " << e.what() << '\n';
    return kExitUsage;
  }
  if (options.help) {
    out << HelpText();
    return Delivered(out, err);
  }
  gost7505::Result result;
  try {
    result = gost7505::Calculate(options.input);
  } catch (const gost7505::Error& e) {
    err << "varelon-calc: " << GostGiven(options, e) << ": " << e.what() << '\n';
    return e.closes_hole() ? kExitCalculationError : kExitUsage;
  }
  if (options.tsv) {
    WriteGostTsv(options.input, result, out);
  } else {
    WriteGostTable(options.input, result, out);
  }
  return Delivered(out, err);
}

}  // namespace cli
