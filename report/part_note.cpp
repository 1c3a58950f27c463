#include "report/part_note.h"

#include <algorithm>

#include "document/findings.h"
#include "report/csv.h"

namespace report {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AddLegend(std::vector<std::string>& legend, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (std::find(legend.begin(), legend.end(), line) == legend.end()) legend.push_back(line);
  }
}

}  // namespace

PartNote MakePartNote(const part::Part& part, const part::PartResult& result, std::string_view date,
                      std::string_view name) {
  PartNote note;
  note.title = "Расчётно-пояснительная записка";
  note.date = date;
  note.name = name;
  const part::Fields& f = part.fields;
  note.designation = f.designation;
  note.part_name = f.name;
  note.document_name = kPartDocumentName;
  note.organization = f.organization;
  note.developer = f.developer;
  note.checker = f.checker;
  note.part = {{std::string(part::kNameLabel), f.name},
               {std::string(part::kDesignationLabel), f.designation},
               {std::string(part::kMaterialLabel), f.material},
               {std::string(part::kPartMassLabel), f.mass}};
  const auto kind = static_cast<std::size_t>(part.blank.kind);
  note.blank = {{"Заготовка", std::string(part::kBlankKindNames[kind])}};
  switch (part.blank.kind) {
    case part::BlankKind::kBar:
      note.blank.push_back({std::string(part::kDiameterLabel), part.blank.diameter});
      note.blank.push_back({std::string(part::kLengthLabel), part.blank.length});
      if (!result.least_diameter.empty()) {
        note.blank.push_back({std::string(part::kLeastDiameterLabel), result.least_diameter});
      }
      break;
    case part::BlankKind::kDieForging:
      if (!part.blank.mass.empty()) {
        note.blank.push_back({std::string(part::kDrawingMassLabel), part.blank.mass});
      }
      break;
    case part::BlankKind::kCasting:
    case part::BlankKind::kOther:
      note.blank.push_back({std::string(part::kBlankMassLabel), part.blank.mass});
      break;
  }
  note.masses = {{std::string(part::kBlankMassResultLabel), result.mass_working},
                 {std::string(part::kUtilisationLabel), result.utilisation_working}};
  const std::vector<std::vector<std::string>> lines = part::SummaryLines(result);
  bool linked = false;
  for (const part::SurfaceResult& s : result.surfaces) linked = linked || s.summary.link;
  const std::size_t columns = linked ? 8 : 6;
  for (std::size_t c = 0; c < columns; ++c) {
    note.summary_titles.push_back(std::string(part::kSummaryTitles[c]));
  }
  for (std::size_t l = 2; l < lines.size(); ++l) {
    std::vector<std::string> line = lines[l];
    line.resize(columns);
    note.summary.push_back(std::move(line));
  }
  for (const part::SurfaceResult& s : result.surfaces) {
    if (!s.summary.link) continue;
    const part::LinkSummary& link = *s.summary.link;
    note.comparisons.push_back({s.summary.designation, link.dimension, link.drawing,
                                link.allowances, link.limit_size + " (" + link.limit_working + ")",
                                s.summary.calculated_size,
                                link.covers ? "покрывает" : "не покрывает"});
  }
  for (const part::Finding& finding : result.findings) note.findings.push_back(finding.text);
  for (std::size_t i = 0; i < result.surfaces.size(); ++i) {
    const part::Surface& surface = part.surfaces[i];
    const document::Document shown{surface.document.input, result.surfaces[i].outcome.Shown()};
    const std::string heading = part::SurfaceLabel(surface.designation, static_cast<int>(i));
    for (const std::string& finding : document::Findings(shown.input, *shown.result)) {
      note.findings.push_back(heading + ": " + finding);
    }
    PartSurfaceNote& page = note.surfaces.emplace_back();
    page.heading = heading;
    page.note = MakeNote(shown, date, name);
    AddLegend(note.legend, page.note.working.legend);
  }
  if (result.forging) {
    note.forging = MakeGostNote(part.blank.forging.input, *result.forging, date, name);
    AddLegend(note.legend, note.forging->legend);
  }
  return note;
}

std::string PartCsvText(const part::PartResult& result, char decimal_separator) {
  const char separator = CsvFieldSeparator(decimal_separator);
  // The first field is a name (a label, a title, a surface's designation): a text whatever it
  // reads as.
  const auto add = [&](std::string& text, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) text += separator;
      text += CsvField(cells[c], separator, decimal_separator,
                       c == 0 ? CsvCell::kName : CsvCell::kValue);
    }
    text += kLineEnd;
  };
  const std::vector<std::vector<std::string>> lines = part::SummaryLines(result);
  std::string text(kCsvByteOrderMark);
  add(text, lines[0]);
  add(text, lines[1]);
  text += kLineEnd;
  add(text, std::vector<std::string>(part::kSummaryTitles.begin(), part::kSummaryTitles.end()));
  for (std::size_t l = 2; l < lines.size(); ++l) {
    std::vector<std::string> line = lines[l];
    line.resize(part::kSummaryTitles.size());
    add(text, line);
  }
  return text;
}

}  // namespace report
