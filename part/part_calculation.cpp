#include "part/part_calculation.h"

#include <algorithm>

#include "gost7505/decimal_text.h"
#include "part/part_mass.h"
#include "route/decimal_form.h"
#include "route/route_steps.h"
#include "route/visible_text.h"

namespace part {
namespace {

using gost7505::Micros;

std::string Kilograms(std::string_view text) { return std::string(text) + " кг"; }
std::string Millimetres(std::string_view text) { return std::string(text) + " мм"; }

// A step's text with each run of blanks made one, as prose writes it.
std::string OneBlank(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct BlankWeight {
  ExactMass mass;
  std::string working;
  // The mass КИМ's working divides by: its exact text where the 3 decimals round it and it has
  // one (a typed mass, G); empty for the 3 decimals.
  std::string exact = {};
};

// A typed mass's text where its 3 decimals round it.
std::string Rounded(gost7505::Micros mass, const std::string& typed) {
  return mass % 1000 != 0 ? typed : std::string();
}

BlankWeight BlankMass(const Part& part, Micros diameter, Micros length,
                      std::optional<gost7505::Result>& forging) {
  const char sep = part.format.decimal_separator;
  const auto three = [&](const ExactMass& mass) {
    return ThreeDecimals(mass, sep, Field::kBlankMass, kBlankMassLabel);
  };
  const std::string density = std::string("7") + sep + "85·10⁻⁶";
  switch (part.blank.kind) {
    case BlankKind::kBar: {
      const ExactMass mass = BarMass(diameter, length);
      return {mass, "m = π·d²/4·L·ρ = π·" + part.blank.diameter + "²/4·" + part.blank.length + "·" +
                        density + " = " + Kilograms(three(mass))};
    }
    case BlankKind::kDieForging: {
      if (!part.blank.mass.empty()) {
        const Micros typed =
            ReadPositive(part.blank.mass, sep, Field::kBlankMass, kDrawingMassLabel);
        const ExactMass mass = TypedMass(typed);
        return {mass, "m = " + Kilograms(three(mass)) + " (" + std::string(kDrawingMassLabel) + ")",
                Rounded(typed, part.blank.mass)};
      }
      const ExactMass mass = ForgingMass(forging->forging_mass);
      const std::string shown = three(mass);
      // G has up to 12 decimals; with more than 3 the working says what was rounded.
      constexpr __int128 kPerThousandth = static_cast<__int128>(gost7505::kOne) * 1000;
      const bool rounded = forging->forging_mass % kPerThousandth != 0;
      const std::string exact = rounded ? gost7505::ForgingMassText(*forging, sep) : std::string();
      return {mass, "m = G = " + (rounded ? exact + " ≈ " : "") + Kilograms(shown), exact};
    }
    case BlankKind::kCasting:
    case BlankKind::kOther:
      break;
  }
  const Micros typed = ReadPositive(part.blank.mass, sep, Field::kBlankMass, kBlankMassLabel);
  const ExactMass mass = TypedMass(typed);
  return {mass, "m = " + Kilograms(three(mass)), Rounded(typed, part.blank.mass)};
}

SurfaceSummary Summarize(const Surface& surface, const document::ShownResult& shown, char to) {
  const char from = document::PartOf(surface.document.input).format.decimal_separator;
  const auto cell = [&](int column, int row) {
    return WithSeparator(
        shown.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], from, to);
  };
  SurfaceSummary s;
  s.designation = surface.designation;
  const int final_row = shown.FinalRow();
  s.route = OneBlank(shown.rows[route::kStockRow][route::kName]);
  for (int r = route::kFirstStepRow; r <= final_row; ++r) {
    s.route += " → " + OneBlank(shown.rows[static_cast<std::size_t>(r)][route::kName]);
  }
  s.finished_size = cell(route::kAcceptedSize, final_row);
  s.tolerance = cell(route::kTolerance, final_row);
  s.blank_size = cell(route::kAcceptedSize, route::kStockRow);
  s.calculated_size = cell(route::kCalculatedSize, route::kStockRow);
  s.max_total = WithSeparator(shown.totals.max_allowance, from, to);
  s.min_total = WithSeparator(shown.totals.min_allowance, from, to);
  s.hole = IsHole(surface.document.input);
  return s;
}

// The exact value of a size text the calculation wrote; none for a text that is no number.
std::optional<route::DecimalForm> SizeValue(std::string_view text, char separator) {
  const route::NumberFormat format{separator};
  try {
    route::ParseNumber(text, format);
  } catch (const route::CalcError&) {
    return std::nullopt;
  }
  return route::DecimalFormOf(text, format);
}

Micros Deviation(const std::string& text, char sep) {
  return gost7505::ReadMicros(text, sep).value;  // the forging's own text: always a number
}

void Link(const Part& part, int index, const gost7505::Result& forging, SurfaceSummary& summary,
          std::vector<Finding>& findings) {
  const Surface& surface = part.surfaces[static_cast<std::size_t>(index)];
  const char sep = part.format.decimal_separator;
  const auto& dimensions = part.blank.forging.input.dimensions;
  const auto it =
      std::find_if(dimensions.begin(), dimensions.end(),
                   [&](const gost7505::Dimension& d) { return d.name == surface.link; });
  const std::string label = SurfaceLabel(surface.designation, index);
  if (it == dimensions.end()) {
    throw Error(label + ", поле «" + std::string(kLinkLabel) + "»: в поковке нет размера «" +
                    route::Visible(surface.link, 40) + "»",
                Field::kLink, index);
  }
  // A name the forging gives more than one dimension links to none of them in particular.
  if (std::find_if(it + 1, dimensions.end(), [&](const gost7505::Dimension& d) {
        return d.name == surface.link;
      }) != dimensions.end()) {
    throw Error(label + ", поле «" + std::string(kLinkLabel) + "»: в поковке несколько размеров «" +
                    route::Visible(surface.link, 40) + "», а ссылка называет один",
                Field::kLink, index);
  }
  const auto d = static_cast<std::size_t>(it - dimensions.begin());
  const gost7505::DimensionResult& dim = forging.dimensions[d];
  const gost7505::Kind kind = it->kind;
  const bool inner = kind == gost7505::Kind::kInner;
  // The side of less material is the surface's: a hole's forging size is a hole's.
  if (inner != summary.hole) {
    throw Error(label + ", поле «" + std::string(kLinkLabel) + "»: " +
                    (summary.hole ? "отверстие связывают только с внутренним размером поковки"
                                  : "наружную поверхность связывают с наружным размером поковки "
                                    "или толщиной") +
                    ", а «" + route::Visible(surface.link, 40) + "» — " +
                    std::string(gost7505::kKindNames[static_cast<std::size_t>(kind)]),
                Field::kLink, index);
  }
  LinkSummary link;
  link.dimension = it->name;
  link.accepted_size = gost7505::SizeText(dim.accepted_size, sep);
  link.drawing = gost7505::DrawingText(dim, kind, sep);
  link.allowances = gost7505::AllowanceText(dim.faces[0], sep) + " / " +
                    gost7505::AllowanceText(dim.faces[1], sep);
  // The side of less material: an outer size's lower limit, a hole's upper one.
  const std::string deviation_text =
      inner ? gost7505::UpperText(dim, kind, sep) : gost7505::LowerText(dim, kind, sep);
  const Micros deviation = Deviation(deviation_text, sep);
  const Micros limit = dim.accepted_size + deviation;
  link.limit_size = gost7505::SizeText(limit, sep);
  link.limit_working = link.accepted_size + (deviation < 0 ? " − " : " + ") +
                       gost7505::SizeText(deviation < 0 ? -deviation : deviation, sep);
  const std::optional<route::DecimalForm> analytic = SizeValue(summary.calculated_size, sep);
  if (analytic) {
    const int order =
        route::Compare(route::ScaledDecimalForm(limit, gost7505::kMicroDecimals), *analytic);
    link.covers = inner ? order <= 0 : order >= 0;
  }
  if (!link.covers) {
    const std::string side =
        inner ? "наибольший размер отверстия поковки «" : "наименьший размер поковки «";
    findings.push_back({FindingKind::kForgingBelowAnalytic, index,
                        label + ": " + side + link.dimension + "» " + Millimetres(link.limit_size) +
                            " (" + link.limit_working + ") " + (inner ? "больше" : "меньше") +
                            " расчётного размера заготовки " +
                            Millimetres(summary.calculated_size) +
                            ": поковка не покрывает расчётный минимальный припуск."});
  }
  summary.link = std::move(link);
}

// A designation heads its surface's line in the summary, the TSV and every file written: one line
// of UTF-8.
void CheckDesignation(const std::string& designation, int index) {
  const auto refuse = [&](const char* why) {
    throw Error(SurfaceLabel(designation, index) + ", поле «" +
                    std::string(kSurfaceDesignationLabel) + "»: " + why,
                Field::kDesignation, index);
  };
  if (!route::IsUtf8(designation)) refuse("обозначение не в кодировке UTF-8");
  if (route::HoldsControlCharacter(designation)) {
    refuse(
        "обозначение содержит управляющий символ (табуляцию, перевод строки или другой), а оно "
        "пишется в одну строку");
  }
}

}  // namespace

std::string_view FindingKindWord(FindingKind kind) {
  switch (kind) {
    case FindingKind::kForgingBelowAnalytic:
      return "forging-below-analytic";
    case FindingKind::kBarBelowAnalytic:
      return "bar-below-analytic";
    case FindingKind::kBlankLighterThanPart:
      break;
  }
  return "blank-lighter-than-part";
}

bool IsHole(const document::KindInput& input) {
  const route::Refined& refined = document::PartOf(input).refined;
  return refined.on && refined.surface == route::Surface::kHole &&
         !std::holds_alternative<rolled::Input>(input);
}

std::string WithSeparator(std::string_view text, char from, char to) {
  std::string out(text);
  if (from != to) std::replace(out.begin(), out.end(), from, to);
  return out;
}

std::optional<SurfaceSummary> SummarizeSurface(const Surface& surface, char separator) {
  const document::Outcome outcome = document::Compute(surface.document);
  if (!outcome.Completed()) return std::nullopt;
  return Summarize(surface, outcome.Shown(), separator);
}

std::optional<std::size_t> WidestOuterSurface(std::span<const SurfaceSummary* const> summaries,
                                              char separator) {
  std::optional<std::size_t> widest;
  std::optional<route::DecimalForm> least;
  for (std::size_t i = 0; i < summaries.size(); ++i) {
    if (summaries[i] == nullptr || summaries[i]->hole) continue;
    const std::optional<route::DecimalForm> size =
        SizeValue(summaries[i]->calculated_size, separator);
    if (size && (!least || route::Compare(*size, *least) > 0)) {
      least = size;
      widest = i;
    }
  }
  return widest;
}

PartResult Calculate(const Part& part) {
  const char sep = part.format.decimal_separator;
  PartResult result;
  const Micros part_mass = ReadPositive(part.fields.mass, sep, Field::kPartMass, kPartMassLabel);
  Micros diameter = 0;
  Micros length = 0;
  if (part.blank.kind == BlankKind::kBar) {
    diameter = ReadPositive(part.blank.diameter, sep, Field::kDiameter, kDiameterLabel);
    length = ReadPositive(part.blank.length, sep, Field::kLength, kLengthLabel);
  }
  if (part.blank.kind == BlankKind::kDieForging) {
    try {
      result.forging = gost7505::Calculate(part.blank.forging.input);
    } catch (const gost7505::Error& e) {
      throw Error("Заготовка «" + std::string(kBlankKindNames[1]) + "»: " + e.what(),
                  Field::kForging, -1, e.closes_hole());
    }
  }
  const BlankWeight blank = BlankMass(part, diameter, length, result.forging);
  result.blank_mass = ThreeDecimals(blank.mass, sep, Field::kBlankMass, kBlankMassLabel);
  result.mass_working = blank.working;
  const gost7505::PiRatio utilisation = Utilisation(part_mass, blank.mass);
  result.utilisation = ThreeDecimals(utilisation, sep, Field::kPartMass, kPartMassLabel);
  // КИМ comes from the exact mass: its working divides by it where the 3 decimals round it.
  result.utilisation_working = "КИМ = m_д / m_з = " + part.fields.mass + " / " +
                               (blank.exact.empty() ? result.blank_mass : blank.exact) + " = " +
                               result.utilisation;

  for (std::size_t i = 0; i < part.surfaces.size(); ++i) {
    const Surface& surface = part.surfaces[i];
    const int index = static_cast<int>(i);
    CheckDesignation(surface.designation, index);
    SurfaceResult& s = result.surfaces.emplace_back();
    s.outcome = document::Compute(surface.document);
    if (s.outcome.error) {
      throw Error(SurfaceLabel(surface.designation, index) + ": " + *s.outcome.error,
                  Field::kSurface, index, true);
    }
    s.summary = Summarize(surface, s.outcome.Shown(), sep);
    if (!surface.link.empty()) {
      if (!result.forging) {
        throw Error(SurfaceLabel(surface.designation, index) + ", поле «" +
                        std::string(kLinkLabel) + "»: размер поковки задают только у заготовки «" +
                        std::string(kBlankKindNames[1]) + "»",
                    Field::kLink, index);
      }
      Link(part, index, *result.forging, s.summary, result.findings);
    }
  }
  std::vector<const SurfaceSummary*> summaries;
  for (const SurfaceResult& s : result.surfaces) summaries.push_back(&s.summary);
  const std::optional<std::size_t> widest =
      part.blank.kind == BlankKind::kBar ? WidestOuterSurface(summaries, sep) : std::nullopt;
  if (widest) result.least_diameter = summaries[*widest]->calculated_size;
  const std::optional<route::DecimalForm> least =
      widest ? SizeValue(result.least_diameter, sep) : std::nullopt;
  if (least &&
      route::Compare(route::ScaledDecimalForm(diameter, gost7505::kMicroDecimals), *least) < 0) {
    const int least_surface = static_cast<int>(*widest);
    const Surface& surface = part.surfaces[*widest];
    result.findings.push_back({FindingKind::kBarBelowAnalytic, least_surface,
                               "Диаметр проката " + Millimetres(part.blank.diameter) +
                                   " меньше наибольшего расчётного размера заготовки " +
                                   Millimetres(result.least_diameter) + " (" +
                                   SurfaceLabel(surface.designation, least_surface) +
                                   "): пруток не покрывает расчётный минимальный припуск."});
  }
  if (AboveOne(utilisation)) {
    result.findings.push_back({FindingKind::kBlankLighterThanPart, -1,
                               "Масса заготовки " + Kilograms(result.blank_mass) +
                                   " меньше массы детали " + Kilograms(part.fields.mass) +
                                   ": КИМ " + result.utilisation + " больше единицы."});
  }
  return result;
}

std::vector<std::vector<std::string>> SummaryLines(const PartResult& result) {
  std::vector<std::vector<std::string>> lines = {
      {std::string(kBlankMassResultLabel), result.blank_mass},
      {std::string(kUtilisationLabel), result.utilisation}};
  for (const SurfaceResult& surface : result.surfaces) {
    const SurfaceSummary& s = surface.summary;
    std::vector<std::string>& line = lines.emplace_back(std::vector<std::string>{
        s.designation, s.finished_size, s.tolerance, s.blank_size, s.max_total, s.min_total});
    if (s.link) {
      line.push_back(s.link->accepted_size);
      line.push_back(s.link->drawing);
    }
  }
  return lines;
}

}  // namespace part
