#include "cli/gost_run.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/calc_options.h"
#include "cli/calc_run.h"
#include "cli/document_files.h"
#include "cli/gost_options.h"
#include "cli/help_text.h"
#include "cli/shown_text.h"
#include "cli/table_output.h"
#include "document/gost_document.h"

namespace cli {
namespace {

using Line = std::vector<std::string>;

void WriteGostTsv(const gost7505::Input& in, const gost7505::Result& result, std::ostream& out) {
  for (const Line& line : gost7505::ResultLines(in, result)) {
    for (std::size_t c = 0; c < line.size(); ++c) out << (c ? "\t" : "") << line[c];
    out << '\n';
  }
}

// The same for a terminal: the heading as "label: value", then the dimensions in columns, the
// names to the left, the numbers to the right, and the size as a drawing writes it.
void WriteGostTable(const gost7505::Input& in, const gost7505::Result& result, std::ostream& out) {
  const std::vector<Line> result_lines = gost7505::ResultLines(in, result);
  const std::size_t heading = result_lines.size() - result.dimensions.size();
  for (std::size_t i = 0; i < heading; ++i) {
    out << result_lines[i][0] << ": " << result_lines[i][1] << '\n';
  }
  out << '\n';
  std::vector<Line> lines = {{"Размер", "Припуск 1, мм", "Припуск 2, мм", "Размер поковки, мм",
                              "Принятый размер, мм", "Допуск, мм", "На чертеже"}};
  for (std::size_t d = 0; d < result.dimensions.size(); ++d) {
    // The deviations are read in the drawing's form, in the last column.
    Line cells = result_lines[heading + d];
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

// The calculation printed; `refused` says before the message what it is about, and the
// status of a refusal is returned.
int PrintGost(const gost7505::Input& input, bool tsv, std::ostream& out, std::ostream& err,
              const std::function<std::string(const gost7505::Error&)>& refused,
              gost7505::Result& result) {
  try {
    result = gost7505::Calculate(input);
  } catch (const gost7505::Error& e) {
    err << "varelon-calc: " << refused(e) << ": " << e.what() << '\n';
    return e.closes_hole() ? kExitCalculationError : kExitUsage;
  }
  if (tsv) {
    WriteGostTsv(input, result, out);
  } else {
    WriteGostTable(input, result, out);
  }
  return Delivered(out, err);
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
  int status = PrintGost(
      options.input, options.tsv, out, err,
      [&](const gost7505::Error& e) { return GostGiven(options, e); }, result);
  if ((status != kExitDone && status != kExitWriteFailed) || !options.save_file) return status;
  // The document is saved even when the lines did not arrive: it is another output.
  const auto make = [&] {
    return document::WriteGost({options.input, gost7505::ResultLines(options.input, result)});
  };
  if (WriteOutput(*options.save_file, make, err) != kExitDone) status = kExitWriteFailed;
  return status;
}

std::optional<int> RunGostDocument(const Options& options, std::ostream& out, std::ostream& err) {
  std::string text;
  try {
    text = ReadFileText(options.open_file, document::kMaxDocumentBytes);
  } catch (const FileError&) {
    return std::nullopt;
  }
  if (!document::IsGostDocument(text)) return std::nullopt;
  document::GostDocument doc;
  try {
    doc = document::ReadGost(text);
  } catch (const document::DocumentError& e) {
    FileMessage(err, options.open_file, e.what());
    return kExitUsage;
  }
  for (const auto& [file, option] :
       {std::pair{&options.csv_file, "--csv"}, std::pair{&options.note_file, "--note"},
        std::pair{&options.diagram_file, "--diagram"}}) {
    if (*file) {
      err << "varelon-calc: " << option
          << " cannot be given with a gost7505 document yet: its CSV and note are not made\n";
      return kExitUsage;
    }
  }
  gost7505::Result result;
  return PrintGost(
      doc.input, options.tsv, out, err,
      [&](const gost7505::Error&) { return ShownFile(options.open_file); }, result);
}

}  // namespace cli
