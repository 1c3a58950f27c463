#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gost7505/gost7505_calculation.h"
#include "report/note.h"

// The results of a die forging by GOST 7505-89 as texts: the lines above the dimensions, the
// table of the dimensions with their sizes written as on a forging drawing, the CSV of both, and
// the calculation note's pages (the inputs, how the index was found, each dimension's working).
// The texts restate what the calculation found; nothing is calculated again. No Qt.
namespace report {

// What the window, the note and the CSV call the calculation.
inline constexpr std::string_view kGostTitle = "Поковка по ГОСТ 7505-89";

// The choices as the window lists them and the note names them.
inline constexpr std::array<std::string_view, 3> kSteelGroupNames = {"М1", "М2", "М3"};
inline constexpr std::array<std::string_view, 4> kComplexityNames = {"С1", "С2", "С3", "С4"};
inline constexpr std::array<std::string_view, 5> kClassNames = {"Т1", "Т2", "Т3", "Т4", "Т5"};
inline constexpr std::array<std::string_view, 2> kFigureNames = {"цилиндр D × L",
                                                                 "параллелепипед B × H × L"};
// The label of the figure's choice and sizes in the window: its sizes are the part's overall
// sizes, which the calculation takes 1,05 times as large.
inline constexpr std::string_view kEnvelopeLabel =
    "Описывающая фигура:\nгабаритные размеры детали\n(программа увеличит их в 1,05 раза)";

std::vector<Field> GostSummary(const gost7505::Input& in, const gost7505::Result& result);

// A face that is not machined has no allowance: the cell shows the dash the input takes.
inline constexpr std::string_view kNoAllowance = "—";

// The table of the dimensions: the name, the kind, both faces' allowances, the forging size, the
// accepted size, the tolerance and the size as a drawing writes it («62 +0,6 −0,3»).
inline constexpr std::array<std::string_view, 8> kGostTableTitles = {"Размер",
                                                                     "Вид",
                                                                     "Припуск 1, мм",
                                                                     "Припуск 2, мм",
                                                                     "Размер поковки, мм",
                                                                     "Принятый размер, мм",
                                                                     "Допуск, мм",
                                                                     "На чертеже"};
using GostRow = std::array<std::string, kGostTableTitles.size()>;
std::vector<GostRow> GostTableRows(const gost7505::Input& in, const gost7505::Result& result);

// The summary's lines (label, value), an empty line, then the table with its titles. UTF-8
// after a byte-order mark, CRLF after every line, each field as report::CsvField writes it.
std::string GostCsvText(const gost7505::Input& in, const gost7505::Result& result);

// One dimension's working: a heading and its lines, label and text.
struct GostDimensionWorking {
  std::string heading;  // "Размер «Ø60» (наружный), 60 мм"
  std::vector<Field> lines;
};

struct GostNote {
  std::string title;  // "Расчётно-пояснительная записка"
  std::string date;
  std::string name;           // the document's name; empty when it has none
  std::vector<Field> inputs;  // the forging's inputs as typed and chosen
  std::vector<Field> index;   // the forging mass, the complexity, the index and the flatness
  std::vector<GostDimensionWorking> dimensions;
  std::vector<Field> summary;  // GostSummary
  std::vector<GostRow> rows;   // GostTableRows
  std::vector<std::string> legend;
};

GostNote MakeGostNote(const gost7505::Input& in, const gost7505::Result& result,
                      std::string_view date, std::string_view name = {});

}  // namespace report
