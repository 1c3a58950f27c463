// The texts of a die forging by GOST 7505-89: the working of the note line by line, the table of
// the dimensions and its CSV, for a forging the window's worked example does not reach: the
// complexity found from a box, a hole rounded down on a tie, a face not machined and an extra
// allowance.
#include "report/gost7505_note.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using gost7505::Kind;

// 1 kg × 1,5; М2, Т2; a box 100 × 100 × 100 (the figure 105³ weighs 9,087 kg), so r = 0,165, С3;
// index 3 + 1 + 2 + 2 = 8.
gost7505::Input Forging(char sep) {
  const auto text = [sep](std::string s) {
    for (char& c : s) {
      if (c == ',') c = sep;
    }
    return s;
  };
  gost7505::Input in;
  in.mass = std::string(1, '1');  // g++ 12 warns of an overlap in assigning the literal itself
  in.kr = text("1,5");
  in.steel_group = 1;
  in.accuracy_class = 1;
  in.envelope = gost7505::Envelope{gost7505::Figure::kBox, {"100", "100", "100"}};
  in.round = true;
  in.dimensions = {
      {"Отв", Kind::kInner, "20", {text("3,2"), text("3,2")}, text("0,525")},
      {"L", Kind::kOuter, "120", {"—", "25"}, text("0,525")},
  };
  in.format.decimal_separator = sep;
  return in;
}

// A working's lines by label.
std::map<std::string, std::string> Lines(const std::vector<report::Field>& fields) {
  std::map<std::string, std::string> lines;
  for (const report::Field& f : fields) lines[f.label] = f.value;
  return lines;
}

TEST(Gost7505NoteTest, TheIndexAndEachDimensionWorkedOut) {
  const gost7505::Input in = Forging(',');
  const report::GostNote note = report::MakeGostNote(in, gost7505::Calculate(in), "16.12.2026");

  const std::map<std::string, std::string> index = Lines(note.index);
  EXPECT_EQ(index.at("Расчётная масса поковки"), "G = 1 · 1,5 = 1,5 кг");
  EXPECT_EQ(index.at("Описывающая фигура (габариты детали × 1,05)"),
            "B = 1,05 · 100 = 105; H = 1,05 · 100 = 105; L = 1,05 · 100 = 105 мм");
  EXPECT_EQ(index.at("Масса описывающей фигуры"),
            "Gф = 7,85 · 10⁻⁶ · B · H · L = 7,85 · 10⁻⁶ · 105 · 105 · 105 ≈ 9,087 кг");
  EXPECT_EQ(index.at("Степень сложности"), "r = G / Gф = 1,5 / 9,087 ≈ 0,17: 0,16 < r ≤ 0,32 → С3");
  EXPECT_EQ(index.at("Базовый индекс (табл. 2)"), "1,0 < G ≤ 1,8 кг → 3");
  EXPECT_EQ(index.at("Исходный индекс"), "3 + 1 (М2) + 2 (С3) + 2 (Т2) = 8");
  EXPECT_EQ(index.at("Припуск на плоскостность (табл. 5)"),
            "100 < 121,625 ≤ 160 → строка 2, Т2: 0,2 мм на каждую обрабатываемую поверхность "
            "толщин");

  ASSERT_EQ(note.dimensions.size(), 2u);
  EXPECT_EQ(note.dimensions[0].heading, "Размер «Отв»: внутренний, 20 мм");
  const std::map<std::string, std::string> hole = Lines(note.dimensions[0].lines);
  EXPECT_EQ(hole.at("Столбец табл. 3"), "размер: 20 ≤ 40 → столбец 1");
  EXPECT_EQ(hole.at("Позиция в ряду"), "(8 − 1) + 1 = 8");
  EXPECT_EQ(hole.at("Поверхность 1"),
            "Ra 3,2: 1,25 < Ra ≤ 10 → ряд 2; основной 1,1 + дополнительный 0,525 = 1,625 мм");
  EXPECT_EQ(hole.at("Размер поковки"), "20 − 1,625 − 1,625 = 16,75 мм");
  EXPECT_EQ(hole.at("Принятый размер"),
            "16,75 → 16,5 мм (до ближайшего кратного 0,5 мм; ровно посередине — к большему "
            "металлу, вниз)");
  EXPECT_EQ(hole.at("Столбец табл. 8"), "по размеру поковки: 16,75 ≤ 40 → столбец 1");
  EXPECT_EQ(hole.at("Допуск"), "(8 − 1) + 1 = 8 → 1,0 мм");
  EXPECT_EQ(hole.at("Отклонения"), "+0,3 / −0,7 (отверстие: знаки обратные, п. 5.2)");
  EXPECT_EQ(hole.at("На чертеже"), "16,5 +0,3 −0,7");

  const std::map<std::string, std::string> length = Lines(note.dimensions[1].lines);
  EXPECT_EQ(length.at("Столбец табл. 3"), "размер: 100 < 120 ≤ 160 → столбец 3");
  EXPECT_EQ(length.at("Поверхность 1"), "не обрабатывается (—)");
  EXPECT_EQ(length.at("Поверхность 2"),
            "Ra 25: Ra > 10 → ряд 1; основной 1,1 + дополнительный 0,525 = 1,625 мм");
  EXPECT_EQ(length.at("Размер поковки"), "120 + 1,625 = 121,625 мм");
  EXPECT_EQ(length.at("Принятый размер"),
            "121,625 → 121,5 мм (до ближайшего кратного 0,5 мм; ровно посередине — к большему "
            "металлу, вверх)");

  const std::vector<report::GostRow> rows = {
      {"Отв", "внутренний", "1,625", "1,625", "16,75", "16,5", "1,0", "16,5 +0,3 −0,7"},
      {"L", "наружный", "—", "1,625", "121,625", "121,5", "1,4", "121,5 +0,9 −0,5"}};
  EXPECT_EQ(note.rows, rows);
  EXPECT_EQ(Lines(note.summary).at("Отношение масс поковки и описывающей фигуры"), "0,17");
  EXPECT_EQ(Lines(note.inputs).at("Описывающая фигура"),
            "параллелепипед B × H × L по габаритным размерам детали 100 × 100 × 100 мм");

  gost7505::Input unrounded = in;
  unrounded.round = false;
  const report::GostNote plain =
      report::MakeGostNote(unrounded, gost7505::Calculate(unrounded), "16.12.2026");
  EXPECT_EQ(Lines(plain.dimensions[1].lines).at("Принятый размер"), "121,625 мм (без округления)");
}

// A cylinder's figure holds π: its mass is shown rounded, and r from it. Without a figure the
// note has no lines of one.
TEST(Gost7505NoteTest, TheCylindersSizesAndMass) {
  gost7505::Input in = Forging(',');
  in.mass = std::string("0,62");
  in.kr = std::string("1");
  in.envelope = gost7505::Envelope{gost7505::Figure::kCylinder, {"60", "120", ""}};
  const std::map<std::string, std::string> index =
      Lines(report::MakeGostNote(in, gost7505::Calculate(in), "16.12.2026").index);
  EXPECT_EQ(index.at("Описывающая фигура (габариты детали × 1,05)"),
            "D = 1,05 · 60 = 63; L = 1,05 · 120 = 126 мм");
  EXPECT_EQ(index.at("Масса описывающей фигуры"),
            "Gф = 7,85 · 10⁻⁶ · π/4 · D² · L = 7,85 · 10⁻⁶ · π/4 · 63² · 126 ≈ 3,083 кг");
  EXPECT_EQ(index.at("Степень сложности"),
            "r = G / Gф = 0,62 / 3,083 ≈ 0,20: 0,16 < r ≤ 0,32 → С3");

  in.envelope.reset();
  in.complexity = 1;
  const std::map<std::string, std::string> chosen =
      Lines(report::MakeGostNote(in, gost7505::Calculate(in), "16.12.2026").index);
  EXPECT_EQ(chosen.count("Масса описывающей фигуры"), 0u);
  EXPECT_EQ(chosen.at("Степень сложности"), "задана: С2");
}

// With the point as the separator the fields are separated by commas, and a text holding one is
// quoted; the text starts with the byte-order mark, and a name a spreadsheet would run stands
// after a TAB.
TEST(Gost7505NoteTest, TheCsvWithThePoint) {
  gost7505::Input in = Forging('.');
  in.dimensions[1].name = "-L";
  EXPECT_EQ(report::GostCsvText(in, gost7505::Calculate(in)),
            "\xEF\xBB\xBF\"Расчётная масса поковки, кг\",1.5\r\n"
            "Отношение масс поковки и описывающей фигуры,0.17\r\n"
            "Степень сложности,С3\r\n"
            "Исходный индекс,8\r\n"
            "\"Дополнительный припуск на плоскостность, мм\",0.2\r\n"
            "\r\n"
            "Размер,Вид,\"Припуск 1, мм\",\"Припуск 2, мм\",\"Размер поковки, мм\",\"Принятый "
            "размер, мм\",\"Допуск, мм\",На чертеже\r\n"
            "Отв,внутренний,1.625,1.625,16.75,16.5,1.0,16.5 +0.3 −0.7\r\n"
            "\"\t-L\",наружный,—,1.625,121.625,121.5,1.4,121.5 +0.9 −0.5\r\n");
  // A name that reads as a number is a text too, its sign kept.
  in.dimensions[0].name = "+16";
  EXPECT_NE(report::GostCsvText(in, gost7505::Calculate(in))
                .find("\r\n\"\t+16\",внутренний,1.625,1.625,16.75,"),
            std::string::npos);
}

}  // namespace
