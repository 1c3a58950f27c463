#pragma once

// A die forging by the tables of GOST 7505-89: the forging's mass, its complexity, the starting
// index, and for each dimension of the part the allowances of its faces, the forging's size, the
// size accepted, the tolerance and its deviations. Everything is exact decimal arithmetic
// (decimal_text.h).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gost7505/decimal_text.h"
#include "gost7505/mass_ratio.h"
#include "route/number_text.h"

namespace gost7505 {

// «наружный» (an outer diameter, length or width), «внутренний» (a hole or a slot), «толщина»
// (a thickness or height across the die's parting plane).
enum class Kind { kOuter, kInner, kThickness };
inline constexpr std::array<std::string_view, 3> kKindNames = {"наружный", "внутренний", "толщина"};

// The text of a face that is not machined; "-" is read the same way, and either with blanks
// around it.
inline constexpr std::string_view kNotMachined = "—";

// The most dimensions a forging is calculated with: far more than a forging drawing has, and few
// enough that its document, note and tables stay small.
inline constexpr std::size_t kMaxDimensions = 1000;

struct Dimension {
  std::string name;  // one line of UTF-8 text: no control character
  Kind kind = Kind::kOuter;
  std::string size;               // mm
  std::array<std::string, 2> ra;  // µm of each face, or kNotMachined
  std::string extra;              // mm added to each machined face; empty is 0
};

// The figure the complexity is found from, when it is not chosen.
struct Envelope {
  Figure figure = Figure::kCylinder;
  std::array<std::string, 3> sizes;  // D, L for a cylinder (the third unused); B, H, L for a box
};

struct Input {
  std::string mass;     // the part's, kg
  std::string kr;       // the coefficient K_р
  int steel_group = 0;  // М1…М3 as 0…2
  int complexity = 0;   // С1…С4 as 0…3, when there is no envelope
  std::optional<Envelope> envelope;
  int accuracy_class = 0;  // Т1…Т5 as 0…4
  bool round = false;      // to the nearest 0,5 mm
  std::vector<Dimension> dimensions;
  route::NumberFormat format;
};

// The labels of the lines above the dimensions (ResultLines): the forging's mass, the mass ratio
// (with an enclosing figure only), the complexity, the starting index and the flatness
// allowance. The window's captions of its result are the same texts.
inline constexpr std::string_view kForgingMassLabel = "Расчётная масса поковки, кг";
inline constexpr std::string_view kRatioLabel = "Отношение масс поковки и описывающей фигуры";
inline constexpr std::string_view kComplexityLabel = "Степень сложности";
inline constexpr std::string_view kIndexLabel = "Исходный индекс";
inline constexpr std::string_view kFlatnessLabel = "Дополнительный припуск на плоскостность, мм";

// The input an error is about.
enum class Field {
  kMass,
  kKr,
  kSteelGroup,
  kComplexity,
  kEnvelope,
  kClass,
  kDimensions,
  kName,
  kKind,
  kSize,
  kRa1,
  kRa2,
  kExtra,
};

// Each field's caption, as the messages name it.
std::string_view FieldCaption(Field field);

// Every refusal of the calculation: the message names the field, and the dimension (from 0 in
// the input's order; −1 for none) when it is about one. A text of the input that it quotes shows
// its control characters and bytes that are not UTF-8 as escapes (route::Visible), so the
// message is one line of UTF-8. A hole that its allowances close is a
// calculation error; every other one is an input the tables cannot take.
class Error : public route::CalcError {
 public:
  Error(const std::string& message, Field field, int dimension, bool closes_hole)
      : route::CalcError(message),
        field_(field),
        dimension_(dimension),
        closes_hole_(closes_hole) {}
  Field field() const { return field_; }
  int dimension() const { return dimension_; }
  bool closes_hole() const { return closes_hole_; }

 private:
  Field field_;
  int dimension_;
  bool closes_hole_;
};

struct FaceResult {
  bool machined = false;
  int series = 0;   // 1…3 of table 3, by Ra
  Micros main = 0;  // table 3
  Micros extra = 0;
  Micros flatness = 0;  // table 5, thicknesses only
  Micros total = 0;     // main + extra + flatness
};

struct DimensionResult {
  int column = 0;    // table 3's; 0 when no face is machined
  int position = 0;  // (index − 1) + column
  std::array<FaceResult, 2> faces;
  Micros part_size = 0;
  Micros forging_size = 0;
  Micros accepted_size = 0;
  int tolerance_column = 0;  // table 8's
  int tolerance_position = 0;
  int tolerance_row = 0;  // the row of kDeviations, from 0
};

// The enclosing figure the complexity was found from.
struct EnvelopeResult {
  // The part's overall sizes × 1,05 in 10⁻⁸ mm: D, L for a cylinder (the third 0); B, H, L.
  std::array<__int128, 3> sizes{};
  RoundedDecimal mass;  // G_ф in kg, to four significant digits
};

struct Result {
  __int128 forging_mass = 0;                      // G in millionths of millionths of a kg
  std::optional<std::uint64_t> ratio_hundredths;  // r rounded, with an envelope
  std::optional<EnvelopeResult> envelope;         // with an envelope
  int complexity = 0;                             // 0…3
  int base = 0;                                   // table 2's
  int index = 0;
  Micros largest_size = 0;  // with main and extra allowances only
  int flatness_row = 0;     // table 5's, from 1
  Micros flatness = 0;
  Micros largest_thickness = 0;  // the largest forging size of a thickness; 0 without one
  std::vector<DimensionResult> dimensions;
};

// Runs rules 1 to 8. Throws Error.
Result Calculate(const Input& in);

// The texts shown, with the separator `sep`.
std::string ForgingMassText(const Result& result, char sep);
std::string RatioText(const Result& result, char sep);  // "0,57"; empty without one
// With an envelope: the figure's size `i` ("105", "65,625") and its mass G_ф ("9,087", to four
// significant digits).
std::string EnvelopeSizeText(const Result& result, std::size_t i, char sep);
std::string EnvelopeMassText(const Result& result, char sep);
std::string ComplexityText(int complexity);                       // "С1"
std::string SizeText(Micros size, char sep);                      // "33,5", "62"
std::string AllowanceText(const FaceResult& face, char sep);      // "1,2"; "-" if not machined
std::string ToleranceText(const DimensionResult& dim, char sep);  // "0,9", "10"
// The deviations with their signs, an inner size's reversed: "+0,6", and the lower one with
// `minus` ("-0,3" or "−0,3").
std::string UpperText(const DimensionResult& dim, Kind kind, char sep);
std::string LowerText(const DimensionResult& dim, Kind kind, char sep,
                      std::string_view minus = "-");
// As a forging drawing writes the size: «62 +0,6 −0,3».
std::string DrawingText(const DimensionResult& dim, Kind kind, char sep);

// The result as lines of cells: first the label and value of the forging's mass, the ratio of
// the masses (with a figure only), the complexity, the starting index and the flatness
// allowance; then a line of kDimensionCells for each dimension, in input order: its name, both
// allowances, the forging size, the accepted size, the tolerance and the two deviations with
// their signs ("-" for minus).
inline constexpr std::size_t kDimensionCells = 8;
std::vector<std::vector<std::string>> ResultLines(const Input& in, const Result& result);

}  // namespace gost7505
