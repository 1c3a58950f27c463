#include "cli/part_run.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "casting/casting_data.h"
#include "cli/calc_options.h"
#include "cli/document_files.h"
#include "cli/help_text.h"
#include "cli/part_options.h"
#include "cli/shown_text.h"
#include "cli/table_output.h"
#include "document/findings.h"
#include "document/gost_document.h"
#include "part/part_calculation.h"
#include "part/part_document.h"
#include "report/part_note.h"

namespace cli {
namespace {

using Line = std::vector<std::string>;

// The printed part: the summary, then each surface's own table; with `tsv` the lines of
// SummaryLines and each surface's --tsv lines after "surface<TAB>DESIGNATION".
void WritePart(const part::Part& p, const part::PartResult& result, bool tsv, std::ostream& out) {
  const std::vector<Line> lines = part::SummaryLines(result);
  if (tsv) {
    for (const Line& line : lines) {
      for (std::size_t c = 0; c < line.size(); ++c) out << (c ? "\t" : "") << line[c];
      out << '\n';
    }
  } else {
    out << lines[0][0] << ": " << lines[0][1] << '\n' << lines[1][0] << ": " << lines[1][1];
    out << "\n\n";
    std::vector<Line> table = {Line(part::kSummaryTitles.begin(), part::kSummaryTitles.end())};
    table.insert(table.end(), lines.begin() + 2, lines.end());
    bool linked = false;
    for (std::size_t l = 1; l < table.size(); ++l) linked = linked || table[l].size() > 6;
    for (Line& line : table) line.resize(linked ? 8 : 6);
    WriteColumns(table, out, [](std::size_t column) { return column == 0 || column == 7; });
  }
  for (std::size_t i = 0; i < result.surfaces.size(); ++i) {
    const document::Outcome& outcome = result.surfaces[i].outcome;
    const bool refined = outcome.refined;
    if (tsv) {
      out << "surface\t" << p.surfaces[i].designation << '\n';
      WriteTsv(outcome.table, outcome.result.final_row, outcome.result.totals, out, refined);
    } else {
      out << '\n' << part::SurfaceLabel(p.surfaces[i].designation, static_cast<int>(i)) << '\n';
      WriteTable(outcome.table, outcome.result.final_row, outcome.result.totals, out, refined);
    }
  }
}

// The part calculated and printed, its findings and each surface's on `err`; `given` names
// what a refusal is about. The status, and the result in `result`.
int PrintPart(const part::Part& p, bool tsv, std::ostream& out, std::ostream& err,
              const std::function<std::string(const part::Error&)>& given,
              std::optional<part::PartResult>& result) {
  try {
    result = part::Calculate(p);
  } catch (const part::Error& e) {
    err << "varelon-calc: " << given(e) << ": " << route::ErrorBoxText(e.what()) << '\n';
    return e.stopped() ? kExitCalculationError : kExitUsage;
  }
  for (std::size_t i = 0; i < result->surfaces.size(); ++i) {
    const document::Outcome& outcome = result->surfaces[i].outcome;
    const std::string label = part::SurfaceLabel(p.surfaces[i].designation, static_cast<int>(i));
    if (outcome.not_made) {
      for (std::string_view line : casting::kNotMadeNotice) err << label << ": " << line << '\n';
    }
    for (const std::string& finding :
         document::Findings(p.surfaces[i].document.input, outcome.Shown())) {
      err << kFindingPrefix << label << ": " << finding << '\n';
    }
  }
  for (const part::Finding& finding : result->findings) {
    err << kFindingPrefix << finding.text << '\n';
  }
  WritePart(p, *result, tsv, out);
  return Delivered(out, err);
}

// The part's files besides the lines: the document, the summary as CSV and the note, each
// whole or not at all, even when the lines did not arrive.
int WritePartFiles(const part::Part& p, const part::PartResult& result,
                   const std::optional<std::string>& save_file,
                   const std::optional<std::string>& csv_file,
                   const std::optional<std::string>& note_file, const std::string& note_name,
                   const NotePdfMaker& make_note, int status, std::ostream& err) {
  if (status != kExitDone && status != kExitWriteFailed) return status;
  WriteIfGiven(
      save_file, [&] { return part::WritePart(p); }, err, status);
  WriteIfGiven(
      csv_file, [&] { return report::PartCsvText(result, p.format.decimal_separator); }, err,
      status);
  WriteIfGiven(
      note_file, [&] { return make_note(part::WritePart(p), note_name); }, err, status);
  return status;
}

// The part the options describe, its documents read; nullopt once the refusal is on `err`.
std::optional<part::Part> PartOf(const PartOptions& options, std::ostream& err) {
  part::Part p;
  p.fields = options.fields;
  p.format.decimal_separator = options.separator;
  p.blank.kind = options.blank;
  p.blank.diameter = options.diameter;
  p.blank.length = options.length;
  p.blank.mass = options.drawing_mass ? *options.drawing_mass : options.blank_mass;
  try {
    if (options.blank == part::BlankKind::kDieForging) {
      try {
        p.blank.forging =
            document::ReadGost(ReadFileText(options.forging_file, document::kMaxDocumentBytes));
      } catch (const std::runtime_error& e) {
        throw FileError(Given("--blank", options.blank_given) + ": " + e.what());
      }
    }
    for (const SurfaceOption& surface : options.surfaces) {
      try {
        p.surfaces.push_back(
            {surface.designation,
             document::Read(ReadFileText(surface.file, document::kMaxDocumentBytes)),
             surface.link});
      } catch (const std::runtime_error& e) {
        throw FileError(Given("--surface", surface.given) + ": " + e.what());
      }
    }
  } catch (const FileError& e) {
    err << "varelon-calc: " << e.what() << '\n';
    return std::nullopt;
  }
  return p;
}

std::string PartGiven(const PartOptions& options, const part::Error& e) {
  using part::Field;
  switch (e.field()) {
    case Field::kPartMass:
      return Given("--mass", options.fields.mass);
    case Field::kBlankMass:
      if (options.drawing_mass) return Given("--blank-mass", *options.drawing_mass);
      break;
    case Field::kDesignation:
    case Field::kSurface:
    case Field::kLink:
      if (e.surface() >= 0 && e.surface() < static_cast<int>(options.surfaces.size())) {
        return Given("--surface", options.surfaces[static_cast<std::size_t>(e.surface())].given);
      }
      return "--surface";
    case Field::kDiameter:
    case Field::kLength:
    case Field::kForging:
      break;
  }
  return Given("--blank", options.blank_given);
}

}  // namespace

int RunPart(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err, const NotePdfMaker& make_note) {
  int read_status = kExitDone;
  const std::optional<PartOptions> read =
      ReadOptions([&] { return ParsePartOptions(args, default_separator); }, out, err, read_status);
  if (!read) return read_status;
  const PartOptions& options = *read;
  if (RefusedWithoutPainter(options.note_file, make_note, err)) return kExitUsage;
  const std::optional<part::Part> p = PartOf(options, err);
  if (!p) return kExitUsage;
  std::optional<part::PartResult> result;
  const int status = PrintPart(
      *p, options.tsv, out, err, [&](const part::Error& e) { return PartGiven(options, e); },
      result);
  if (!result) return status;
  return WritePartFiles(*p, *result, options.save_file, options.csv_file, options.note_file,
                        FileName(options.save_file.value_or("")), make_note, status, err);
}

std::optional<int> RunPartDocument(const Options& options, std::ostream& out, std::ostream& err,
                                   const NotePdfMaker& make_note) {
  std::string text;
  try {
    text = ReadFileText(options.open_file, document::kMaxDocumentBytes);
  } catch (const FileError&) {
    return std::nullopt;
  }
  if (!part::IsPartDocument(text)) return std::nullopt;
  if (options.diagram_file) {
    err << "varelon-calc: --diagram cannot be given with a part document: each surface's "
           "document draws its own diagram\n";
    return kExitUsage;
  }
  if (RefusedWithoutPainter(options.note_file, make_note, err)) return kExitUsage;
  part::Part p;
  try {
    p = part::ReadPart(text);
  } catch (const document::DocumentError& e) {
    FileMessage(err, options.open_file, e.what());
    return kExitUsage;
  }
  std::optional<part::PartResult> result;
  const int status = PrintPart(
      p, options.tsv, out, err, [&](const part::Error&) { return ShownFile(options.open_file); },
      result);
  if (!result) return status;
  return WritePartFiles(p, *result, std::nullopt, options.csv_file, options.note_file,
                        FileName(options.open_file), make_note, status, err);
}

}  // namespace cli
