#include "gost7505/gost7505_calculation.h"

#include <algorithm>

#include "gost7505/gost7505_tables.h"
#include "route/visible_text.h"

namespace gost7505 {
namespace {

// "Размер «Ø60»", or "Размер № 2" for a dimension without a name.
std::string DimensionLabel(const Input& in, int dimension) {
  const std::string& name = in.dimensions[static_cast<std::size_t>(dimension)].name;
  if (name.empty()) return "Размер № " + std::to_string(dimension + 1);
  return "Размер «" + route::Visible(name, 40) + "»";
}

[[noreturn]] void Refuse(const Input& in, Field field, int dimension, const std::string& reason,
                         bool closes_hole = false) {
  std::string message = dimension < 0 ? "Поле" : DimensionLabel(in, dimension) + ", поле";
  message += " «";
  message += FieldCaption(field);
  message += "»: ";
  message += reason;
  throw Error(message, field, dimension, closes_hole);
}

// The text of a field read in millionths; `what` goes before the reason (e.g. "D: ").
Micros ReadField(const Input& in, std::string_view text, Field field, int dimension,
                 const std::string& what = "") {
  const ReadNumber read = ReadMicros(text, in.format.decimal_separator);
  if (read.failure == ReadFailure::kNone) return read.value;
  Refuse(in, field, dimension, what + ReadFailureReason(text, read.failure));
}

Micros ReadPositive(const Input& in, std::string_view text, Field field, int dimension,
                    const std::string& what = "") {
  const Micros value = ReadField(in, text, field, dimension, what);
  if (value <= 0) Refuse(in, field, dimension, what + "значение должно быть больше нуля");
  return value;
}

std::string Millimetres(const Input& in, Micros value) {
  return FormatMicros(value, 0, in.format.decimal_separator) + " мм";
}

// The position (from 1) of the first bound `value` does not exceed; bounds.size() + 1 beyond.
template <std::size_t N>
int ColumnOf(__int128 value, const std::array<Printed, N>& bounds, __int128 unit_per_tenth) {
  for (std::size_t i = 0; i < N; ++i) {
    if (value <= bounds[i].tenths * unit_per_tenth) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(N) + 1;
}

constexpr Micros kPerTenth = FromTenths(1);

// A column of the table `table` (3 or 8) for a size of the dimension; refused when the index has
// none there.
void CheckCell(const Input& in, Field field, int dimension, int index, int column, int table,
               const std::string& why = "") {
  if (column <= LastColumn(index)) return;
  Refuse(in, field, dimension,
         why + "для исходного индекса " + std::to_string(index) + " в столбце " +
             std::to_string(column) + " таблицы " + std::to_string(table) +
             " ГОСТ 7505-89 значения нет: стандарт его не даёт");
}

template <std::size_t N>
int Choose(const Input& in, int choice, const std::array<int, N>& shifts, Field field) {
  if (choice < 0 || choice >= static_cast<int>(N)) {
    Refuse(in, field, -1, "нет варианта с номером " + std::to_string(choice + 1));
  }
  return shifts[static_cast<std::size_t>(choice)];
}

int ComplexityOf(const Input& in, Result& result) {
  if (!in.envelope) {
    Choose(in, in.complexity, kComplexityShifts, Field::kComplexity);
    return in.complexity;
  }
  const Envelope& envelope = *in.envelope;
  MassRatio ratio;
  ratio.mass = result.forging_mass;
  ratio.figure = envelope.figure;
  constexpr std::array<std::string_view, 2> kCylinderSizes = {"D", "L"};
  constexpr std::array<std::string_view, 3> kBoxSizes = {"B", "H", "L"};
  const std::size_t count = envelope.figure == Figure::kCylinder ? 2 : 3;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view letter =
        envelope.figure == Figure::kCylinder ? kCylinderSizes[i] : kBoxSizes[i];
    ratio.sizes[i] =
        ReadPositive(in, envelope.sizes[i], Field::kEnvelope, -1, std::string(letter) + ": ");
  }
  // The figure encloses the part: one lighter than the forging is not the part's.
  if (CompareRatio(ratio, 1, 1) > 0) {
    Refuse(in, Field::kEnvelope, -1,
           "масса фигуры меньше расчётной массы поковки " +
               ForgingMassText(result, in.format.decimal_separator) +
               " кг: размеры фигуры должны быть габаритами детали");
  }
  result.ratio_hundredths = RatioHundredths(ratio, 100);
  EnvelopeResult figure;
  for (std::size_t i = 0; i < count; ++i) {
    figure.sizes[i] = static_cast<__int128>(ratio.sizes[i]) * 105;
  }
  figure.mass = FigureMass(ratio);
  result.envelope = figure;
  if (CompareRatio(ratio, 63, 100) > 0) return 0;
  if (CompareRatio(ratio, 32, 100) > 0) return 1;
  if (CompareRatio(ratio, 16, 100) > 0) return 2;
  return 3;
}

// The table 3 series of a face's roughness in millionths of a µm.
int SeriesOf(Micros ra) {
  constexpr Micros kPerHundredth = kOne / 100;
  if (ra > kRoughSeriesAboveHundredths * kPerHundredth) return 1;
  if (ra > kFineSeriesUpToHundredths * kPerHundredth) return 2;
  return 3;
}

bool IsNotMachined(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text == kNotMachined || text == "-";
}

// The nearest multiple of 0,5 mm; a tie up, or down when `down`.
Micros RoundToHalf(Micros size, bool down) {
  constexpr Micros kHalf = kOne / 2;
  const Micros below = size / kHalf * kHalf;
  const Micros rest = size - below;
  if (2 * rest > kHalf || (2 * rest == kHalf && !down)) return below + kHalf;
  return below;
}

std::string SignedTenths(int tenths, int decimals, char sep, std::string_view minus) {
  const std::string digits = FormatScaled(tenths < 0 ? -tenths : tenths, 1, decimals, sep);
  return (tenths < 0 ? std::string(minus) : std::string("+")) + digits;
}

}  // namespace

std::string_view FieldCaption(Field field) {
  switch (field) {
    case Field::kMass:
      return "Масса детали, кг";
    case Field::kKr:
      return "Коэффициент Kр";
    case Field::kSteelGroup:
      return "Группа стали";
    case Field::kComplexity:
      return kComplexityLabel;
    case Field::kEnvelope:
      return "Описывающая фигура";
    case Field::kClass:
      return "Класс точности";
    case Field::kDimensions:
      return "Размеры";
    case Field::kName:
      return "Обозначение";
    case Field::kKind:
      return "Вид размера";
    case Field::kSize:
      return "Размер детали, мм";
    case Field::kRa1:
      return "Ra поверхности 1, мкм";
    case Field::kRa2:
      return "Ra поверхности 2, мкм";
    case Field::kExtra:
      return "Дополнительный припуск, мм";
  }
  return "";
}

Result Calculate(const Input& in) {
  Result result;
  const char sep = in.format.decimal_separator;

  // 1. The forging's mass G = mass × K_р, in millionths of millionths of a kg.
  const Micros mass = ReadPositive(in, in.mass, Field::kMass, -1);
  const Micros kr = ReadPositive(in, in.kr, Field::kKr, -1);
  result.forging_mass = static_cast<__int128>(mass) * kr;
  constexpr __int128 kPerTenthKg = static_cast<__int128>(kOne) * kOne / 10;
  if (result.forging_mass > kMassBounds.back().tenths * kPerTenthKg) {
    Refuse(in, Field::kMass, -1,
           "расчётная масса поковки " + ForgingMassText(result, sep) +
               " кг больше 250 кг: ГОСТ 7505-89 не распространяется на такие поковки");
  }

  // 2. and 3. The complexity and the starting index.
  const int steel = Choose(in, in.steel_group, kSteelShifts, Field::kSteelGroup);
  const int accuracy = Choose(in, in.accuracy_class, kClassShifts, Field::kClass);
  result.complexity = ComplexityOf(in, result);
  result.base = ColumnOf(result.forging_mass, kMassBounds, kPerTenthKg);
  result.index = result.base + steel +
                 kComplexityShifts[static_cast<std::size_t>(result.complexity)] + accuracy;

  if (in.dimensions.empty()) Refuse(in, Field::kDimensions, -1, "нет ни одного размера");
  if (in.dimensions.size() > kMaxDimensions) {
    Refuse(in, Field::kDimensions, -1,
           "размеров " + std::to_string(in.dimensions.size()) + ", а их может быть не больше " +
               std::to_string(kMaxDimensions));
  }
  const int count = static_cast<int>(in.dimensions.size());
  result.dimensions.resize(in.dimensions.size());

  // 4. Each dimension's fields, its column and the main allowance of each machined face.
  for (int d = 0; d < count; ++d) {
    const Dimension& dim = in.dimensions[static_cast<std::size_t>(d)];
    DimensionResult& out = result.dimensions[static_cast<std::size_t>(d)];
    // The name heads its line in every table, TSV and note.
    if (!route::IsUtf8(dim.name)) Refuse(in, Field::kName, d, "обозначение не в кодировке UTF-8");
    if (route::HoldsControlCharacter(dim.name)) {
      Refuse(in, Field::kName, d,
             "обозначение содержит управляющий символ (табуляцию, перевод строки или другой), а "
             "оно пишется в одну строку");
    }
    const int kind = static_cast<int>(dim.kind);
    if (kind < 0 || kind >= static_cast<int>(kKindNames.size())) {
      Refuse(in, Field::kKind, d, "вид размера не из списка: наружный, внутренний, толщина");
    }
    out.part_size = ReadPositive(in, dim.size, Field::kSize, d);
    Micros extra = 0;
    if (!dim.extra.empty()) {
      extra = ReadField(in, dim.extra, Field::kExtra, d);
      if (extra < 0) Refuse(in, Field::kExtra, d, "припуск не может быть отрицательным");
    }
    for (std::size_t f = 0; f < 2; ++f) {
      if (IsNotMachined(dim.ra[f])) continue;
      const Micros ra = ReadPositive(in, dim.ra[f], f == 0 ? Field::kRa1 : Field::kRa2, d);
      out.faces[f].machined = true;
      out.faces[f].series = SeriesOf(ra);
      out.faces[f].extra = extra;
    }
    if (dim.kind == Kind::kThickness) {
      out.column = ColumnOf(out.part_size, kThicknessAllowanceBounds, kPerTenth);
    } else {
      out.column = ColumnOf(out.part_size, kSizeBounds, kPerTenth);
      if (out.column > static_cast<int>(kSizeBounds.size())) {
        Refuse(in, Field::kSize, d,
               "размер " + Millimetres(in, out.part_size) +
                   " больше 2500 мм: таблица 3 ГОСТ 7505-89 не содержит таких размеров");
      }
    }
    if (!out.faces[0].machined && !out.faces[1].machined) continue;
    CheckCell(in, Field::kSize, d, result.index, out.column, 3);
    out.position = result.index - 1 + out.column;
    for (FaceResult& face : out.faces) {
      if (!face.machined) continue;
      face.main = FromTenths(kAllowanceSeries[static_cast<std::size_t>(face.series - 1)]
                                             [static_cast<std::size_t>(out.position - 1)]
                                                 .tenths);
    }
  }

  // 5. The flatness allowance by the largest forging size with the main and extra allowances.
  int largest = 0;
  for (int d = 0; d < count; ++d) {
    const Dimension& dim = in.dimensions[static_cast<std::size_t>(d)];
    const DimensionResult& out = result.dimensions[static_cast<std::size_t>(d)];
    Micros sum = 0;
    for (const FaceResult& face : out.faces) sum += face.machined ? face.main + face.extra : 0;
    const Micros size = dim.kind == Kind::kInner ? out.part_size - sum : out.part_size + sum;
    if (d == 0 || size > result.largest_size) {
      result.largest_size = size;
      largest = d;
    }
  }
  result.flatness_row = ColumnOf(result.largest_size, kFlatnessBounds, kPerTenth);
  if (result.flatness_row > static_cast<int>(kFlatnessBounds.size())) {
    Refuse(in, Field::kSize, largest,
           "наибольший размер поковки " + Millimetres(in, result.largest_size) +
               " больше 2500 мм: таблица 5 ГОСТ 7505-89 не содержит таких размеров");
  }
  result.flatness = FromTenths(kFlatness[static_cast<std::size_t>(in.accuracy_class)]
                                        [static_cast<std::size_t>(result.flatness_row - 1)]
                                            .tenths);

  // 6. The forging sizes and the sizes accepted.
  for (int d = 0; d < count; ++d) {
    const Dimension& dim = in.dimensions[static_cast<std::size_t>(d)];
    DimensionResult& out = result.dimensions[static_cast<std::size_t>(d)];
    Micros sum = 0;
    for (FaceResult& face : out.faces) {
      if (!face.machined) continue;
      if (dim.kind == Kind::kThickness) face.flatness = result.flatness;
      face.total = face.main + face.extra + face.flatness;
      sum += face.total;
    }
    const bool inner = dim.kind == Kind::kInner;
    out.forging_size = inner ? out.part_size - sum : out.part_size + sum;
    if (inner && out.forging_size <= 0) {
      Refuse(in, Field::kSize, d,
             "размер поковки " + Millimetres(in, out.forging_size) +
                 " не больше нуля: отверстие в поковке не образуется",
             true);
    }
    out.accepted_size = in.round ? RoundToHalf(out.forging_size, inner) : out.forging_size;
    // Rounding can take a tiny size to 0 for every kind, not only a hole.
    if (out.accepted_size <= 0) {
      Refuse(in, Field::kSize, d,
             "принятый размер поковки " + Millimetres(in, out.accepted_size) +
                 (inner ? ": отверстие в поковке не образуется"
                        : ": размер меньше половины шага округления 0,5 мм"),
             inner);
    }
    if (dim.kind == Kind::kThickness) {
      result.largest_thickness = std::max(result.largest_thickness, out.forging_size);
    }
  }

  // 8. The tolerances: a thickness's column by the forging's largest thickness, another size's
  // by its own forging size.
  const int thickness_column =
      ColumnOf(result.largest_thickness, kThicknessToleranceBounds, kPerTenth);
  for (int d = 0; d < count; ++d) {
    const Dimension& dim = in.dimensions[static_cast<std::size_t>(d)];
    DimensionResult& out = result.dimensions[static_cast<std::size_t>(d)];
    if (dim.kind == Kind::kThickness) {
      out.tolerance_column = thickness_column;
      CheckCell(in, Field::kSize, d, result.index, out.tolerance_column, 8,
                "по наибольшей толщине поковки " + Millimetres(in, result.largest_thickness) + " ");
    } else {
      out.tolerance_column = ColumnOf(out.forging_size, kSizeBounds, kPerTenth);
      if (out.tolerance_column > static_cast<int>(kSizeBounds.size())) {
        Refuse(in, Field::kSize, d,
               "размер поковки " + Millimetres(in, out.forging_size) +
                   " больше 2500 мм: таблица 8 ГОСТ 7505-89 не содержит таких размеров");
      }
      CheckCell(in, Field::kSize, d, result.index, out.tolerance_column, 8);
    }
    out.tolerance_position = result.index - 1 + out.tolerance_column;
    const int tolerance = kTolerances[static_cast<std::size_t>(out.tolerance_position - 1)].tenths;
    out.tolerance_row =
        static_cast<int>(std::find_if(kDeviations.begin(), kDeviations.end(),
                                      [&](const auto& row) { return row[0].tenths == tolerance; }) -
                         kDeviations.begin());
  }
  return result;
}

std::string ForgingMassText(const Result& result, char sep) {
  return FormatScaled(result.forging_mass, 2 * kMicroDecimals, 0, sep);
}

std::string RatioText(const Result& result, char sep) {
  if (!result.ratio_hundredths) return "";
  return FormatScaled(static_cast<__int128>(*result.ratio_hundredths), 2, 2, sep);
}

std::string EnvelopeSizeText(const Result& result, std::size_t i, char sep) {
  if (!result.envelope) return "";
  // Millionths × 105 are hundred-millionths × 1,05.
  return FormatScaled(result.envelope->sizes.at(i), kMicroDecimals + 2, 0, sep);
}

std::string EnvelopeMassText(const Result& result, char sep) {
  if (!result.envelope) return "";
  const RoundedDecimal& mass = result.envelope->mass;
  return FormatScaled(mass.digits, mass.decimals, mass.decimals, sep);
}

std::string ComplexityText(int complexity) { return "С" + std::to_string(complexity + 1); }

std::string SizeText(Micros size, char sep) { return FormatMicros(size, 0, sep); }

std::string AllowanceText(const FaceResult& face, char sep) {
  return face.machined ? FormatMicros(face.total, 1, sep) : "-";
}

std::string ToleranceText(const DimensionResult& dim, char sep) {
  const Printed& tolerance = kDeviations[static_cast<std::size_t>(dim.tolerance_row)][0];
  return FormatScaled(tolerance.tenths, 1, tolerance.decimals, sep);
}

std::string UpperText(const DimensionResult& dim, Kind kind, char sep) {
  const auto& row = kDeviations[static_cast<std::size_t>(dim.tolerance_row)];
  const Printed& upper = kind == Kind::kInner ? row[2] : row[1];
  const int tenths = kind == Kind::kInner ? -upper.tenths : upper.tenths;
  return SignedTenths(tenths, upper.decimals, sep, "-");
}

std::string LowerText(const DimensionResult& dim, Kind kind, char sep, std::string_view minus) {
  const auto& row = kDeviations[static_cast<std::size_t>(dim.tolerance_row)];
  const Printed& lower = kind == Kind::kInner ? row[1] : row[2];
  const int tenths = kind == Kind::kInner ? -lower.tenths : lower.tenths;
  return SignedTenths(tenths, lower.decimals, sep, minus);
}

std::string DrawingText(const DimensionResult& dim, Kind kind, char sep) {
  return SizeText(dim.accepted_size, sep) + " " + UpperText(dim, kind, sep) + " " +
         LowerText(dim, kind, sep, "−");
}

std::vector<std::vector<std::string>> ResultLines(const Input& in, const Result& result) {
  const char sep = in.format.decimal_separator;
  std::vector<std::vector<std::string>> lines;
  lines.push_back({std::string(kForgingMassLabel), ForgingMassText(result, sep)});
  if (result.ratio_hundredths) {
    lines.push_back({std::string(kRatioLabel), RatioText(result, sep)});
  }
  lines.push_back({std::string(kComplexityLabel), ComplexityText(result.complexity)});
  lines.push_back({std::string(kIndexLabel), std::to_string(result.index)});
  lines.push_back({std::string(kFlatnessLabel), FormatMicros(result.flatness, 1, sep)});
  for (std::size_t d = 0; d < result.dimensions.size(); ++d) {
    const DimensionResult& dim = result.dimensions[d];
    const Kind kind = in.dimensions[d].kind;
    lines.push_back({in.dimensions[d].name, AllowanceText(dim.faces[0], sep),
                     AllowanceText(dim.faces[1], sep), SizeText(dim.forging_size, sep),
                     SizeText(dim.accepted_size, sep), ToleranceText(dim, sep),
                     UpperText(dim, kind, sep), LowerText(dim, kind, sep)});
  }
  return lines;
}

}  // namespace gost7505
