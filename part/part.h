#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/gost_document.h"
#include "route/number_text.h"

// The whole part: its fields, its blank, and its machined surfaces, each a whole calculation
// document. The part computes nothing of its own but the blank's mass and the material
// utilisation (КИМ); everything else comes from its documents' results (part_calculation.h).
namespace part {

// The captions of the part's fields, as the window, the note and the messages name them.
inline constexpr std::string_view kNameLabel = "Наименование";
inline constexpr std::string_view kDesignationLabel = "Обозначение";
inline constexpr std::string_view kMaterialLabel = "Материал";
inline constexpr std::string_view kPartMassLabel = "Масса детали, кг";
inline constexpr std::string_view kDeveloperLabel = "Разработал";
inline constexpr std::string_view kCheckerLabel = "Проверил";
inline constexpr std::string_view kOrganizationLabel = "Организация";
// The caption of a surface's designation.
inline constexpr std::string_view kSurfaceDesignationLabel = "Обозначение";

struct Fields {
  std::string name;
  std::string designation;
  std::string material;
  std::string mass;  // kg, read with the part's separator
  std::string developer;
  std::string checker;
  std::string organization;

  bool operator==(const Fields&) const = default;
};

enum class BlankKind { kBar, kDieForging, kCasting, kOther };
inline constexpr std::array<std::string_view, 4> kBlankKindNames = {
    "Прокат (круг)", "Штамповка по ГОСТ 7505-89", "Отливка", "Другая"};

inline constexpr std::string_view kDiameterLabel = "Диаметр d, мм";
inline constexpr std::string_view kLengthLabel = "Длина L, мм";
// The mass typed for a casting or another blank, and for a die forging the mass from its
// drawing, which replaces the calculated one.
inline constexpr std::string_view kBlankMassLabel = "Масса заготовки, кг";
inline constexpr std::string_view kDrawingMassLabel = "Масса поковки по чертежу, кг";

struct Blank {
  BlankKind kind = BlankKind::kBar;
  std::string diameter;  // a bar's d, mm
  std::string length;    // a bar's L, mm
  // A die forging's whole document, as its window holds it.
  document::GostDocument forging;
  // A casting's or other blank's mass; a die forging's from its drawing, or empty for the
  // forging's calculated mass. kg, read with the part's separator.
  std::string mass;
};

bool operator==(const Blank& a, const Blank& b);

struct Surface {
  std::string designation;  // «Ø50h7», «Ø42H7 отв.»
  document::Document document;
  // The name of the die forging's dimension the surface is machined from; empty for none.
  std::string link;

  bool operator==(const Surface&) const = default;
};

// The most surfaces a part holds: the window adds no more, and varelon-calc and the document's
// reader and writer refuse more (part_document.h holds its reader's bounds above what a part of
// that many surfaces writes).
inline constexpr std::size_t kMaxSurfaces = 100;

struct Part {
  Fields fields;
  Blank blank;
  std::vector<Surface> surfaces;  // in order; a complete part has 1 to kMaxSurfaces
  route::NumberFormat format;     // the separator of the part's own numbers

  bool operator==(const Part& other) const {
    return fields == other.fields && blank == other.blank && surfaces == other.surfaces &&
           format.decimal_separator == other.format.decimal_separator;
  }
};

}  // namespace part
