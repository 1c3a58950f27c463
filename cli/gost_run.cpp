#include "cli/gost_run.h"

#include <algorithm>
#include <functional>
#include <optional>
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
#include "report/gost7505_note.h"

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
  const std::size_t last = lines[0].size() - 1;
  WriteColumns(lines, out, [last](std::size_t column) { return column == 0 || column == last; });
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

// The files the calculation printed goes to besides: the document, the CSV of the window's
// «Экспорт таблицы в CSV…» and the note of its «Сохранить расчёт в PDF…», each whole or not at
// all, even when the lines did not arrive. The status of the printing in, the run's out.
int WriteGostFiles(const gost7505::Input& input, const gost7505::Result& result,
                   const std::optional<std::string>& save_file,
                   const std::optional<std::string>& csv_file,
                   const std::optional<std::string>& note_file, const std::string& note_name,
                   const NotePdfMaker& make_note, int status, std::ostream& err) {
  if (status != kExitDone && status != kExitWriteFailed) return status;
  const auto document_text = [&] {
    return document::WriteGost({input, gost7505::ResultLines(input, result)});
  };
  WriteIfGiven(save_file, document_text, err, status);
  WriteIfGiven(
      csv_file, [&] { return report::GostCsvText(input, result); }, err, status);
  WriteIfGiven(
      note_file, [&] { return make_note(document_text(), note_name); }, err, status);
  return status;
}

}  // namespace

int RunGost(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err, const NotePdfMaker& make_note) {
  int read_status = kExitDone;
  const std::optional<GostOptions> read =
      ReadOptions([&] { return ParseGostOptions(args, default_separator); }, out, err, read_status);
  if (!read) return read_status;
  const GostOptions& options = *read;
  if (RefusedWithoutPainter(options.note_file, make_note, err)) return kExitUsage;
  gost7505::Result result;
  const int status = PrintGost(
      options.input, options.tsv, out, err,
      [&](const gost7505::Error& e) { return GostGiven(options, e); }, result);
  return WriteGostFiles(options.input, result, options.save_file, options.csv_file,
                        options.note_file, FileName(options.save_file.value_or("")), make_note,
                        status, err);
}

std::optional<int> RunGostDocument(const Options& options, std::ostream& out, std::ostream& err,
                                   const NotePdfMaker& make_note) {
  std::string text;
  try {
    text = ReadFileText(options.open_file, document::kMaxDocumentBytes);
  } catch (const FileError&) {
    return std::nullopt;
  }
  if (!document::IsGostDocument(text)) return std::nullopt;
  if (options.diagram_file) {
    err << "varelon-calc: --diagram cannot be given with a gost7505 document: " << kGostHasNoDiagram
        << '\n';
    return kExitUsage;
  }
  if (RefusedWithoutPainter(options.note_file, make_note, err)) return kExitUsage;
  document::GostDocument doc;
  try {
    doc = document::ReadGost(text);
  } catch (const document::DocumentError& e) {
    FileMessage(err, options.open_file, e.what());
    return kExitUsage;
  }
  gost7505::Result result;
  const int status = PrintGost(
      doc.input, options.tsv, out, err,
      [&](const gost7505::Error&) { return ShownFile(options.open_file); }, result);
  return WriteGostFiles(doc.input, result, std::nullopt, options.csv_file, options.note_file,
                        FileName(options.open_file), make_note, status, err);
}

}  // namespace cli
