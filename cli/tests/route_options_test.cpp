// varelon-calc route (a route of one's own) and --save-route (any kind carried over into one):
// the table, the refusals naming the option, the row and the field, and the files written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/tests/in_process.h"
#include "cli/tests/tsv_lines.h"
#include "route/route_steps.h"
#include "testing/csv_reader.h"
#include "testing/run_program.h"
#ifdef VARELON_NOTE
#include "testing/pdf_text.h"
#endif

namespace cli {
namespace {

using in_process::Calc;
using in_process::Outcome;

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "route_options_" + std::to_string(getpid()) + "_" + name;
}

// The refined die forging's route typed in as one's own, rounded to tenths.
std::vector<std::string> Forging(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"route",
                                   "--size",
                                   "100,5",
                                   "--separator",
                                   ",",
                                   "--blank",
                                   "Поковка;160;200;270;2200",
                                   "--step",
                                   "Точ/фрез черн.;100;100;870;250;k=0,06",
                                   "--step",
                                   "Точ/фрез чис.;25;25;220;16;k=0,05",
                                   "--step",
                                   "Шлиф. тонк.;2,5;5;100",
                                   "--rounding",
                                   "1"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(VarelonCalcRoute, PrintsTheRefinedMethodsTwelveColumns) {
  const Outcome run = Calc(Forging({"--tsv"}));
  EXPECT_EQ(run.status, 0) << run.err;
  // The die forging's one finding, as the kind tells it: on standard error.
  EXPECT_EQ(run.err,
            "замечание: «Точ/фрез чис.»: принятый 2z(min) = 400 мкм меньше расчётного 2z(min) = "
            "445,538555093459 мкм: размер этого перехода округлён к большему металлу на большую "
            "величину, чем размер предыдущего.\n");
  EXPECT_EQ(run.out,
            "\tRz, мкм\th, мкм\tПогр., мкм\tε, мкм\t2z(min),мкм\td(min),мм\tTd, мкм\td(max),мм\t"
            "d(min),мм\t2z(max),мкм\t2z(min),мкм\n"
            "Поковка\t160\t200\t270\t---\t---\t102,528473334812\t2200\t104,8\t102,6\t---\t---\n"
            "Точ/фрез черн.\t100\t100\t16,2\t250\t1455,93477971896\t101,072538555093\t870\t"
            "101,97\t101,1\t2830\t1500\n"
            "Точ/фрез чис.\t25\t25\t13,5\t16\t445,538555093459\t100,627\t220\t100,92\t100,7\t"
            "1050\t400\n"
            "Шлиф. тонк.\t2,5\t5\t0\t0\t127\t100,5\t100\t100,6\t100,5\t320\t200\n"
            "totals\t4200\t2100\n");

  // A hole, one-sided, ρ₀ from its parts, a grade, a ρ typed and sizes taken.
  const Outcome hole = Calc({"route",
                             "--surface",
                             "hole",
                             "--allowance",
                             "1",
                             "--size",
                             "57,4",
                             "--separator",
                             ",",
                             "--blank",
                             "Отливка;200;300;;1000;56",
                             "--blank-deviation",
                             "ρ_см=1000",
                             "--blank-deviation",
                             "ρ_кор=500",
                             "--step",
                             "Зенкерование;50;50;IT11;100;12,5",
                             "--step",
                             "Развёртывание;10;20;58",
                             "--rounding",
                             "tolerance",
                             "--tsv"});
  ASSERT_EQ(hole.status, 0) << hole.err;
  const auto lines = testing::TsvLines(hole.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0][6], "D(max),мм");
  EXPECT_EQ(lines[1],
            (std::vector<std::string>{"Отливка", "200", "300", "1118,03398874989", "---", "---",
                                      "55,5694660112501", "1000", "55", "56", "---", "---"}));
  EXPECT_EQ(lines[2][3], "12,5");
  EXPECT_EQ(lines[2][7], "190");  // IT11 at 57,4 mm
}

// Every choice of --rounding, the first and the last number of decimals too: the accepted sizes
// above the final row.
TEST(VarelonCalcRoute, RoundsToEachRowsTdOrToZeroToSixDecimals) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"tolerance", {"102,6", "101,08", "100,63"}},  // Td 2200, 870 and 220
      {"0", {"103", "102", "101"}},
      {"6", {"102,528474", "101,072539", "100,627"}},
  };
  for (const auto& [rounding, accepted] : cases) {
    SCOPED_TRACE(rounding);
    std::vector<std::string> args = Forging({"--tsv"});
    args[14] = rounding;
    const Outcome run = Calc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = testing::TsvLines(run.out);
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t row = 1; row <= accepted.size(); ++row) {
      EXPECT_EQ(lines[row][9], accepted[row - 1]) << row;
    }
  }
}

// Each kind by the refined method, carried over and opened: the same lines to the byte; the file
// is a route document.
TEST(VarelonCalcRoute, AKindCarriedOverPrintsWhatTheKindPrints) {
  const std::vector<std::vector<std::string>> kinds = {
      {"forging", "--forging",     "die",   "--mass-class", "1",      "--steps",
       "0,2,9",   "--size",        "100,5", "--separator",  ",",      "--surface",
       "hole",    "--setup-error", "0=250", "--refinement", "0=0,06", "--setup-error",
       "2=16",    "--refinement",  "2=0,05"},
      {"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--fixing", "1", "--refined",
       "--refinement", "1=0.04"},
      {"casting", "--material", "2", "--class", "2", "--steps", "0,3,16", "--allowance", "1",
       "--surface", "hole", "--setup-error", "16=12,5", "--separator", ","},
  };
  for (std::vector<std::string> args : kinds) {
    SCOPED_TRACE(args[0]);
    const std::string file = TempPath("carried.varelon");
    args.insert(args.end(), {"--tsv", "--save-route", file});
    const Outcome kind = Calc(args);
    ASSERT_EQ(kind.status, 0) << kind.err;
    const Outcome opened = Calc({"--open", file, "--tsv"});
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, kind.out);
    // The same findings, but those about the kind's own tables (a blank outside its range).
    std::istringstream findings(opened.err);
    for (std::string line; std::getline(findings, line);) {
      EXPECT_NE(kind.err.find(line + "\n"), std::string::npos) << line;
    }
    const nlohmann::json doc = nlohmann::json::parse(route::testing::ReadFile(file));
    EXPECT_EQ(doc["kind"], "route");
    EXPECT_EQ(doc["version"], "1.4");
    EXPECT_EQ(doc["result"]["rows"].size(), 5u);
    unlink(file.c_str());
  }
}

TEST(VarelonCalcRoute, RefusalsNameTheOptionTheRowAndTheField) {
  const auto with = [](std::vector<std::string> args, std::size_t at, std::string value) {
    args.at(at) = std::move(value);
    return args;
  };
  const std::vector<std::string> good = Forging();
  std::vector<std::string> more_steps = good;
  for (std::size_t s = 3; s <= route::kMaxSteps; ++s) {
    more_steps.insert(more_steps.end(), {"--step", "Шлифование;1;1;10"});
  }
  // Indices into Forging(): 2 the size, 6 the blank, 8, 10 and 12 the steps, 14 the rounding.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      // The form of the options.
      {{"route", "--blank", "a;1;1;1;1", "--step", "b;1;1;1"}, "route needs --size"},
      {{"route", "--size", "1", "--step", "b;1;1;1"}, "route needs --blank"},
      {{"route", "--size", "1", "--blank", "a;1;1;1;1"},
       "route needs --step, given once for each step in route order"},
      {with(good, 6, "Поковка;160;200;270"),
       "--blank Поковка;160;200;270: expected NAME;RZ;H;RHO;TD[;ACCEPTED]"},
      {with(good, 8, "Точение;1;1"),
       "--step Точение;1;1: expected NAME;RZ;H;TD[;EPS[;RHO[;ACCEPTED]]]"},
      {with(good, 8, "Точение;1;1;1;;;;"),
       "--step Точение;1;1;1;;;;: expected NAME;RZ;H;TD[;EPS[;RHO[;ACCEPTED]]]"},
      {with(good, 6, "Поковка;160;200;270;2200;103;"),
       "--blank Поковка;160;200;270;2200;103;: expected NAME;RZ;H;RHO;TD[;ACCEPTED]"},
      {more_steps, "--step is given 101 times, and a route has at most 100 steps"},
      {Forging({"--blank-deviation", "ρ_см"}), "--blank-deviation ρ_см: expected NAME=TEXT"},
      {with(good, 14, "7"), "--rounding 7: expected tolerance or a number of decimals 0 to 6"},
      {with(good, 14, ""), "--rounding \"\": expected tolerance or a number of decimals 0 to 6"},
      {with(good, 4, ";"), "--separator ;: route splits --blank and --step at ';'"},
      {Forging({"--steps", "0,2"}),
       "--steps is not an option of route: its steps are given by --step"},
      {Forging({"--refined"}),
       "--refined is not an option of route: it is always calculated by the refined method, its "
       "ε and K_y given in --step"},
      {Forging({"--save-route", "x.varelon"}),
       "--save-route cannot be given with route: --save saves the route"},
      {{"rolled", "--rolling", "sectional", "--step", "a;1;1;1"},
       "--step is not an option of rolled: it gives a row of a route of one's own"},
      {{"rolled", "--rolling", "sectional", "--save-route", "x.varelon"},
       "--save-route needs a route with a step: tick at least one with --steps"},
      // The values, before anything is computed.
      {with(good, 2, "100.5"), "--size 100.5: Поле «Min диаметр вала, мм»: «100.5» — не число."},
      {with(good, 10, "Точ/фрез чис.;25;2,5,;220;16;k=0,05"),
       "--step Точ/фрез чис.;25;2,5,;220;16;k=0,05: Переход 2, поле «h, мкм»: «2,5,» — не "
       "число."},
      {with(good, 8, "Точ/фрез черн.;100;100;IT4"),
       "--step Точ/фрез черн.;100;100;IT4: Переход 1, поле «Td, мкм»: квалитета «IT4» нет в "
       "таблице допусков: в ней IT5…IT17."},
      {with(good, 8, "Точ/фрез черн.;100;100;870;250;k=-0,06"),
       "--step Точ/фрез черн.;100;100;870;250;k=-0,06: Переход 1, поле «K_y»: отрицательное "
       "значение «-0,06» недопустимо."},
      {with(good, 12, "Шлиф. тонк.;2,5;5;100;;;100,5"),
       "--step Шлиф. тонк.;2,5;5;100;;;100,5: Переход 3, поле «Принятый размер, мм»: у "
       "последнего перехода размер — размер детали, принятый размер не задают."},
      {with(good, 6, "Поковка;160;200;270;0"),
       "--blank Поковка;160;200;270;0: Заготовка, поле «Td, мкм»: допуск «0» должен быть больше "
       "нуля."},
      {Forging({"--blank-deviation", "ρ_см=200"}),
       "--blank Поковка;160;200;270;2200: Заготовка, поле «ρ, мкм»: ρ₀ задано и числом, и "
       "составляющими, а нужно что-то одно."},
      {with(Forging({"--blank-deviation", "ρ_см=200", "--blank-deviation", "ρ_кор=-1"}), 6,
            "Поковка;160;200;;2200"),
       "--blank-deviation ρ_кор=-1: Заготовка, составляющая ρ₀ «ρ_кор»: отрицательное значение "
       "«-1» недопустимо."},
  };
  for (const auto& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_TRUE(run.err.starts_with("varelon-calc: " + c.message + "\n")) << run.err;
  }
  // An overflow is the engine's, exit 1.
  const Outcome overflow = Calc(with(good, 2, "1E4000"));
  EXPECT_EQ(overflow.status, 1);
  EXPECT_EQ(overflow.err, "Floating point overflow.\n");
  // A document whose route is refused names the file.
  const std::string file = TempPath("refused.varelon");
  ASSERT_EQ(Calc(Forging({"--save", file})).status, 0);
  std::string text = route::testing::ReadFile(file);
  text.replace(text.find("\"rz\": \"25\""), 10, "\"rz\": \"-25\"");
  { std::ofstream(file) << text; }
  const Outcome opened = Calc({"--open", file});
  EXPECT_EQ(opened.status, 2);
  EXPECT_EQ(opened.err, "varelon-calc: " + file +
                            ": Переход 2, поле «Rz, мкм»: отрицательное значение «-25» "
                            "недопустимо.\n");
  unlink(file.c_str());
}

// --help gives the route's command line and its options, each line no wider than the rest of
// the help's own text.
TEST(VarelonCalcRoute, HelpTellsTheCommandLineAndItsOptions) {
  const Outcome run = Calc({"--help"});
  ASSERT_EQ(run.status, 0);
  for (const char* text :
       {"  varelon-calc route [--surface shaft|hole] [--allowance 0|1] --size TEXT\n"
        "                     --blank \"NAME;RZ;H;RHO;TD[;ACCEPTED]\" [--blank-deviation "
        "NAME=TEXT]...\n"
        "                     --step \"NAME;RZ;H;TD[;EPS[;RHO[;ACCEPTED]]]\"... [--rounding "
        "tolerance|N]\n"
        "                     [--separator C] [--tsv] [--save FILE] [--csv FILE] [--note FILE]\n"
        "                     [--diagram FILE]\n",
        "route «Свой маршрут»", "  --blank-deviation NAME=TEXT\n", "k=K_y for K_y times ρ₀",
        "a grade IT5 to IT17", "  --rounding tolerance|N\n", "or to N decimals, 0 to 6",
        "exit status 2", "  --save-route FILE  rolled, forging and casting"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
  const std::size_t from = run.out.find("route «Свой маршрут»");
  ASSERT_NE(from, std::string::npos);
  std::istringstream lines(run.out.substr(from, run.out.find("\npart ", from) - from));
  for (std::string line; std::getline(lines, line);) {
    const auto characters = std::count_if(line.begin(), line.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    EXPECT_LE(characters, 100) << line;
  }
}

// The saved route opens and prints again; its CSV holds the printed table, its note the inputs
// and the working (through the program, which paints the note with varelon-note).
TEST(VarelonCalcRoute, SavesWritesItsCsvAndNote) {
  const std::string saved = TempPath("route.varelon");
  const std::string csv = TempPath("route.csv");
  // Rounded to each row's own Td.
  std::vector<std::string> args = Forging({"--tsv", "--save", saved, "--csv", csv});
  args.erase(args.begin() + 13, args.begin() + 15);
  args[6] = "Поковка;160;200;270;2200;103";
  args[10] = "Точ/фрез чис.;25;25;220;16;k=0,05;100,65";
#ifdef VARELON_NOTE
  const std::string note = TempPath("route.pdf");
  args.insert(args.end(), {"--note", note});
#endif
  const route::testing::Outcome run =
      route::testing::RunProgram(VARELON_CALC_PATH, args, {"LC_ALL=C"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto printed = testing::TsvLines(run.out);
  ASSERT_EQ(printed.size(), 6u);
  EXPECT_EQ(printed.back(), (std::vector<std::string>{"totals", "4600", "2500"}));
  EXPECT_EQ(Calc({"--open", saved, "--tsv"}).out, run.out);
  const report::testing::CsvRecords records =
      report::testing::AsShown(report::testing::ReadCsv(route::testing::ReadFile(csv), ';'));
  // A heading row over the column groups, then the printed rows.
  ASSERT_EQ(records.size(), printed.size() + 1);
  for (std::size_t row = 0; row + 1 < printed.size(); ++row) {
    EXPECT_EQ(records[row + 1], printed[row]);
  }
#ifdef VARELON_NOTE
  std::string text;
  for (const std::string& page : report::testing::PdfPages(note)) {
    text += report::testing::Squeezed(page) + " ";
  }
  for (const char* expected :
       {"Свой маршрут", "Поковка",
        "Точ/фрез чис.: Rz 25 мкм, h 25 мкм, Td 220 мкм, ε 16 мкм, "
        "K_y 0,05, принятый размер 100,65 мм",
        "d₀ принят по выбору технолога (расчётный d(min)₀ = 102,528473334812): d₀ = 103",
        "до знака допуска Td₁ = 870 мкм: d₁ = окр↑(d(min)₁; 0,01) = окр↑(101,072538555093; 0,01) "
        "= 101,08"}) {
    EXPECT_NE(text.find(report::testing::Squeezed(expected)), std::string::npos) << expected;
  }
  unlink(note.c_str());
#endif
  unlink(saved.c_str());
  unlink(csv.c_str());
}

}  // namespace
}  // namespace cli
