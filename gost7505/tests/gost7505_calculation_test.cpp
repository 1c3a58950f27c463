// The calculation of a die forging by GOST 7505-89: the standard's examples, the bounds of its
// columns and series, and a refusal for each input it cannot take.
#include "gost7505/gost7505_calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gost7505 {
namespace {

Dimension Dim(std::string name, Kind kind, std::string size, std::string ra1, std::string ra2,
              std::string extra = "") {
  return {
      std::move(name), kind, std::move(size), {std::move(ra1), std::move(ra2)}, std::move(extra)};
}

// The standard's worked example: 0,62 kg, М1, С1, Т3, so index 6; rounding on.
Input WorkedExample() {
  Input in;
  in.mass = "0,62";
  in.kr = "1";
  in.steel_group = 0;
  in.complexity = 0;
  in.accuracy_class = 2;
  in.round = true;
  in.format.decimal_separator = ',';
  in.dimensions = {
      Dim("Ø60", Kind::kOuter, "60", "6,3", "6,3"),
      Dim("Ø34", Kind::kOuter, "34", "0,8", "0,8"),
      Dim("31", Kind::kThickness, "31", "6,3", "0,8"),
      Dim("21", Kind::kThickness, "21", "6,3", "6,3"),
  };
  return in;
}

// The cells a dimension's line shows: both allowances, the forging size, the accepted size, the
// tolerance, the deviations and the drawing's form.
std::vector<std::string> Cells(const Input& in, const Result& result, std::size_t d) {
  const char sep = in.format.decimal_separator;
  const DimensionResult& dim = result.dimensions[d];
  const Kind kind = in.dimensions[d].kind;
  return {AllowanceText(dim.faces[0], sep), AllowanceText(dim.faces[1], sep),
          SizeText(dim.forging_size, sep),  SizeText(dim.accepted_size, sep),
          ToleranceText(dim, sep),          UpperText(dim, kind, sep),
          LowerText(dim, kind, sep),        DrawingText(dim, kind, sep)};
}

using Line = std::vector<std::string>;

TEST(Gost7505Calculation, TheStandardsWorkedExample) {
  const Input in = WorkedExample();
  const Result result = Calculate(in);
  EXPECT_EQ(ForgingMassText(result, ','), "0,62");
  EXPECT_EQ(RatioText(result, ','), "");
  EXPECT_EQ(ComplexityText(result.complexity), "С1");
  EXPECT_EQ(result.index, 6);
  EXPECT_EQ(FormatMicros(result.flatness, 1, ','), "0,2");
  EXPECT_EQ(Cells(in, result, 0),
            (Line{"1,0", "1,0", "62", "62", "0,9", "+0,6", "-0,3", "62 +0,6 −0,3"}));
  EXPECT_EQ(Cells(in, result, 1),
            (Line{"1,0", "1,0", "36", "36", "0,8", "+0,5", "-0,3", "36 +0,5 −0,3"}));
  EXPECT_EQ(Cells(in, result, 2),
            (Line{"1,2", "1,3", "33,5", "33,5", "0,8", "+0,5", "-0,3", "33,5 +0,5 −0,3"}));
  EXPECT_EQ(Cells(in, result, 3),
            (Line{"1,1", "1,1", "23,2", "23", "0,8", "+0,5", "-0,3", "23 +0,5 −0,3"}));
}

TEST(Gost7505Calculation, TheStandardsIndexExamples) {
  struct Case {
    const char* mass;
    int steel, complexity, accuracy;
    int index;
  };
  const Case cases[] = {
      {"0,5", 0, 0, 1, 3},  {"1,5", 2, 1, 0, 6},  {"0,62", 0, 0, 2, 6},  {"3,3", 1, 0, 2, 10},
      {"1,27", 1, 1, 2, 9}, {"8,6", 2, 0, 2, 12}, {"4,25", 2, 1, 4, 16}, {"3,28", 0, 3, 3, 14},
  };
  for (const Case& c : cases) {
    Input in = WorkedExample();
    in.mass = c.mass;
    in.steel_group = c.steel;
    in.complexity = c.complexity;
    in.accuracy_class = c.accuracy;
    EXPECT_EQ(Calculate(in).index, c.index) << c.mass;
  }
}

TEST(Gost7505Calculation, AnInnerSizeTakesItsAllowancesOffAndItsDeviationsReversed) {
  Input in = WorkedExample();
  in.dimensions = {Dim("Ø20", Kind::kInner, "20", "6,3", "-", "0,15")};
  const Result result = Calculate(in);
  // Index 6, column 1: 0,9 on the machined face with 0,15 extra; the face not machined has none.
  EXPECT_EQ(Cells(in, result, 0),
            (Line{"1,05", "-", "18,95", "19", "0,8", "+0,3", "-0,5", "19 +0,3 −0,5"}));
}

TEST(Gost7505Calculation, RoundingGoesToTheNearestHalfAndATieTowardMoreMaterial) {
  Input in = WorkedExample();
  in.dimensions = {
      Dim("a", Kind::kOuter, "16,25", "—", "—"), Dim("b", Kind::kInner, "16,25", "—", "—"),
      Dim("c", Kind::kThickness, "16,25", "—", "—"), Dim("d", Kind::kOuter, "16,2499", "—", "—"),
      Dim("e", Kind::kInner, "16,2501", "—", "—")};
  Result result = Calculate(in);
  const std::vector<std::string> rounded = {"16,5", "16", "16,5", "16", "16,5"};
  for (std::size_t d = 0; d < rounded.size(); ++d) {
    EXPECT_EQ(SizeText(result.dimensions[d].accepted_size, ','), rounded[d]) << d;
  }
  in.round = false;
  result = Calculate(in);
  EXPECT_EQ(SizeText(result.dimensions[0].accepted_size, ','), "16,25");
  EXPECT_EQ(SizeText(result.dimensions[1].accepted_size, ','), "16,25");
}

// An unmachined outer size or thickness under 0,25 mm rounds to 0: refused, never shown as 0.
TEST(Gost7505Calculation, ASizeRoundedToNothingIsRefused) {
  Input in = WorkedExample();
  for (const Kind kind : {Kind::kOuter, Kind::kThickness}) {
    in.dimensions = {Dim("a", kind, "0,2", "—", "—")};
    try {
      Calculate(in);
      ADD_FAILURE() << "a size rounded to 0 was taken";
    } catch (const Error& e) {
      EXPECT_EQ(e.field(), Field::kSize);
      EXPECT_FALSE(e.closes_hole());
      EXPECT_NE(std::string(e.what()).find("размер меньше половины шага округления 0,5 мм"),
                std::string::npos)
          << e.what();
    }
  }
  in.round = false;
  EXPECT_EQ(SizeText(Calculate(in).dimensions[0].accepted_size, ','), "0,2");
}

TEST(Gost7505Calculation, ColumnBoundsAreInclusive) {
  struct Case {
    Kind kind;
    const char* size;
    const char* ra;
    int column;
    const char* main;  // face 1's main allowance at index 6, "" when not machined
  };
  const Case cases[] = {
      {Kind::kThickness, "25", "6,3", 1, "0,9"},  {Kind::kThickness, "25,01", "6,3", 2, "1,0"},
      {Kind::kThickness, "250", "6,3", 6, "1,5"}, {Kind::kThickness, "250,01", "6,3", 7, "1,6"},
      {Kind::kOuter, "40", "6,3", 1, "0,9"},      {Kind::kOuter, "40,01", "6,3", 2, "1,0"},
      {Kind::kInner, "40,01", "6,3", 2, "1,0"},   {Kind::kOuter, "2500", "—", 9, ""},
  };
  for (const Case& c : cases) {
    Input in = WorkedExample();
    in.dimensions = {Dim("x", c.kind, c.size, c.ra, c.ra)};
    const Result result = Calculate(in);
    const DimensionResult& dim = result.dimensions[0];
    EXPECT_EQ(dim.column, c.column) << c.size;
    EXPECT_EQ(dim.faces[0].machined ? FormatMicros(dim.faces[0].main, 1, ',') : "", c.main)
        << c.size;
  }
  // 2500 is the last size of the tables: its tolerance is in column 9, and 2500,01 is refused.
  Input in = WorkedExample();
  in.dimensions = {Dim("x", Kind::kOuter, "2500", "-", "-")};
  EXPECT_EQ(Calculate(in).dimensions[0].tolerance_column, 9);
  in.dimensions[0].size = "2500,01";
  EXPECT_THROW(Calculate(in), Error);
}

TEST(Gost7505Calculation, RoughnessBoundsPickTheSeries) {
  struct Case {
    const char* ra;
    int series;
    const char* main;  // at index 6, column 2: position 7
  };
  const Case cases[] = {
      {"10,1", 1, "0,8"}, {"10", 2, "1,0"},  {"1,3", 2, "1,0"},
      {"1,25", 3, "1,1"}, {"100", 1, "0,8"},
  };
  for (const Case& c : cases) {
    Input in = WorkedExample();
    in.dimensions = {Dim("x", Kind::kOuter, "50", c.ra, c.ra)};
    const DimensionResult dim = Calculate(in).dimensions[0];
    EXPECT_EQ(dim.faces[0].series, c.series) << c.ra;
    EXPECT_EQ(FormatMicros(dim.faces[0].main, 1, ','), c.main) << c.ra;
  }
}

TEST(Gost7505Calculation, ComplexityFromTheEnclosingFigure) {
  // G = 0,583443 × 0,098125 kg in a box of 10 × 10 × 100 mm is exactly 0,63 of the figure's
  // mass: С2, the bound belonging to it; a millionth of a kg more is С1.
  Input in = WorkedExample();
  in.mass = "0,583443";
  in.kr = "0,098125";
  in.complexity = 3;  // not used with a figure
  in.envelope = Envelope{Figure::kBox, {"10", "10", "100"}};
  Result result = Calculate(in);
  EXPECT_EQ(RatioText(result, ','), "0,63");
  EXPECT_EQ(ComplexityText(result.complexity), "С2");
  in.mass = "0,583444";
  result = Calculate(in);
  EXPECT_EQ(RatioText(result, ','), "0,63");
  EXPECT_EQ(ComplexityText(result.complexity), "С1");
  // A cylinder D = L = 100 mm weighs 7,1371929... kg: r = 0,6299955... and 0,6300095...
  in.kr = "1";
  in.envelope = Envelope{Figure::kCylinder, {"100", "100", ""}};
  struct Case {
    const char* mass;
    const char* ratio;
    const char* complexity;
  };
  const Case cases[] = {{"4,4964", "0,63", "С2"},
                        {"4,4965", "0,63", "С1"},
                        {"2,2", "0,31", "С3"},
                        {"0,5", "0,07", "С4"}};
  for (const Case& c : cases) {
    in.mass = c.mass;
    result = Calculate(in);
    EXPECT_EQ(RatioText(result, ','), c.ratio) << c.mass;
    EXPECT_EQ(ComplexityText(result.complexity), c.complexity) << c.mass;
  }
}

// Each bound of the complexity belongs to the lower class, and a millionth of a kg above it is
// the next one up. A box of 100 × 100 × 100 mm weighs 9,08735625 kg as the figure, one of
// 400 × 100 × 100 mm 36,349425 kg: a forging as heavy as that figure is the most it may be.
TEST(Gost7505Calculation, EachBoundOfTheComplexityFromBothSides) {
  struct Case {
    const char* mass;
    const char* box_b;
    const char* ratio;
    const char* complexity;
  };
  const Case cases[] = {
      {"2,907954", "100", "0,32", "С3"},  {"2,907955", "100", "0,32", "С2"},
      {"1,453977", "100", "0,16", "С4"},  {"1,453978", "100", "0,16", "С3"},
      {"36,349425", "400", "1,00", "С1"},
  };
  Input in = WorkedExample();
  for (const Case& c : cases) {
    in.mass = c.mass;
    in.envelope = Envelope{Figure::kBox, {c.box_b, "100", "100"}};
    const Result result = Calculate(in);
    EXPECT_EQ(RatioText(result, ','), c.ratio) << c.mass;
    EXPECT_EQ(ComplexityText(result.complexity), c.complexity) << c.mass;
  }
}

// A face is not machined when its text is «—» or "-", blanks around it or not.
TEST(Gost7505Calculation, ADashWithBlanksIsAFaceNotMachined) {
  Input in = WorkedExample();
  for (const char* ra : {"-", "—", "- ", " -", "  —  "}) {
    in.dimensions = {Dim("Ø60", Kind::kOuter, "60", ra, "6,3")};
    const Result result = Calculate(in);
    EXPECT_FALSE(result.dimensions[0].faces[0].machined) << "«" << ra << "»";
    EXPECT_EQ(AllowanceText(result.dimensions[0].faces[0], ','), "-") << "«" << ra << "»";
    EXPECT_EQ(SizeText(result.dimensions[0].forging_size, ','), "61") << "«" << ra << "»";
  }
  // Anything else on the face is read as its Ra.
  in.dimensions = {Dim("Ø60", Kind::kOuter, "60", "--", "6,3")};
  EXPECT_THROW(Calculate(in), Error);
}

TEST(Gost7505Calculation, TheMostDimensionsAreCalculated) {
  Input in = WorkedExample();
  in.dimensions.resize(kMaxDimensions, in.dimensions[2]);
  const Result result = Calculate(in);
  ASSERT_EQ(result.dimensions.size(), kMaxDimensions);
  EXPECT_EQ(SizeText(result.dimensions.back().accepted_size, ','), "33,5");
}

TEST(Gost7505Calculation, TheLastMassOfTheStandard) {
  Input in = WorkedExample();
  in.mass = "250";
  const Result result = Calculate(in);
  EXPECT_EQ(result.base, 10);
  EXPECT_EQ(ForgingMassText(result, ','), "250");
  in.mass = "1,8";
  EXPECT_EQ(Calculate(in).base, 3);
  in.mass = "1,800001";
  EXPECT_EQ(Calculate(in).base, 4);
}

// Each refusal: the input changed, the message, the field and the dimension it names, and
// whether it is a hole its allowances close.
struct Refusal {
  const char* what;
  void (*change)(Input&);
  const char* message;
  Field field;
  int dimension;
  bool closes_hole = false;
};

// Index 1 (0,5 kg, М1, С1, Т1), whose tables end at column 5.
void IndexOne(Input& in) {
  in.mass = "0,5";
  in.accuracy_class = 0;
}

const Refusal kRefusals[] = {
    {"mass not a number", [](Input& in) { in.mass = "abc"; },
     "Поле «Масса детали, кг»: «abc» не является числом", Field::kMass, -1},
    // A text quoted shows its control characters and stray bytes as escapes, on one line.
    {"mass on two lines", [](Input& in) { in.mass = "0,6\n2"; },
     "Поле «Масса детали, кг»: «0,6\\n2» не является числом", Field::kMass, -1},
    {"K_р with a TAB and a stray byte", [](Input& in) { in.kr = "1\t\xff"; },
     "Поле «Коэффициент Kр»: «1\\t\\xff» не является числом", Field::kKr, -1},
    {"size with a carriage return", [](Input& in) { in.dimensions[0].size = "60\r"; },
     "Размер «Ø60», поле «Размер детали, мм»: «60\\r» не является числом", Field::kSize, 0},
    {"mass zero", [](Input& in) { in.mass = "0"; },
     "Поле «Масса детали, кг»: значение должно быть больше нуля", Field::kMass, -1},
    {"mass too fine", [](Input& in) { in.mass = "0,0000001"; },
     "Поле «Масса детали, кг»: в числе «0,0000001» больше 6 знаков после разделителя", Field::kMass,
     -1},
    {"mass too large", [](Input& in) { in.mass = "1000000000000"; },
     "Поле «Масса детали, кг»: число «1000000000000» слишком велико", Field::kMass, -1},
    {"K_р negative", [](Input& in) { in.kr = "-1,5"; },
     "Поле «Коэффициент Kр»: значение должно быть больше нуля", Field::kKr, -1},
    {"G over 250 kg",
     [](Input& in) {
       in.mass = "200";
       in.kr = "1,3";
     },
     "Поле «Масса детали, кг»: расчётная масса поковки 260 кг больше 250 кг: ГОСТ 7505-89 не "
     "распространяется на такие поковки",
     Field::kMass, -1},
    {"G just over 250 kg", [](Input& in) { in.mass = "250,000001"; },
     "Поле «Масса детали, кг»: расчётная масса поковки 250,000001 кг больше 250 кг: ГОСТ "
     "7505-89 не распространяется на такие поковки",
     Field::kMass, -1},
    {"steel group", [](Input& in) { in.steel_group = 3; },
     "Поле «Группа стали»: нет варианта с номером 4", Field::kSteelGroup, -1},
    {"complexity", [](Input& in) { in.complexity = -1; },
     "Поле «Степень сложности»: нет варианта с номером 0", Field::kComplexity, -1},
    {"accuracy class", [](Input& in) { in.accuracy_class = 5; },
     "Поле «Класс точности»: нет варианта с номером 6", Field::kClass, -1},
    {"cylinder D zero",
     [](Input& in) {
       in.envelope = Envelope{Figure::kCylinder, {"0", "10", ""}};
     },
     "Поле «Описывающая фигура»: D: значение должно быть больше нуля", Field::kEnvelope, -1},
    {"box H not a number",
     [](Input& in) {
       in.envelope = Envelope{Figure::kBox, {"10", "x", "10"}};
     },
     "Поле «Описывающая фигура»: H: «x» не является числом", Field::kEnvelope, -1},
    {"figure far smaller than the part",
     [](Input& in) {
       in.envelope = Envelope{Figure::kBox, {"0,000001", "0,000001", "0,000001"}};
     },
     "Поле «Описывающая фигура»: масса фигуры меньше расчётной массы поковки 0,62 кг: размеры "
     "фигуры должны быть габаритами детали",
     Field::kEnvelope, -1},
    // A box of 400 × 100 × 100 mm weighs exactly 36,349425 kg as the figure.
    {"figure a millionth of a kg lighter than the forging",
     [](Input& in) {
       in.mass = "36,349426";
       in.envelope = Envelope{Figure::kBox, {"400", "100", "100"}};
     },
     "Поле «Описывающая фигура»: масса фигуры меньше расчётной массы поковки 36,349426 кг: "
     "размеры фигуры должны быть габаритами детали",
     Field::kEnvelope, -1},
    {"cylinder lighter than the forging",
     [](Input& in) {
       in.mass = "1";
       in.envelope = Envelope{Figure::kCylinder, {"1", "1", ""}};
     },
     "Поле «Описывающая фигура»: масса фигуры меньше расчётной массы поковки 1 кг: размеры "
     "фигуры должны быть габаритами детали",
     Field::kEnvelope, -1},
    {"no dimension", [](Input& in) { in.dimensions.clear(); },
     "Поле «Размеры»: нет ни одного размера", Field::kDimensions, -1},
    {"one dimension too many",
     [](Input& in) { in.dimensions.resize(kMaxDimensions + 1, in.dimensions[0]); },
     "Поле «Размеры»: размеров 1001, а их может быть не больше 1000", Field::kDimensions, -1},
    {"name on two lines", [](Input& in) { in.dimensions[1].name = "Ø34\nвал"; },
     "Размер «Ø34\\nвал», поле «Обозначение»: обозначение содержит управляющий символ "
     "(табуляцию, перевод строки или другой), а оно пишется в одну строку",
     Field::kName, 1},
    {"name with a NUL", [](Input& in) { in.dimensions[2].name = std::string("a\0b", 3); },
     "Размер «a\\u0000b», поле «Обозначение»: обозначение содержит управляющий символ "
     "(табуляцию, перевод строки или другой), а оно пишется в одну строку",
     Field::kName, 2},
    {"name not UTF-8", [](Input& in) { in.dimensions[0].name = "Ø6\xff"; },
     "Размер «Ø6\\xff», поле «Обозначение»: обозначение не в кодировке UTF-8", Field::kName, 0},
    {"unknown kind", [](Input& in) { in.dimensions[1].kind = static_cast<Kind>(3); },
     "Размер «Ø34», поле «Вид размера»: вид размера не из списка: наружный, внутренний, толщина",
     Field::kKind, 1},
    {"size not a number", [](Input& in) { in.dimensions[0].size = "6о"; },
     "Размер «Ø60», поле «Размер детали, мм»: «6о» не является числом", Field::kSize, 0},
    {"size zero", [](Input& in) { in.dimensions[2].size = "0"; },
     "Размер «31», поле «Размер детали, мм»: значение должно быть больше нуля", Field::kSize, 2},
    {"size of a dimension without a name",
     [](Input& in) {
       in.dimensions[3].name.clear();
       in.dimensions[3].size = "-21";
     },
     "Размер № 4, поле «Размер детали, мм»: значение должно быть больше нуля", Field::kSize, 3},
    {"Ra 1 zero", [](Input& in) { in.dimensions[0].ra[0] = "0"; },
     "Размер «Ø60», поле «Ra поверхности 1, мкм»: значение должно быть больше нуля", Field::kRa1,
     0},
    {"Ra 2 not a number", [](Input& in) { in.dimensions[0].ra[1] = ""; },
     "Размер «Ø60», поле «Ra поверхности 2, мкм»: «» не является числом", Field::kRa2, 0},
    {"extra negative", [](Input& in) { in.dimensions[1].extra = "-0,5"; },
     "Размер «Ø34», поле «Дополнительный припуск, мм»: припуск не может быть отрицательным",
     Field::kExtra, 1},
    {"extra not a number", [](Input& in) { in.dimensions[1].extra = "0.5"; },
     "Размер «Ø34», поле «Дополнительный припуск, мм»: «0.5» не является числом", Field::kExtra, 1},
    {"size over the tables", [](Input& in) { in.dimensions[0].size = "2500,01"; },
     "Размер «Ø60», поле «Размер детали, мм»: размер 2500,01 мм больше 2500 мм: таблица 3 ГОСТ "
     "7505-89 не содержит таких размеров",
     Field::kSize, 0},
    {"empty cell of table 3 at index 1",
     [](Input& in) {
       IndexOne(in);
       in.dimensions[0].size = "400,01";
     },
     "Размер «Ø60», поле «Размер детали, мм»: для исходного индекса 1 в столбце 6 таблицы 3 ГОСТ "
     "7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 0},
    {"empty cell of table 3 for a thickness at index 1",
     [](Input& in) {
       IndexOne(in);
       in.dimensions[2].size = "160,01";
     },
     "Размер «31», поле «Размер детали, мм»: для исходного индекса 1 в столбце 6 таблицы 3 ГОСТ "
     "7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 2},
    {"empty cell of table 3 at index 2",
     [](Input& in) {
       in.mass = "0,62";
       in.accuracy_class = 0;
       in.dimensions[0].size = "630,01";
     },
     "Размер «Ø60», поле «Размер детали, мм»: для исходного индекса 2 в столбце 7 таблицы 3 ГОСТ "
     "7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 0},
    {"empty cell of table 3 at index 4",
     [](Input& in) {
       in.mass = "0,62";
       in.steel_group = 2;
       in.accuracy_class = 0;
       in.dimensions[1].size = "1000,01";
     },
     "Размер «Ø34», поле «Размер детали, мм»: для исходного индекса 4 в столбце 8 таблицы 3 ГОСТ "
     "7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 1},
    {"empty cell of table 3 at index 5",
     [](Input& in) {
       in.mass = "1,8";
       in.accuracy_class = 1;
       in.dimensions[1].size = "1600,01";
     },
     "Размер «Ø34», поле «Размер детали, мм»: для исходного индекса 5 в столбце 9 таблицы 3 ГОСТ "
     "7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 1},
    {"flatness over the tables", [](Input& in) { in.dimensions[1].size = "2499"; },
     "Размер «Ø34», поле «Размер детали, мм»: наибольший размер поковки 2503 мм больше 2500 мм: "
     "таблица 5 ГОСТ 7505-89 не содержит таких размеров",
     Field::kSize, 1},
    // Of two dimensions tied for the largest size the first is named.
    {"flatness over the tables for two sizes alike",
     [](Input& in) {
       in.dimensions[1] = Dim("Ø2499", Kind::kOuter, "2499", "6,3", "6,3");
       in.dimensions[3] = Dim("2499", Kind::kOuter, "2499", "6,3", "6,3");
     },
     "Размер «Ø2499», поле «Размер детали, мм»: наибольший размер поковки 2502,6 мм больше "
     "2500 мм: таблица 5 ГОСТ 7505-89 не содержит таких размеров",
     Field::kSize, 1},
    {"empty cell of table 8 at index 1",
     [](Input& in) {
       IndexOne(in);
       in.dimensions[0].size = "399,5";
     },
     "Размер «Ø60», поле «Размер детали, мм»: для исходного индекса 1 в столбце 6 таблицы 8 ГОСТ "
     "7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 0},
    {"empty cell of table 8 for a thickness at index 1",
     [](Input& in) {
       IndexOne(in);
       in.dimensions[3].size = "251";
       in.dimensions[3].ra = {"—", "—"};
     },
     // Every thickness takes the column of the largest: the first of them is refused.
     "Размер «31», поле «Размер детали, мм»: по наибольшей толщине поковки 251 мм для исходного "
     "индекса 1 в столбце 6 таблицы 8 ГОСТ 7505-89 значения нет: стандарт его не даёт",
     Field::kSize, 2},
    {"hole closed",
     [](Input& in) { in.dimensions[1] = Dim("Ø1", Kind::kInner, "1", "6,3", "6,3"); },
     "Размер «Ø1», поле «Размер детали, мм»: размер поковки -0,8 мм не больше нуля: отверстие в "
     "поковке не образуется",
     Field::kSize, 1, true},
    {"hole closed exactly",
     [](Input& in) { in.dimensions[1] = Dim("Ø1,8", Kind::kInner, "1,8", "6,3", "6,3"); },
     "Размер «Ø1,8», поле «Размер детали, мм»: размер поковки 0 мм не больше нуля: отверстие в "
     "поковке не образуется",
     Field::kSize, 1, true},
    {"hole rounded away",
     [](Input& in) { in.dimensions[1] = Dim("Ø2", Kind::kInner, "2", "6,3", "6,3"); },
     "Размер «Ø2», поле «Размер детали, мм»: принятый размер поковки 0 мм: отверстие в поковке "
     "не образуется",
     Field::kSize, 1, true},
};

TEST(Gost7505Calculation, EveryInputTheTablesCannotTakeIsRefused) {
  for (const Refusal& r : kRefusals) {
    Input in = WorkedExample();
    r.change(in);
    try {
      Calculate(in);
      ADD_FAILURE() << r.what << ": calculated";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), r.message) << r.what;
      EXPECT_EQ(e.field(), r.field) << r.what;
      EXPECT_EQ(e.dimension(), r.dimension) << r.what;
      EXPECT_EQ(e.closes_hole(), r.closes_hole) << r.what;
    }
  }
}

TEST(Gost7505Calculation, TheLastCellsOfTheSteppedTablesAreTaken) {
  // Index 1 column 5 and index 5 column 8 have their values.
  Input in = WorkedExample();
  IndexOne(in);
  in.dimensions = {Dim("x", Kind::kOuter, "395", "6,3", "6,3")};
  Result result = Calculate(in);
  EXPECT_EQ(result.index, 1);
  EXPECT_EQ(AllowanceText(result.dimensions[0].faces[0], ','), "0,8");
  EXPECT_EQ(ToleranceText(result.dimensions[0], ','), "0,7");
  in.mass = "1,8";
  in.accuracy_class = 1;
  in.dimensions = {Dim("x", Kind::kOuter, "1590", "—", "—")};
  result = Calculate(in);
  EXPECT_EQ(result.index, 5);
  EXPECT_EQ(result.dimensions[0].tolerance_column, 8);
  EXPECT_EQ(ToleranceText(result.dimensions[0], ','), "2,0");
}

}  // namespace
}  // namespace gost7505
