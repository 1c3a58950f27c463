#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/compute.h"
#include "gost7505/gost7505_calculation.h"
#include "part/part.h"
#include "part/part_error.h"

// The part calculated: every surface's document afresh, the die forging's, and from their
// results the summary, the blank's mass, КИМ and the findings. No Qt.
namespace part {

inline constexpr std::string_view kBlankMassResultLabel = "Масса заготовки, кг";
inline constexpr std::string_view kUtilisationLabel = "КИМ";
inline constexpr std::string_view kLinkLabel = "Размер поковки";
// A bar's least diameter: the largest calculated blank size of its outer surfaces.
inline constexpr std::string_view kLeastDiameterLabel = "Наименьший диаметр проката, мм";

// The titles of the summary's columns: the lines of SummaryLines after the first two, the last
// two only with a link.
inline constexpr std::array<std::string_view, 8> kSummaryTitles = {
    "Поверхность",   "Размер детали, мм", "Допуск, мкм",        "Размер заготовки, мм",
    "Σ2z(max), мкм", "Σ2z(min), мкм",     "Размер поковки, мм", "На чертеже поковки"};

// A surface machined from a dimension of the die forging, beside its analytic blank.
struct LinkSummary {
  std::string dimension;      // the forging dimension's name
  std::string accepted_size;  // the forging's accepted size, "62"
  std::string drawing;        // as its drawing writes it, "62 +0,6 −0,3"
  std::string allowances;     // per side, "1,0 / 1,0" ("-" for a face not machined)
  std::string limit_size;     // on the side of less material, "61,7"
  std::string limit_working;  // "62 − 0,3"
  bool covers = true;         // the limit size covers the analytic blank's calculated size
};

// A surface's line of the summary: texts as its own table shows them, with the part's separator.
struct SurfaceSummary {
  std::string designation;
  std::string route;  // the blank's row name and the steps', «Прокат → Точение…»
  std::string finished_size;    // the final row's accepted size
  std::string tolerance;        // the final row's tolerance, µm
  std::string blank_size;       // the blank row's accepted size
  std::string calculated_size;  // the blank row's calculated size (the analytic blank)
  std::string max_total;        // Σ2z(max)
  std::string min_total;        // Σ2z(min)
  bool hole = false;
  std::optional<LinkSummary> link;
};

// What a finding of the part is about; a batch answer names it by FindingKindWord.
enum class FindingKind {
  kForgingBelowAnalytic,  // a linked forging size does not cover the analytic blank
  kBarBelowAnalytic,      // the bar's d is below the largest calculated blank size
  kBlankLighterThanPart,  // КИМ above 1
};
// "forging-below-analytic", "bar-below-analytic", "blank-lighter-than-part".
std::string_view FindingKindWord(FindingKind kind);

struct Finding {
  FindingKind kind;
  int surface;  // from 0; −1 for the part as a whole
  std::string text;

  bool operator==(const Finding&) const = default;
};

struct SurfaceResult {
  document::Outcome outcome;  // completed
  SurfaceSummary summary;
};

struct PartResult {
  std::string blank_mass;                   // kg, 3 decimals
  std::string utilisation;                  // КИМ, 3 decimals
  std::string mass_working;                 // «m = π·d²/4·L·ρ = … = 3,917 кг»
  std::string utilisation_working;          // «КИМ = m_д / m_з = 2,1 / 3,917 = 0,536»
  std::optional<gost7505::Result> forging;  // with a die forging
  std::string least_diameter;               // with a bar and an outer surface; else empty
  std::vector<SurfaceResult> surfaces;
  std::vector<Finding> findings;
};

// A surface's line of the summary from its own document calculated afresh, with the separator
// `separator`, without its link: what the surface shows before the part as a whole can be
// calculated. None when its calculation stops.
std::optional<SurfaceSummary> SummarizeSurface(const Surface& surface, char separator);

// The outer surface whose analytic blank is the widest, from 0, among `summaries` (a null one is
// passed over): its calculated blank size is the least bar diameter to take. None without one.
std::optional<std::size_t> WidestOuterSurface(std::span<const SurfaceSummary* const> summaries,
                                              char separator);

// Calculates the part. Throws Error: a field that is no positive number (the part's mass, the
// bar's d and L, a typed mass), the die forging refused by its tables (its message after the
// blank's name), a surface whose calculation stops (its error box text after the surface's
// name), a link without a die forging or to a name the forging lacks.
PartResult Calculate(const Part& part);

// The summary as lines of cells, as `varelon-calc part --tsv` prints it first: the blank's mass
// and КИМ under their labels, then a line a surface: its designation, finished size, tolerance,
// the blank's accepted size, Σ2z(max) and Σ2z(min), and with a link the forging's accepted size
// and its drawing text.
std::vector<std::vector<std::string>> SummaryLines(const PartResult& result);

// Whether the surface's calculation is of a hole (the refined method of a forging or casting).
bool IsHole(const document::KindInput& input);

// A number text of a document written with `separator` instead of its own.
std::string WithSeparator(std::string_view text, char from, char to);

}  // namespace part
