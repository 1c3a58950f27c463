// varelon-calc gost7505: the lines it prints for the standard's worked example, and the one
// line of each refusal with its exit status.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/gost_options.h"
#include "cli/tests/gost_example.h"
#include "cli/tests/in_process.h"
#include "cli/tests/tsv_lines.h"
#include "testing/fresh_folder.h"

namespace cli {
namespace {

using in_process::Calc;

using testing::WorkedExample;

// The arguments with the value of `option` (its first occurrence) replaced, or the option and
// its value left out when `value` is null.
std::vector<std::string> With(std::vector<std::string> args, const std::string& option,
                              const char* value) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != option) continue;
    if (value) {
      args[i + 1] = value;
    } else {
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    return args;
  }
  if (value) {
    args.push_back(option);
    args.push_back(value);
  }
  return args;
}

TEST(VarelonCalcGost7505, TsvOfTheWorkedExample) {
  const auto outcome = Calc(WorkedExample({"--tsv"}));
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out,
            "Расчётная масса поковки, кг\t0,62\n"
            "Степень сложности\tС1\n"
            "Исходный индекс\t6\n"
            "Дополнительный припуск на плоскостность, мм\t0,2\n"
            "Ø60\t1,0\t1,0\t62\t62\t0,9\t+0,6\t-0,3\n"
            "Ø34\t1,0\t1,0\t36\t36\t0,8\t+0,5\t-0,3\n"
            "31\t1,2\t1,3\t33,5\t33,5\t0,8\t+0,5\t-0,3\n"
            "21\t1,1\t1,1\t23,2\t23\t0,8\t+0,5\t-0,3\n");
}

TEST(VarelonCalcGost7505, TsvWithTheFigureThePointAndAHole) {
  // The mass with K_р, the complexity from a cylinder, the point as the separator, an inner
  // size with a face not machined and an extra allowance, and rounding off.
  const auto outcome = Calc({"gost7505", "--tsv", "--mass", "0.5", "--kr", "1.24", "--steel-group",
                             "1", "--envelope", "cylinder:70:40", "--class", "3", "--dimension",
                             "Ø60;outer;60;6.3;6.3", "--dimension", "Ø20;inner;20;6.3;-;0.15"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // G = 0,62 kg; G_ф = π/4 · 73,5² · 42 · 7,85 · 10⁻⁶ = 1,4012... kg, r = 0,4424...: С2, index 7.
  EXPECT_EQ(outcome.out,
            "Расчётная масса поковки, кг\t0.62\n"
            "Отношение масс поковки и описывающей фигуры\t0.44\n"
            "Степень сложности\tС2\n"
            "Исходный индекс\t7\n"
            "Дополнительный припуск на плоскостность, мм\t0.2\n"
            "Ø60\t1.1\t1.1\t62.2\t62.2\t1.0\t+0.7\t-0.3\n"
            "Ø20\t1.15\t-\t18.85\t18.85\t0.9\t+0.3\t-0.6\n");
}

TEST(VarelonCalcGost7505, ReadableTable) {
  const auto outcome = Calc(WorkedExample());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "Расчётная масса поковки, кг: 0,62\n"
            "Степень сложности: С1\n"
            "Исходный индекс: 6\n"
            "Дополнительный припуск на плоскостность, мм: 0,2\n"
            "\n"
            "Размер  Припуск 1, мм  Припуск 2, мм  Размер поковки, мм  Принятый размер, мм  "
            "Допуск, мм  На чертеже\n"
            "Ø60               1,0            1,0                  62                   62         "
            "0,9  62 +0,6 −0,3\n"
            "Ø34               1,0            1,0                  36                   36         "
            "0,8  36 +0,5 −0,3\n"
            "31                1,2            1,3                33,5                 33,5         "
            "0,8  33,5 +0,5 −0,3\n"
            "21                1,1            1,1                23,2                   23         "
            "0,8  23 +0,5 −0,3\n");
}

TEST(VarelonCalcGost7505, EachRefusalIsOneLineNamingTheOption) {
  const std::vector<std::string> base = WorkedExample({"--tsv"});
  struct Case {
    std::vector<std::string> args;
    std::string line;
    int status = 2;
  };
  const Case cases[] = {
      {With(base, "--mass", nullptr), "gost7505 needs --mass"},
      {With(base, "--kr", nullptr), "gost7505 needs --kr"},
      {With(base, "--steel-group", nullptr), "gost7505 needs --steel-group"},
      {With(base, "--class", nullptr), "gost7505 needs --class"},
      {With(base, "--complexity", nullptr), "gost7505 needs --complexity or --envelope"},
      {With(base, "--envelope", "box:1:2:3"), "--complexity and --envelope cannot both be given"},
      {With(base, "--steel-group", "4"), "--steel-group 4: expected 1, 2 or 3"},
      {With(base, "--complexity", "0"), "--complexity 0: expected 1, 2, 3 or 4"},
      {With(base, "--class", "М3"), "--class М3: expected 1, 2, 3, 4 or 5"},
      {{"gost7505", "--mass", "1", "--kr", "1", "--steel-group", "1", "--class", "1",
        "--complexity", "1"},
       "gost7505 needs --dimension, given once for each dimension"},
      {With(With(base, "--complexity", nullptr), "--envelope", "sphere:10"),
       "--envelope sphere:10: expected cylinder:D:L or box:B:H:L"},
      {With(With(base, "--complexity", nullptr), "--envelope", "box:10:0:10"),
       "--envelope: Поле «Описывающая фигура»: H: значение должно быть больше нуля"},
      {With(base, "--dimension", "Ø60;outer;60;6,3"),
       "--dimension Ø60;outer;60;6,3: expected NAME;KIND;SIZE;RA1;RA2[;EXTRA]"},
      {With(base, "--dimension", "Ø60;diameter;60;6,3;6,3"),
       "--dimension Ø60;diameter;60;6,3;6,3: unknown kind diameter: expected outer, inner or "
       "thickness"},
      {With(base, "--dimension", "Ø\t60;outer;60;6,3;6,3"),
       "--dimension Ø\\t60;outer;60;6,3;6,3: the name holds a control character (a TAB or a "
       "line break)"},
      {With(base, "--mass", "0.62"),
       "--mass 0.62: Поле «Масса детали, кг»: «0.62» не является числом"},
      {With(base, "--mass", "0,6\n2"),
       "--mass 0,6\\n2: Поле «Масса детали, кг»: «0,6\\n2» не является числом"},
      {With(With(base, "--complexity", nullptr), "--envelope", "cylinder:1:1"),
       "--envelope: Поле «Описывающая фигура»: масса фигуры меньше расчётной массы поковки 0,62 "
       "кг: размеры фигуры должны быть габаритами детали"},
      {With(base, "--kr", "0"), "--kr 0: Поле «Коэффициент Kр»: значение должно быть больше нуля"},
      {With(base, "--mass", "251"),
       "--mass 251: Поле «Масса детали, кг»: расчётная масса поковки 251 кг больше 250 кг: ГОСТ "
       "7505-89 не распространяется на такие поковки"},
      {With(base, "--dimension", "Ø60;outer;6о;6,3;6,3"),
       "--dimension Ø60;outer;6о;6,3;6,3: Размер «Ø60», поле «Размер детали, мм»: «6о» не "
       "является числом"},
      {With(base, "--dimension", "Ø60;outer;-60;6,3;6,3"),
       "--dimension Ø60;outer;-60;6,3;6,3: Размер «Ø60», поле «Размер детали, мм»: значение "
       "должно быть больше нуля"},
      {With(base, "--dimension", "Ø60;outer;60;6,3;0"),
       "--dimension Ø60;outer;60;6,3;0: Размер «Ø60», поле «Ra поверхности 2, мкм»: значение "
       "должно быть больше нуля"},
      {With(base, "--dimension", "Ø60;outer;2600;-;-"),
       "--dimension Ø60;outer;2600;-;-: Размер «Ø60», поле «Размер детали, мм»: размер 2600 мм "
       "больше 2500 мм: таблица 3 ГОСТ 7505-89 не содержит таких размеров"},
      {With(With(With(base, "--mass", "0,5"), "--class", "1"), "--dimension",
            "Ø60;outer;400,01;6,3;6,3"),
       "--dimension Ø60;outer;400,01;6,3;6,3: Размер «Ø60», поле «Размер детали, мм»: для "
       "исходного индекса 1 в столбце 6 таблицы 3 ГОСТ 7505-89 значения нет: стандарт его не "
       "даёт"},
      {With(base, "--separator", ";"),
       "--separator ;: gost7505 splits --dimension at ';' and --envelope at ':'"},
      {With(base, "--separator", "5"),
       "--separator 5: the decimal separator is one printable ASCII character other than a "
       "digit, +, -, E, e or a space"},
      {With(base, "--diagram", "f.svg"),
       "--diagram cannot be given with gost7505: a forging by the tables of GOST 7505-89 has no "
       "allowance diagram"},
      {With(base, "--note", "f.pdf"), "--note needs a painter of the note, which this one has not"},
      {With(base, "--open", "f.varelon"),
       "--open cannot be given with gost7505: the document holds the calculation"},
      {With(base, "--steps", "1"), "--steps is not an option of gost7505"},
      {With(base, "--dimension", "Ø1;inner;1;6,3;6,3"),
       "--dimension Ø1;inner;1;6,3;6,3: Размер «Ø1», поле «Размер детали, мм»: размер поковки "
       "-0,8 мм не больше нуля: отверстие в поковке не образуется",
       1},
  };
  for (const Case& c : cases) {
    const auto outcome = Calc(c.args);
    EXPECT_EQ(outcome.status, c.status) << c.line;
    EXPECT_EQ(outcome.err, "varelon-calc: " + c.line + "\n");
    EXPECT_EQ(outcome.out, "") << c.line;
  }
}

// A name that is not UTF-8, on the command line or in a document, is refused before anything is
// printed or written: the table, the TSV and the files are promised as UTF-8.
TEST(VarelonCalcGost7505, ANameThatIsNotUtf8IsRefusedBeforeAnythingIsWritten) {
  const std::string folder = route::testing::FreshFolder("varelon_gost_utf8");
  const std::string csv = folder + "/t.csv";
  const std::string saved = folder + "/t.varelon";
  for (const bool tsv : {false, true}) {
    std::vector<std::string> args =
        WorkedExample({"--dimension", "Ø\xff;outer;60;6,3;6,3", "--csv", csv, "--save", saved});
    if (tsv) args.push_back("--tsv");
    const auto run = Calc(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "varelon-calc: --dimension Ø\\xff;outer;60;6,3;6,3: the name is not UTF-8 text\n");
  }
  EXPECT_FALSE(std::filesystem::exists(csv));
  EXPECT_FALSE(std::filesystem::exists(saved));

  // The same name in a document, and one on two lines.
  ASSERT_EQ(Calc(WorkedExample({"--save", saved})).status, 0);
  std::string text;
  {
    std::ifstream in(saved);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string document = folder + "/bad.varelon";
  const struct {
    const char* name;  // as the document's text holds it
    const char* reason;
  } cases[] = {
      {"Ø\xff", "Документ не в кодировке UTF-8: неверный байт (строка 12, столбец 16)."},
      {"Ø\\n60",
       "Значение «dimensions[0].name» содержит управляющий символ (табуляцию, перевод строки или "
       "другой), а обозначение размера пишется в одну строку."},
  };
  for (const auto& c : cases) {
    std::string bad = text;
    const std::string worked_name = "\"Ø60\"";
    std::string replacement = "\"";
    replacement += c.name;
    replacement += '"';
    bad.replace(bad.find(worked_name), worked_name.size(), replacement);
    {
      std::ofstream out(document);
      out << bad;
    }
    const auto run = Calc({"--open", document, "--tsv", "--csv", csv});
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, "varelon-calc: " + document + ": " + c.reason + "\n");
    EXPECT_FALSE(std::filesystem::exists(csv)) << c.name;
  }
  std::filesystem::remove_all(folder);
}

// One limit on the dimensions: whatever --save writes at it, --open opens and prints the same,
// and a dimension more is refused before anything is printed.
TEST(VarelonCalcGost7505, TheMostDimensionsAreSavedAndOpenedAgain) {
  const std::string folder = route::testing::FreshFolder("varelon_gost_most");
  const std::string file = folder + "/most.varelon";
  std::vector<std::string> args = WorkedExample({"--tsv", "--save", file});
  for (std::size_t d = 4; d < gost7505::kMaxDimensions; ++d) {
    std::string dimension = std::to_string(d);
    dimension += ";thickness;31;6,3;-";
    args.push_back("--dimension");
    args.push_back(dimension);
  }
  const auto saved = Calc(args);
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(testing::TsvLines(saved.out).size(), 4 + gost7505::kMaxDimensions);
  const auto opened = Calc({"--open", file, "--tsv"});
  EXPECT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.out, saved.out);

  std::filesystem::remove(file);
  args.insert(args.end(), {"--dimension", "h;thickness;31;6,3;-"});
  const auto refused = Calc(args);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "varelon-calc: --dimension is given 1001 times, and a forging has at most 1000 "
            "dimensions\n");
  EXPECT_FALSE(std::filesystem::exists(file));
  std::filesystem::remove_all(folder);
}

// --save writes the document of the calculation printed, which --open prints again; read back
// with nlohmann-json on its own.
TEST(VarelonCalcGost7505, SaveAndOpen) {
  const std::string folder = route::testing::FreshFolder("varelon_gost");
  const std::string file = folder + "/поковка.varelon";
  // The worked example with a hole, and one with the figure's ratio line, the point and a face
  // not machined, each printed as a table and as TSV.
  const std::vector<std::string> examples[] = {
      WorkedExample({"--dimension", "Ø20;inner;20;6,3;-;0,15"}),
      {"gost7505", "--mass", "0.5", "--kr", "1.24", "--steel-group", "2", "--envelope",
       "box:70:40:30", "--class", "4", "--dimension", "h;thickness;31;6.3;-", "--dimension",
       "L;outer;70;12.5;3.2;0.4"}};
  for (const auto& example : examples) {
    for (const bool tsv : {true, false}) {
      std::vector<std::string> args = example;
      args.insert(args.end(), {"--save", file});
      if (tsv) args.push_back("--tsv");
      const auto saved = Calc(args);
      ASSERT_EQ(saved.status, 0) << saved.err;
      std::ifstream in(route::testing::Utf8Path(file));
      const nlohmann::json doc = nlohmann::json::parse(in);
      EXPECT_EQ(doc["kind"], "gost7505");
      if (&example == &examples[0]) {
        EXPECT_EQ(doc["dimensions"].size(), 5u);
        EXPECT_EQ(doc["dimensions"][4]["ra"][1], "—");
        EXPECT_EQ(
            doc["result"]["rows"][8],
            nlohmann::json::parse(R"(["Ø20", "1,05", "-", "18,95", "19", "0,8", "+0,3", "-0,5"])"));
      }
      std::vector<std::string> open = {"--open", file};
      if (tsv) open.push_back("--tsv");
      const auto opened = Calc(open);
      EXPECT_EQ(opened.status, 0) << opened.err;
      EXPECT_EQ(opened.out, saved.out);
      EXPECT_EQ(opened.err, "");
    }
  }
  // The document has no diagram, and its note wants a painter; each is refused in one line
  // before anything is printed.
  for (const auto& [option, line] :
       {std::pair{"--diagram",
                  "--diagram cannot be given with a gost7505 document: a forging "
                  "by the tables of GOST 7505-89 has no allowance diagram"},
        std::pair{"--note", "--note needs a painter of the note, which this one has not"}}) {
    // A PNG, which every system draws diagrams as.
    const auto opened = Calc({"--open", file, option, folder + "/out.png"});
    EXPECT_EQ(opened.status, 2);
    EXPECT_EQ(opened.out, "");
    EXPECT_EQ(opened.err, "varelon-calc: " + std::string(line) + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/out.png"));
  }
  // A document whose calculation is refused names the file; one that is no document is refused
  // by the reader of every kind.
  {
    std::ofstream out(route::testing::Utf8Path(file));
    out << R"({"format": "varelon", "version": "1.2", "kind": "gost7505", "mass": "300",
      "kr": "1", "steel-group": 1, "complexity": 1, "class": 1, "round": false,
      "dimensions": [], "separator": ","})";
  }
  auto refused = Calc({"--open", file});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "varelon-calc: " + file +
                             ": Поле «Масса детали, кг»: расчётная масса поковки 300 кг больше "
                             "250 кг: ГОСТ 7505-89 не распространяется на такие поковки\n");
  {
    std::ofstream out(route::testing::Utf8Path(file));
    out << R"({"format": "varelon", "version": "1.2", "kind": "gost7505", "mass": "1"})";
  }
  refused = Calc({"--open", file});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "varelon-calc: " + file + ": В документе нет ключа «kr».\n");
  std::filesystem::remove_all(folder);
}

// A batch answers a gost7505 document with the lines --tsv prints for it, split at TAB; a
// calculation it refuses with its error box's text; a document its reader refuses, and every
// line of the other kinds, as before. The answers are read back with nlohmann-json.
TEST(VarelonCalcGost7505, BatchAnswersTheTsvLines) {
  const std::string folder = route::testing::FreshFolder("varelon_gost_batch");
  const std::string saved = folder + "/saved.varelon";
  // Each document on one line, as --save writes it; its result part is not read.
  const auto one_line = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--save", saved});
    const auto run = Calc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    std::ifstream in(saved);
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["result"] = 5;
    return doc.dump();
  };
  const std::vector<std::string> figure = {"gost7505",
                                           "--mass",
                                           "0.5",
                                           "--kr",
                                           "1.24",
                                           "--steel-group",
                                           "2",
                                           "--envelope",
                                           "box:70:40:30",
                                           "--class",
                                           "4",
                                           "--dimension",
                                           "h;thickness;31;6.3;-",
                                           "--dimension",
                                           "Ø20;inner;20;1.6;1.6"};
  std::string escaped = one_line(figure);
  // The kind spelled with a JSON escape is the same kind.
  escaped.replace(escaped.find("\"gost7505\""), 10, "\"gost\\u0037505\"");
  std::ifstream example_file(VARELON_EXAMPLE_PATH);
  const std::string route_line = nlohmann::json::parse(example_file).dump();
  const std::string batch_lines[] = {
      route_line,
      one_line(WorkedExample()),
      escaped,
      R"({"format":"varelon","version":"1.2","kind":"gost7505","mass":"0,62","kr":"1",)"
      R"("steel-group":1,"complexity":1,"class":3,"round":false,"separator":",","dimensions":)"
      R"([{"name":"Ø1","kind":"inner","size":"1","ra":["6,3","6,3"],"extra":""}]})",
      R"({"format":"varelon","version":"1.2","kind":"gost7505","mass":"0,5","kr":"1",)"
      R"("steel-group":1,"complexity":1,"class":1,"round":false,"separator":",","dimensions":)"
      R"([{"name":"Ø60","kind":"outer","size":"400,01","ra":["6,3","6,3"],"extra":""}]})",
      R"({"format":"varelon","version":"1.2","kind":"gost7505","mass":"1"})",
      R"({"format":"varelon","version":"1.0","kind":"rolled","comment":"gost7505"})",
      "gost7505",
  };
  const std::string batch = folder + "/batch.jsonl";
  {
    std::ofstream out(batch);
    for (const std::string& line : batch_lines) out << line << '\n';
  }
  const auto run = Calc({"--batch", batch});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<nlohmann::json> answers;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), std::size(batch_lines));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]["line"], i + 1);
    if (i > 0) {
      EXPECT_EQ(answers[i]["findings"], nlohmann::json::array()) << i;
    }
  }
  // The route kinds' answer keeps its totals, not-made and the example's two findings.
  EXPECT_FALSE(answers[0]["rows"].empty());
  EXPECT_EQ(answers[0]["findings"].size(), 2u);
  EXPECT_TRUE(answers[0].contains("totals"));
  EXPECT_EQ(answers[0]["not-made"], false);
  // The die forgings: the cells exactly as --tsv prints them, and nothing else.
  const std::vector<std::string> printed[] = {WorkedExample({"--tsv"}), figure};
  for (std::size_t i = 0; i < std::size(printed); ++i) {
    std::vector<std::string> args = printed[i];
    if (args.back() != "--tsv") args.push_back("--tsv");
    const auto tsv = Calc(args);
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const nlohmann::json& answer = answers[1 + i];
    EXPECT_EQ(answer["rows"].get<std::vector<std::vector<std::string>>>(),
              cli::testing::TsvLines(tsv.out))
        << "line " << 2 + i;
    EXPECT_EQ(answer.size(), 3u) << answer.dump();
  }
  EXPECT_EQ(answers[2]["rows"][1][0], "Отношение масс поковки и описывающей фигуры");
  // Calculations refused: a hole its allowances close, a cell the standard leaves empty.
  EXPECT_EQ(answers[3],
            nlohmann::json::parse(
                R"({"line":4,"error":"Размер «Ø1», поле «Размер детали, мм»: размер поковки -0,8 )"
                R"(мм не больше нуля: отверстие в поковке не образуется.","findings":[]})"));
  EXPECT_EQ(answers[4],
            nlohmann::json::parse(
                R"({"line":5,"error":"Размер «Ø60», поле «Размер детали, мм»: для исходного )"
                R"(индекса 1 в столбце 6 таблицы 3 ГОСТ 7505-89 значения нет: стандарт его не )"
                R"(даёт.","findings":[]})"));
  // Documents refused by their readers.
  EXPECT_EQ(answers[5], nlohmann::json::parse(
                            R"({"line":6,"refused":"В документе нет ключа «kr».","findings":[]})"));
  EXPECT_EQ(answers[6].size(), 3u);
  EXPECT_NE(answers[6]["refused"].get<std::string>().find("rolling"), std::string::npos);
  EXPECT_TRUE(answers[7].contains("refused"));
  std::filesystem::remove_all(folder);
}

TEST(VarelonCalcGost7505, TheWordNamesTheKindOnlyOnItsOwn) {
  EXPECT_TRUE(NamesGost7505(std::vector<std::string>{"gost7505"}));
  EXPECT_TRUE(NamesGost7505(std::vector<std::string>{"--tsv", "gost7505", "--round"}));
  EXPECT_TRUE(NamesGost7505(std::vector<std::string>{"--round", "gost7505"}));
  // A file of that name is no kind.
  EXPECT_FALSE(NamesGost7505(std::vector<std::string>{"rolled", "--save", "gost7505"}));
  EXPECT_FALSE(NamesGost7505(std::vector<std::string>{"--batch", "gost7505"}));
  EXPECT_FALSE(NamesGost7505(std::vector<std::string>{"rolled", "--rolling", "sectional"}));
}

TEST(VarelonCalcGost7505, HelpTellsTheKind) {
  for (const auto& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"gost7505", "--help"}}) {
    const auto outcome = Calc(args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("varelon-calc gost7505 --mass TEXT"), std::string::npos);
    EXPECT_NE(outcome.out.find("gost7505 «Поковка по ГОСТ 7505-89»"), std::string::npos);
    EXPECT_NE(outcome.out.find("--dimension \"NAME;KIND;SIZE;RA1;RA2[;EXTRA]\""),
              std::string::npos);
  }
}

}  // namespace
}  // namespace cli
