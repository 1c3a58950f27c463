#include "report/gost7505_note.h"

#include "gost7505/gost7505_tables.h"
#include "report/csv.h"

namespace report {
namespace {

using gost7505::FormatMicros;
using gost7505::FormatScaled;
using gost7505::Kind;
using gost7505::Micros;
using gost7505::Printed;

std::string Number(const Printed& printed, char sep) {
  return FormatScaled(printed.tenths, 1, printed.decimals, sep);
}

std::string Mm(Micros value, char sep) { return FormatMicros(value, 0, sep); }

template <class Names>
std::string Name(const Names& names, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "—";
  return std::string(names[static_cast<std::size_t>(index)]);
}

// Why a value `x` falls in column (or row) `column` of the bounds: "40 < x ≤ 100", "x ≤ 40",
// "x > 250".
template <std::size_t N>
std::string Between(const std::string& x, int column, const std::array<Printed, N>& bounds,
                    char sep) {
  const auto at = [&](int i) { return Number(bounds[static_cast<std::size_t>(i)], sep); };
  if (column <= 1) return x + " ≤ " + at(0);
  if (column > static_cast<int>(N)) return x + " > " + at(static_cast<int>(N) - 1);
  return at(column - 2) + " < " + x + " ≤ " + at(column - 1);
}

// "(6 − 1) + 2 = 7"
std::string Position(int index, int column) {
  return "(" + std::to_string(index) + " − 1) + " + std::to_string(column) + " = " +
         std::to_string(index - 1 + column);
}

std::string SeriesBounds(int series, char sep) {
  const std::string rough = FormatScaled(gost7505::kRoughSeriesAboveHundredths, 2, 0, sep);
  const std::string fine = FormatScaled(gost7505::kFineSeriesUpToHundredths, 2, 0, sep);
  if (series == 1) return "Ra > " + rough;
  if (series == 2) return fine + " < Ra ≤ " + rough;
  return "Ra ≤ " + fine;
}

std::string KindName(Kind kind) { return Name(gost7505::kKindNames, static_cast<int>(kind)); }

std::string DimensionName(const gost7505::Input& in, std::size_t d) {
  const std::string& name = in.dimensions[d].name;
  return name.empty() ? "№ " + std::to_string(d + 1) : "«" + name + "»";
}

std::vector<Field> Inputs(const gost7505::Input& in) {
  std::vector<Field> fields = {
      {std::string(gost7505::FieldCaption(gost7505::Field::kMass)), in.mass},
      {std::string(gost7505::FieldCaption(gost7505::Field::kKr)), in.kr},
      {std::string(gost7505::FieldCaption(gost7505::Field::kSteelGroup)),
       Name(kSteelGroupNames, in.steel_group)},
      {std::string(gost7505::FieldCaption(gost7505::Field::kClass)),
       Name(kClassNames, in.accuracy_class)},
  };
  if (in.envelope) {
    const gost7505::Envelope& e = *in.envelope;
    const bool cylinder = e.figure == gost7505::Figure::kCylinder;
    std::string sizes = e.sizes[0] + " × " + e.sizes[1];
    if (!cylinder) sizes += " × " + e.sizes[2];
    fields.push_back({std::string(gost7505::FieldCaption(gost7505::Field::kEnvelope)),
                      Name(kFigureNames, static_cast<int>(e.figure)) +
                          " по габаритным размерам детали " + sizes + " мм"});
  } else {
    fields.push_back({std::string(gost7505::FieldCaption(gost7505::Field::kComplexity)),
                      Name(kComplexityNames, in.complexity) + " (задана)"});
  }
  fields.push_back({"Округление размеров поковки", in.round ? "до 0,5 мм" : "нет"});
  return fields;
}

// The figure's sizes, the part's × 1,05, and its mass G_ф of steel, 7,85 · 10⁻⁶ kg/mm³.
std::vector<Field> EnvelopeLines(const gost7505::Input& in, const gost7505::Result& result) {
  const char sep = in.format.decimal_separator;
  const gost7505::Envelope& e = *in.envelope;
  const bool cylinder = e.figure == gost7505::Figure::kCylinder;
  const std::array<std::string_view, 3> letters =
      cylinder ? std::array<std::string_view, 3>{"D", "L", ""}
               : std::array<std::string_view, 3>{"B", "H", "L"};
  const std::size_t count = cylinder ? 2 : 3;
  const std::string factor = FormatScaled(105, 2, 2, sep);
  std::string sizes;
  std::vector<std::string> enlarged;
  for (std::size_t i = 0; i < count; ++i) {
    enlarged.push_back(gost7505::EnvelopeSizeText(result, i, sep));
    if (i > 0) sizes += "; ";
    sizes += std::string(letters[i]) + " = " + factor + " · " + e.sizes[i] + " = " + enlarged[i];
  }
  const std::string density = FormatScaled(785, 2, 2, sep) + " · 10⁻⁶";
  const std::string formula = cylinder ? density + " · π/4 · D² · L" : density + " · B · H · L";
  const std::string values =
      cylinder ? density + " · π/4 · " + enlarged[0] + "² · " + enlarged[1]
               : density + " · " + enlarged[0] + " · " + enlarged[1] + " · " + enlarged[2];
  return {
      {"Описывающая фигура (габариты детали × " + factor + ")", sizes + " мм"},
      {"Масса описывающей фигуры", "Gф = " + formula + " = " + values + " ≈ " +
                                       gost7505::EnvelopeMassText(result, sep) + " кг"},
  };
}

std::vector<Field> IndexLines(const gost7505::Input& in, const gost7505::Result& result) {
  const char sep = in.format.decimal_separator;
  const std::string mass = gost7505::ForgingMassText(result, sep);
  std::vector<Field> lines = {
      {"Расчётная масса поковки", "G = " + in.mass + " · " + in.kr + " = " + mass + " кг"},
  };
  if (result.ratio_hundredths && result.envelope && in.envelope) {
    const std::vector<Field> figure = EnvelopeLines(in, result);
    lines.insert(lines.end(), figure.begin(), figure.end());
    // The bounds of rule 2, in hundredths.
    const std::string r = gost7505::RatioText(result, sep);
    const std::string hundredths[] = {FormatScaled(16, 2, 2, sep), FormatScaled(32, 2, 2, sep),
                                      FormatScaled(63, 2, 2, sep)};
    std::string why;
    switch (result.complexity) {
      case 0:
        why = "r > " + hundredths[2];
        break;
      case 1:
        why = hundredths[1] + " < r ≤ " + hundredths[2];
        break;
      case 2:
        why = hundredths[0] + " < r ≤ " + hundredths[1];
        break;
      default:
        why = "r ≤ " + hundredths[0];
    }
    // G_ф is shown rounded, so the quotient of the numbers shown is r only nearly.
    lines.push_back({"Степень сложности", "r = G / Gф = " + mass + " / " +
                                              gost7505::EnvelopeMassText(result, sep) + " ≈ " + r +
                                              ": " + why + " → " +
                                              gost7505::ComplexityText(result.complexity)});
  } else {
    lines.push_back(
        {"Степень сложности", "задана: " + gost7505::ComplexityText(result.complexity)});
  }
  lines.push_back(
      {"Базовый индекс (табл. 2)", Between("G", result.base, gost7505::kMassBounds, sep) +
                                       " кг → " + std::to_string(result.base)});
  const int steel = gost7505::kSteelShifts[static_cast<std::size_t>(in.steel_group)];
  const int complexity = gost7505::kComplexityShifts[static_cast<std::size_t>(result.complexity)];
  const int accuracy = gost7505::kClassShifts[static_cast<std::size_t>(in.accuracy_class)];
  lines.push_back(
      {"Исходный индекс",
       std::to_string(result.base) + " + " + std::to_string(steel) + " (" +
           Name(kSteelGroupNames, in.steel_group) + ") + " + std::to_string(complexity) + " (" +
           Name(kComplexityNames, result.complexity) + ") + " + std::to_string(accuracy) + " (" +
           Name(kClassNames, in.accuracy_class) + ") = " + std::to_string(result.index)});
  lines.push_back(
      {"Наибольший размер поковки",
       Mm(result.largest_size, sep) + " мм (с основными и дополнительными припусками)"});
  lines.push_back(
      {"Припуск на плоскостность (табл. 5)",
       Between(Mm(result.largest_size, sep), result.flatness_row, gost7505::kFlatnessBounds, sep) +
           " → строка " + std::to_string(result.flatness_row) + ", " +
           Name(kClassNames, in.accuracy_class) + ": " + FormatMicros(result.flatness, 1, sep) +
           " мм на каждую обрабатываемую " + "поверхность толщин"});
  return lines;
}

// What rounding to 0,5 mm does: to the nearest multiple, a size halfway between two toward more
// material (an outer size and a thickness up, a hole down).
std::string RoundingRule(bool inner) {
  return std::string("до ближайшего кратного 0,5 мм; ровно посередине — к большему металлу, ") +
         (inner ? "вниз" : "вверх");
}

GostDimensionWorking DimensionWorking(const gost7505::Input& in, const gost7505::Result& result,
                                      std::size_t d) {
  const char sep = in.format.decimal_separator;
  const gost7505::Dimension& dim = in.dimensions[d];
  const gost7505::DimensionResult& out = result.dimensions[d];
  const bool thickness = dim.kind == Kind::kThickness;
  const bool inner = dim.kind == Kind::kInner;
  GostDimensionWorking w;
  w.heading = "Размер " + DimensionName(in, d) + ": " + KindName(dim.kind) + ", " +
              Mm(out.part_size, sep) + " мм";
  const bool machined = out.faces[0].machined || out.faces[1].machined;
  if (machined) {
    const std::string size = Mm(out.part_size, sep);
    w.lines.push_back(
        {"Столбец табл. 3",
         (thickness
              ? "толщина: " + Between(size, out.column, gost7505::kThicknessAllowanceBounds, sep)
              : "размер: " + Between(size, out.column, gost7505::kSizeBounds, sep)) +
             " → столбец " + std::to_string(out.column)});
    w.lines.push_back({"Позиция в ряду", Position(result.index, out.column)});
  } else {
    w.lines.push_back({"Припуски", "поверхности не обрабатываются"});
  }
  std::string sum = Mm(out.part_size, sep);
  for (std::size_t f = 0; f < 2; ++f) {
    const gost7505::FaceResult& face = out.faces[f];
    const std::string label = "Поверхность " + std::to_string(f + 1);
    if (!face.machined) {
      w.lines.push_back({label, "не обрабатывается (" + std::string(kNoAllowance) + ")"});
      continue;
    }
    std::string text = "Ra " + dim.ra[f] + ": " + SeriesBounds(face.series, sep) + " → ряд " +
                       std::to_string(face.series) + "; основной " +
                       FormatMicros(face.main, 1, sep) + " + дополнительный " +
                       FormatMicros(face.extra, 0, sep);
    if (thickness) text += " + на плоскостность " + FormatMicros(face.flatness, 1, sep);
    text += " = " + FormatMicros(face.total, 1, sep) + " мм";
    w.lines.push_back({label, text});
    sum += (inner ? " − " : " + ") + FormatMicros(face.total, 1, sep);
  }
  w.lines.push_back({"Размер поковки", sum + " = " + Mm(out.forging_size, sep) + " мм"});
  if (in.round) {
    w.lines.push_back({"Принятый размер", Mm(out.forging_size, sep) + " → " +
                                              Mm(out.accepted_size, sep) + " мм (" +
                                              RoundingRule(inner) + ")"});
  } else {
    w.lines.push_back({"Принятый размер", Mm(out.accepted_size, sep) + " мм (без округления)"});
  }
  const std::string column = " → столбец " + std::to_string(out.tolerance_column);
  w.lines.push_back(
      {"Столбец табл. 8", thickness
                              ? "по наибольшей толщине поковки: " +
                                    Between(Mm(result.largest_thickness, sep), out.tolerance_column,
                                            gost7505::kThicknessToleranceBounds, sep) +
                                    column
                              : "по размеру поковки: " +
                                    Between(Mm(out.forging_size, sep), out.tolerance_column,
                                            gost7505::kSizeBounds, sep) +
                                    column});
  w.lines.push_back({"Допуск", Position(result.index, out.tolerance_column) + " → " +
                                   gost7505::ToleranceText(out, sep) + " мм"});
  w.lines.push_back({"Отклонения", gost7505::UpperText(out, dim.kind, sep) + " / " +
                                       gost7505::LowerText(out, dim.kind, sep, "−") +
                                       (inner ? " (отверстие: знаки обратные, п. 5.2)" : "")});
  w.lines.push_back({"На чертеже", gost7505::DrawingText(out, dim.kind, sep)});
  return w;
}

}  // namespace

std::vector<Field> GostSummary(const gost7505::Input& in, const gost7505::Result& result) {
  // The lines before the dimensions' own, as varelon-calc prints them and documents keep them.
  const std::vector<std::vector<std::string>> lines = gost7505::ResultLines(in, result);
  std::vector<Field> summary;
  for (std::size_t i = 0; i + result.dimensions.size() < lines.size(); ++i) {
    summary.push_back({lines[i].at(0), lines[i].at(1)});
  }
  return summary;
}

std::vector<GostRow> GostTableRows(const gost7505::Input& in, const gost7505::Result& result) {
  const char sep = in.format.decimal_separator;
  std::vector<GostRow> rows;
  for (std::size_t d = 0; d < result.dimensions.size() && d < in.dimensions.size(); ++d) {
    const gost7505::DimensionResult& dim = result.dimensions[d];
    const Kind kind = in.dimensions[d].kind;
    const auto allowance = [&](const gost7505::FaceResult& face) {
      return face.machined ? gost7505::AllowanceText(face, sep) : std::string(kNoAllowance);
    };
    rows.push_back({in.dimensions[d].name, KindName(kind), allowance(dim.faces[0]),
                    allowance(dim.faces[1]), Mm(dim.forging_size, sep), Mm(dim.accepted_size, sep),
                    gost7505::ToleranceText(dim, sep), gost7505::DrawingText(dim, kind, sep)});
  }
  return rows;
}

std::string GostCsvText(const gost7505::Input& in, const gost7505::Result& result) {
  const char decimal_separator = in.format.decimal_separator;
  const char field_separator = CsvFieldSeparator(decimal_separator);
  std::string text(kCsvByteOrderMark);
  // The first field of a line is a label or a dimension's name: a text.
  const auto line = [&](const auto& fields) {
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (f > 0) text += field_separator;
      text += CsvField(fields[f], field_separator, decimal_separator,
                       f == 0 ? CsvCell::kName : CsvCell::kValue);
    }
    text += "\r\n";
  };
  for (const Field& field : GostSummary(in, result)) {
    line(std::array<std::string, 2>{field.label, field.value});
  }
  text += "\r\n";
  line(kGostTableTitles);
  for (const GostRow& row : GostTableRows(in, result)) line(row);
  return text;
}

GostNote MakeGostNote(const gost7505::Input& in, const gost7505::Result& result,
                      std::string_view date, std::string_view name) {
  GostNote note;
  note.title = "Расчётно-пояснительная записка";
  note.date = date;
  note.name = name;
  note.inputs = Inputs(in);
  note.index = IndexLines(in, result);
  for (std::size_t d = 0; d < result.dimensions.size() && d < in.dimensions.size(); ++d) {
    note.dimensions.push_back(DimensionWorking(in, result, d));
  }
  note.summary = GostSummary(in, result);
  note.rows = GostTableRows(in, result);
  note.legend = {
      "ГОСТ 7505-89 «Поковки стальные штампованные. Допуски, припуски и кузнечные напуски».",
      "Табл. 2 — исходный индекс по массе поковки, группе стали, степени сложности и классу "
      "точности; табл. 3 — основные припуски на механическую обработку (на сторону) по исходному "
      "индексу, размеру и шероховатости Ra; табл. 5 — дополнительный припуск на отклонение от "
      "плоскостности; табл. 8 — допуски и допускаемые отклонения линейных размеров поковки; "
      "табл. 19 и 20 — класс точности по оборудованию и коэффициент Kр (справочные).",
      "Размеры в мм, Ra в мкм, масса в кг. Отклонения внутренних размеров — с обратными знаками "
      "(п. 5.2); округление размеров поковки до 0,5 мм — по п. 4.4.",
  };
  return note;
}

}  // namespace report
