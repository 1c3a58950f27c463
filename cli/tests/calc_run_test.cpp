#include "cli/calc_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tests/in_process.h"
#include "route/visible_text.h"

namespace cli {
namespace {

using in_process::Calc;
using in_process::Outcome;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

const char* const kNotice =
    "Отливка таких размеров из данного материала при выбранном \n"
    "классе точности не изготавляется.\n"
    "\n"
    "Измените пожалуйста класс точности или способ отливки.\n";

// The route's findings: one line each on standard error after the table's calculation, each
// beginning «замечание:», with the exit status of the calculation; none for a clean route.
TEST(VarelonCalc, FindingsAreLinesOnStandardError) {
  const std::vector<std::string> sand_class_iii = {"casting", "--material", "1",  "--method",
                                                   "0",       "--class",    "2",  "--separator",
                                                   ",",       "--size",     "100"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = sand_class_iii;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {with({"--steps", "0,1,2,3,4", "--tolerance", "30"}),
       "замечание: «Точ/фрез п/чис. IT 11»: допуск последнего перехода 220 мкм шире допуска "
       "детали 30 мкм: маршрут не обеспечивает точность детали.\n"},
      {with({"--steps", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "--tolerance", "100", "--tsv"}),
       "замечание: «Точ/фрез тонк. IT 9»: допуск перехода 87 мкм уже не шире допуска детали 100 "
       "мкм: следующие за ним переходы служат только шероховатости поверхности.\n"
       "замечание: «Шлиф. черн. IT 9»: 2z(max) = -32 мкм — предельный припуск отрицателен: "
       "допуск перехода 87 мкм шире допуска предыдущего перехода «Точ/фрез тонк. IT 7» 35 мкм.\n"
       "замечание: «Шлиф. тонк. IT 5»: 2z(max) = -78 мкм — предельный припуск отрицателен: "
       "допуск детали 100 мкм шире допуска предыдущего перехода «Шлиф. тонк. IT 6» 22 мкм.\n"
       "замечание: «Шлиф. тонк. IT 5»: принятый 2z(min) = 0 мкм меньше расчётного 2z(min) = 1,26 "
       "мкм: принятые размеры округлены до ближайшего значения; уточнённый расчёт округляет их к "
       "большему металлу.\n"},
      {with({"--steps", "0,1,2,3,4", "--tolerance", "220"}), ""},
  };
  for (const Case& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, kExitDone) << c.args.back();
    EXPECT_EQ(run.err, c.err);
    EXPECT_FALSE(run.out.empty());
  }

  // The notice of a casting not made comes first, at the point the calculation reports it.
  const Outcome not_made = Calc({"casting", "--material", "1", "--method", "0", "--casting-range",
                                 "4", "--steps", "12", "--size", "0"});
  EXPECT_EQ(not_made.status, kExitDone);
  EXPECT_TRUE(not_made.err.starts_with(kNotice)) << not_made.err;
  EXPECT_EQ(Lines(not_made.err).back(),
            "замечание: «Шлиф. тонк. IT 5»: расчётный размер 0 мм и принятый размер 0 мм не больше "
            "нуля: такого размера быть не может.");
}

TEST(VarelonCalc, TsvIsTheRowsOfTheTableAndTheTotals) {
  const Outcome run = Calc(
      {"rolled", "--rolling", "sectional", "--steps", "12,0,1,1", "--separator", ",", "--tsv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "замечание: «Прокат»: принятый размер заготовки 31,79 мм вне выбранного диапазона "
            "диаметров проката «До 30»: выберите диапазон, в который он входит.\n");
  EXPECT_EQ(
      run.out,
      "\tRz, мкм\th, мкм\tПогр., мкм\t2z(min),мкм\td(min),мм\tTd, мкм\td(max),мм\t"
      "d(min),мм\t2z(max),мкм\t2z(min),мкм\n"
      "Прокат\t125\t150\t250\t---\t31,786\t1300\t33,09\t31,79\t---\t---\n"
      "Обдирка               IT 14\t125\t120\t0\t1050\t30,736\t520\t31,26\t30,74\t1830\t1050\n"
      "Точен. черн.         IT 12\t63\t60\t0\t490\t30,246\t210\t30,46\t30,25\t800\t490\n"
      "Шлиф. тонк.         IT 5\t0,8\t2\t0\t246\t30\t100\t30,1\t30\t360\t250\n"
      "totals\t2990\t1790\n");
}

// Display columns up to the end of the first `text` in `line`.
std::size_t EndOf(const std::string& line, const std::string& text) {
  return Width(line.substr(0, line.find(text) + text.size()));
}

TEST(VarelonCalc, TableAlignsColumnsByDisplayedWidth) {
  const Outcome run = Calc({"forging", "--forging", "die", "--steps", "0,9", "--mass-class", "5"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);  // header, stock, two steps, totals
  for (const std::string& line : lines) EXPECT_EQ(Width(line), Width(lines[0])) << line;
  EXPECT_EQ(EndOf(lines[1], "102.54"), EndOf(lines[0], "d(min),мм"));
  // The totals stand under columns 9 and 10.
  EXPECT_TRUE(lines[4].starts_with("Суммарные припуски, мкм"));
  EXPECT_EQ(EndOf(lines[4], " 4600"), EndOf(lines[0], "2z(max),мкм"));
  EXPECT_TRUE(lines[4].ends_with(" 2500"));  // under the last title, as every line ends
}

TEST(VarelonCalc, CastingThatIsNotMadePrintsTheNoticeAndTheTable) {
  const Outcome run = Calc({"casting", "--material", "3", "--casting-range", "4", "--tsv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, kNotice);
  EXPECT_EQ(Lines(run.out)[1], "Отливка\t0\t0\t750\t---\t100\t100\t100.1\t100\t---\t---");
  EXPECT_EQ(Calc({"casting", "--material", "3", "--method", "3"}).err, "");
}

TEST(VarelonCalc, CalculationErrorGoesToStandardErrorAlone) {
  const Outcome bad_length = Calc({"rolled", "--rolling", "cross-helical", "--length", ""});
  EXPECT_EQ(bad_length.status, 1);
  EXPECT_EQ(bad_length.out, "");
  EXPECT_EQ(bad_length.err, "'' is not a valid floating point value.\n");

  // The notice comes first: the check runs before the size is read.
  const Outcome not_made =
      Calc({"casting", "--material", "1", "--casting-range", "3", "--size", "30,5", "--tsv"});
  EXPECT_EQ(not_made.status, 1);
  EXPECT_EQ(not_made.out, "");
  EXPECT_EQ(not_made.err, std::string(kNotice) + "'30,5' is not a valid floating point value.\n");
}

TEST(VarelonCalc, WrongCommandLineSaysWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, "name the calculation: rolled, forging, casting, route or gost7505"},
      {{"--tsv"}, "name the calculation"},
      {{"rolling"}, "unexpected argument 'rolling'"},
      {{"rolled", "--rolling", "sectional", "--colour", "red"}, "unknown option '--colour'"},
      {{"rolled"}, "rolled needs --rolling"},
      {{"rolled", "--rolling", "round"}, "--rolling round: expected sectional or cross-helical"},
      {{"forging", "--forging", "die", "--accuracy", "1"},
       "--accuracy is not an option of forging"},
      {{"casting", "--material", "4"}, "--material 4: expected 1 or 2 or 3"},
      {{"rolled", "--rolling", "cross-helical", "--accuracy", "2"},
       "--accuracy 2: «Точность проката» of cross-helical rolling has the items 0 to 1"},
      {{"forging", "--forging", "free", "--mass-class", "x"}, "--mass-class x: not an item index"},
      {{"casting", "--material", "1", "--steps", "0,13"},
       "--steps, entry 13: «Механическая обработка» for sand moulds of class 0 has the items 0 "
       "to 12"},
      {{"forging", "--forging", "die", "--steps", "10"},
       "«Механическая обработка» for die forging has the items 0 to 9"},
      {{"rolled", "--rolling", "sectional", "--fixing", "3"}, "«Способ закреления детали»"},
      {{"rolled", "--rolling", "sectional", "--size"}, "--size needs a value"},
      // A document holds the whole case; a batch's lines are documents.
      {{"--open", "a.varelon", "rolled", "--rolling", "sectional"},
       "rolled cannot be given with --open: the document holds the calculation"},
      {{"--steps", "1", "--open", "a.varelon"}, "--steps cannot be given with --open"},
      {{"--open", "a.varelon", "--save", "b.varelon"}, "--save cannot be given with --open"},
      {{"--open"}, "--open needs a value"},
      {{"rolled", "--rolling", "sectional", "--save"}, "--save needs a value"},
      {{"--batch", "-", "--separator", ","},
       "--separator cannot be given with --batch: each line of its input is a document"},
      {{"--batch", "lines.jsonl", "--open", "a.varelon"}, "--open cannot be given with --batch"},
      {{"--batch", "--save", "b.varelon"}, "--save cannot be given with --batch"},
      {{"--batch", "--tsv"}, "--tsv cannot be given with --batch: it answers in JSON Lines"},
      {{"--batch", "-", "-"}, "unknown option '-'"},
  };
  for (const auto& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(run.out, "") << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // The longest list is in use only for sand moulds of class III.
  EXPECT_EQ(Calc({"casting", "--material", "1", "--class", "2", "--steps", "16"}).status, 0);
}

// Whatever the command line holds, what varelon-calc says about it is one line of UTF-8: a text
// given is quoted with its control characters and stray bytes as escapes, and no hint follows
// on a line of its own.
TEST(VarelonCalc, EveryMessageIsOneLineOfUtf8) {
  const std::vector<std::string> gost = {
      "gost7505",      "--mass", "0,62",    "--kr",        "1", "--class",      "3",
      "--steel-group", "1",      "--round", "--separator", ",", "--complexity", "1"};
  const auto with = [](std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const struct {
    std::vector<std::string> args;
    const char* line;
    int status;
  } cases[] = {
      {{"GOST7505"}, "varelon-calc: unexpected argument 'GOST7505'", 2},
      {{"part", "--bogus"}, "varelon-calc: --bogus is not an option of part", 2},
      {{"route", "--bogus"}, "varelon-calc: unknown option '--bogus'", 2},
      {{"--open", "x.varelon", "--save", "y.varelon"},
       "varelon-calc: --save cannot be given with --open",
       2},
      {{"forging", "--forging", "die", "--steps", "0", "--setup-error", "0=-250"},
       "varelon-calc: --setup-error 0=-250: the setup error ε cannot be negative",
       2},
      {{"rolled", "--rolling", "a\xff\r\nb"},
       "varelon-calc: --rolling a\\xff\\r\\nb: expected sectional or cross-helical",
       2},
      {{"rolled", "--rolling", "sectional", "--size", "3\xff"},
       "'3\\xff' is not a valid floating point value.",
       1},
      {{"--open", "a\xff\n.varelon"},
       "varelon-calc: a\\xff\\n.varelon: No such file or directory",
       2},
      {with(gost, {"--dimension", "Ø60;outer;60;6,3\t;6,3"}),
       "varelon-calc: --dimension Ø60;outer;60;6,3\\t;6,3: Размер «Ø60», поле «Ra поверхности 1, "
       "мкм»: «6,3\\t» не является числом",
       2},
      {with(gost, {"--dimension", "Ø\xff;outer;60;6,3;6,3"}),
       "varelon-calc: --dimension Ø\\xff;outer;60;6,3;6,3: the name is not UTF-8 text", 2},
      {with(gost, {"--dimension", "Ø6\u20280;outer;60;6,3;6,3"}),
       "varelon-calc: --dimension Ø6\\u20280;outer;60;6,3;6,3: the name holds a control "
       "character (a TAB or a line break)",
       2},
  };
  for (const auto& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, c.status) << c.line;
    EXPECT_EQ(run.out, "") << c.line;
    EXPECT_EQ(run.err, std::string(c.line) + "\n");
    EXPECT_TRUE(route::IsUtf8(run.err)) << c.line;
  }
}

// An empty file name names no file: a wrong command line, whichever option it is given to, before
// anything is calculated or printed.
TEST(VarelonCalc, AnEmptyFileNameIsAWrongCommandLine) {
  const std::vector<std::string> rolled = {"rolled", "--rolling", "sectional", "--steps", "0,1"};
  const std::vector<std::string> gost = {"gost7505",
                                         "--mass",
                                         "1",
                                         "--kr",
                                         "1",
                                         "--steel-group",
                                         "1",
                                         "--complexity",
                                         "1",
                                         "--class",
                                         "3",
                                         "--separator",
                                         ",",
                                         "--dimension",
                                         "Ø60;outer;60;6,3;6,3"};
  std::vector<std::vector<std::string>> runs;
  for (const char* option : {"--save", "--csv", "--note", "--diagram"}) {
    std::vector<std::string> args = rolled;
    args.insert(args.end(), {option, ""});
    runs.push_back(args);
    runs.push_back({"--open", "x.varelon", option, ""});
    if (std::string(option) == "--diagram") continue;
    args = gost;
    args.insert(args.end(), {option, ""});
    runs.push_back(args);
  }
  runs.push_back({"--open", ""});
  runs.push_back({"--batch", ""});
  for (const std::vector<std::string>& args : runs) {
    const std::string option = *(std::find(args.begin(), args.end(), "") - 1);
    const Outcome run = Calc(args);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
    EXPECT_EQ(run.out, "") << testing::PrintToString(args);
    EXPECT_EQ(run.err, "varelon-calc: " + option + " \"\": the file name is empty\n");
  }
}

// Each message names the option and the entry at fault, and says what the option takes: the
// range of the list that kind (and rolling kind) uses.
TEST(VarelonCalc, UsageMessageNamesTheEntryAndWhatIsAllowed) {
  const std::vector<std::string> sectional = {"rolled", "--rolling", "sectional"};
  const std::vector<std::string> cross_helical = {"rolled", "--rolling", "cross-helical"};
  const struct {
    std::vector<std::string> kind;
    std::vector<std::string> option;
    const char* message;
  } cases[] = {
      {sectional,
       {"--accuracy", "9999999999"},
       "--accuracy 9999999999: «Точность проката» of sectional rolling has the items 0 to 2"},
      {cross_helical,
       {"--accuracy", "99999999999999999999999999"},
       "--accuracy 99999999999999999999999999: «Точность проката» of cross-helical rolling has "
       "the items 0 to 1"},
      {cross_helical,
       {"--diameter-range", "7"},
       "--diameter-range 7: «Диаметр проката, мм» of cross-helical rolling has the items 0 to 6"},
      {sectional,
       {"--diameter-range", "-1"},
       "--diameter-range -1: not an item index; «Диаметр проката, мм» of sectional rolling has "
       "the items 0 to 3"},
      {sectional,
       {"--steps", "0000000013"},
       "--steps, entry 0000000013: «Механическая обработка» has the items 0 to 12"},
      {sectional,
       {"--steps", "0,5,13,2"},
       "--steps, entry 13: «Механическая обработка» has the items 0 to 12"},
      {sectional,
       {"--steps", "1,,2"},
       "--steps, entry \"\": not an item index; «Механическая обработка» has the items 0 to 12"},
      {{"forging", "--forging", "free"},
       {"--steps", "1, 2"},
       "--steps, entry  2: not an item index; «Механическая обработка» for free forging has the "
       "items 0 to 14"},
      {{"casting", "--material", "2", "--method", "3"},
       {"--steps", "12"},
       "--steps, entry 12: «Механическая обработка» for method 3 has the items 0 to 11"},
      {{"casting", "--material", "2"},
       {"--casting-range", "1.0"},
       "--casting-range 1.0: not an item index; «Наибольший размер отливки, мм» has the items 0 "
       "to "},
      {sectional, {"--rolling", "a\nb"}, "--rolling a\\nb: expected sectional or cross-helical"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.kind;
    args.insert(args.end(), c.option.begin(), c.option.end());
    const Outcome run = Calc(args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_TRUE(run.err.starts_with(std::string("varelon-calc: ") + c.message)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // Leading zeros spell the number: item 1, «Точен. черн.».
  const Outcome zeros =
      Calc({"rolled", "--rolling", "sectional", "--steps", "0000000001", "--tsv"});
  ASSERT_EQ(zeros.status, 0) << zeros.err;
  const std::vector<std::string> lines = Lines(zeros.out);
  ASSERT_EQ(lines.size(), 4u);  // header, stock, one step, totals
  EXPECT_TRUE(lines[2].starts_with("Точен. черн.")) << zeros.out;
}

// A text the user gave is shown up to 40 characters, cut between characters, and "…".
TEST(VarelonCalc, UsageMessageShortensALongEntry) {
  std::string cyrillic;
  for (int i = 0; i < 50000; ++i) cyrillic += "ж";
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "ж";
  const std::string long_latin(100000, 'x');
  const std::string forty_x(40, 'x');
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"rolled", "--rolling", cyrillic},
       "--rolling " + forty + "…: expected sectional or cross-helical"},
      {{"rolled", "--rolling", "sectional", "--steps", "1," + long_latin},
       "--steps, entry " + forty_x + "…: not an item index;"},
      {{"rolled", "--rolling", "sectional", "--" + long_latin},
       "unknown option '--" + std::string(38, 'x') + "…'"},
      {{"rolled", long_latin}, "unexpected argument '" + forty_x + "…'"},
      {{"rolled", "--rolling", "sectional", "--separator", long_latin},
       "--separator " + forty_x + "…: the decimal separator is"},
      // Exactly 40 characters are shown whole.
      {{"rolled", "--rolling", forty}, "--rolling " + forty + ": expected"},
  };
  for (const auto& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("varelon-calc: " + c.message)) << run.err;
    EXPECT_LT(run.err.size(), 300u);
  }
}

// The separator is one character no number text uses otherwise; a digit, sign, exponent letter
// or blank would make "30,786" read as another number, or not at all.
TEST(VarelonCalc, SeparatorIsACharacterNumbersDoNotUse) {
  for (const char* refused : {"5", "0", "E", "e", "-", "+", " ", "\t", "，", "", ",,", "ж"}) {
    const Outcome run = Calc({"rolled", "--rolling", "sectional", "--separator", refused});
    EXPECT_EQ(run.status, 2) << refused;
    EXPECT_EQ(run.out, "") << refused;
    EXPECT_NE(run.err.find(": the decimal separator is one printable ASCII character other than a "
                           "digit, +, -, E, e or a space\n"),
              std::string::npos)
        << run.err;
  }
  const struct {
    const char* separator;
    const char* size;
    const char* stock_row;
  } taken[] = {
      {",", "30,5", "Прокат\t125\t150\t250\t---\t31,55\t1600\t33,15\t31,55\t---\t---"},
      {".", "30.5", "Прокат\t125\t150\t250\t---\t31.55\t1600\t33.15\t31.55\t---\t---"},
      {"/", "30/5", "Прокат\t125\t150\t250\t---\t31/55\t1600\t33/15\t31/55\t---\t---"},
  };
  for (const auto& t : taken) {
    const Outcome run = Calc({"rolled", "--rolling", "sectional", "--separator", t.separator,
                              "--size", t.size, "--steps", "0", "--tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out)[1], t.stock_row);
  }
}

// A stream that refuses output, at once or when it is flushed, as a full disk or a closed
// standard output does.
class RefusingBuffer : public std::stringbuf {
 public:
  explicit RefusingBuffer(bool at_flush) : at_flush_(at_flush) {}

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return at_flush_ ? std::stringbuf::xsputn(s, n) : 0;
  }
  int overflow(int c) override { return at_flush_ ? std::stringbuf::overflow(c) : EOF; }
  int sync() override { return -1; }

 private:
  bool at_flush_;
};

TEST(VarelonCalc, OutputThatDoesNotArriveIsAnError) {
  const std::vector<std::string> runs[] = {
      {"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--tsv"},
      {"forging", "--forging", "die", "--steps", "0,9"},
      // The notice on standard error, then the table.
      {"casting", "--material", "3", "--casting-range", "4", "--tsv"},
      {"--help"},
  };
  for (const bool at_flush : {false, true}) {
    for (const auto& args : runs) {
      RefusingBuffer buffer(at_flush);
      std::ostream out(&buffer);
      std::istringstream in;
      std::ostringstream err;
      EXPECT_EQ(RunCalc(args, '.', in, out, err), kExitWriteFailed) << args[0] << " " << at_flush;
      EXPECT_TRUE(err.str().ends_with("varelon-calc: the output could not be written\n"))
          << err.str();
    }
  }
  // Nothing to write, nothing lost: the calculation error keeps its status.
  RefusingBuffer buffer(false);
  std::ostream out(&buffer);
  std::istringstream in;
  std::ostringstream err;
  EXPECT_EQ(RunCalc(std::vector<std::string>{"rolled", "--rolling", "sectional", "--size", "x"},
                    '.', in, out, err),
            kExitCalculationError);
  EXPECT_EQ(err.str(), "'x' is not a valid floating point value.\n");
}

TEST(VarelonCalc, HelpListsTheItemsBehindEveryIndex) {
  const Outcome run = Calc({"casting", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  for (const char* item :
       {"«Св.     500  до  1250 »", "«Св.   0.25   до      4»", "«Точ/фрез чер.      IT 15»",
        "«Поперечно-винтовой»", "«Консольное зарепление»", "«В оболичковые формы»", "«III»"}) {
    EXPECT_NE(run.out.find(item), std::string::npos) << item;
  }
}

// The help speaks of what the windows show: their labels and captions, each kind's own.
TEST(VarelonCalc, HelpNamesTheWindowsLabels) {
  const Outcome run = Calc({"--help"});
  ASSERT_EQ(run.status, 0);
  for (const char* text :
       {"--length TEXT      «Длина детали, мм»", "--allowance N      «Вид припуска», default 0",
        "--fixing N         «Способ закреления детали», default 0",
        "totals<TAB>largest<TAB>smallest of «Суммарные припуски, мкм»",
        "  --size «Min диаметр наиб. ступени, мм», --tolerance «Допуск на диам. наиб. ступени, "
        "мкм»",
        "  --size «Min  размер рассматрив-го сечения, мм», --tolerance «Допуск на размер "
        "рассмат-го сечения, мкм»",
        "  --size «Min размер рассматриваемого сечения, мм», --tolerance «Допуск на размер "
        "рассматриваемого сечения, мкм»",
        "    sectional      «Сортовой»\n", "  --steps «Механическая обработка»:\n",
        "  --steps, die forging «Механическая обработка»:\n",
        "  --steps, method 3 «Механическая обработка»:\n",
        "  --accuracy, cross-helical «Точность проката»:\n"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

// Nothing varelon-calc prints names a control of a window, which the user never sees: not the
// help, not a refused command line, a refused document or batch line, nor a calculation's error.
// Whether `text` holds a word (a run of ASCII letters, digits and '_') that names a control:
// Edit1, RG3, CB1, CListB2, clistb2, RB1, sg1, Memo1, Form4, Label or Label9. (std::regex would
// do the same, but g++ 12 warns inside it under the sanitizers.)
bool NamesAControl(const std::string& text) {
  const auto is_word = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_word(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_word(text[end])) ++end;
    const std::string word = text.substr(i, end - i);
    i = end;
    for (const char* prefix :
         {"Edit", "RG", "CB", "CListB", "clistb", "RB", "sg", "Memo", "Form", "Label"}) {
      const std::string p = prefix;
      if (!word.starts_with(p)) continue;
      const std::string digits = word.substr(p.size());
      const bool all_digits =
          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (all_digits && (!digits.empty() || p == "Label")) return true;
    }
  }
  return false;
}

TEST(VarelonCalc, PrintsNoNameOfAControl) {
  EXPECT_TRUE(NamesAControl("the text of Edit2"));
  EXPECT_TRUE(NamesAControl("(die forging, clistb2)"));
  EXPECT_FALSE(NamesAControl("«Механическая обработка» for die forging; RGB 1; Labels"));
  const std::vector<std::string> rolled = {"rolled", "--rolling", "sectional"};
  const std::vector<std::string> cross = {"rolled", "--rolling", "cross-helical"};
  const std::vector<std::string> free = {"forging", "--forging", "free"};
  const std::vector<std::string> die = {"forging", "--forging", "die"};
  const std::vector<std::string> sand = {"casting", "--material", "1"};
  const std::vector<std::string> options_tail[] = {
      {"--help"},
      {"--steps", "99"},
      {"--steps", "x"},
      {"--allowance", "2"},
      {"--fixing", "x"},
      {"--separator", "5"},
      {"--size", "x"},
      {"--length", "1e9999"},
      {"--colour", "red"},
      {"--accuracy", "9"},
      {"--diameter-range", "9"},
      {"--method", "9"},
      {"--size-class", "9"},
      {"--mass-class", "9"},
      {"--class", "9"},
      {"--casting-range", "9"},
      {"--open", "/nonexistent/a.varelon"},
  };
  std::vector<std::vector<std::string>> lines = {
      {},
      {"--help"},
      {"rolled"},
      {"rolled", "--rolling", "round"},
      {"casting", "--material", "4"},
      {"forging", "--forging", "hammer"},
      {"--batch", "-", "--tsv"},
      {"--open", "a.varelon", "--save", "b.varelon"},
      {"casting", "--material", "1", "--casting-range", "4"},
      {"casting", "--material", "1", "--class", "1", "--steps", "99"},
      {"casting", "--material", "1", "--class", "2", "--steps", "99"},
      {"casting", "--material", "1", "--method", "1", "--steps", "99"},
      {"casting", "--material", "1", "--method", "3", "--steps", "99"},
  };
  for (const auto& kind : {rolled, cross, free, die, sand}) {
    for (const auto& tail : options_tail) {
      std::vector<std::string> line = kind;
      line.insert(line.end(), tail.begin(), tail.end());
      lines.push_back(line);
    }
  }
  for (const auto& line : lines) {
    const Outcome run = Calc(line);
    EXPECT_NE(run.out + run.err, "") << testing::PrintToString(line);
    EXPECT_FALSE(NamesAControl(run.out + run.err)) << testing::PrintToString(line) << "\n"
                                                   << run.out << run.err;
  }
  // A batch's answers to lines that are refused or whose calculation fails.
  std::istringstream in(
      "{}\nnot json\n"
      R"({"format": "varelon", "version": "1.0", "kind": "rolled", "rolling": "sectional",)"
      R"( "accuracy": 7, "steps": [99], "allowance": 5, "fixing": 9, "length": "x"})"
      "\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunCalc(std::vector<std::string>{"--batch"}, '.', in, out, err), 0);
  EXPECT_NE(out.str(), "");
  EXPECT_FALSE(NamesAControl(out.str() + err.str())) << out.str() << err.str();
}

}  // namespace
}  // namespace cli
