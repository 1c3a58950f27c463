#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "cli/tests/in_process.h"

// varelon-calc with the refined method: the options, the 12 columns and the refusals.
namespace cli {
namespace {

using in_process::Calc;
using in_process::Outcome;

const std::vector<std::string> kDie = {"forging", "--forging",   "die",   "--mass-class",
                                       "1",       "--steps",     "0,2,9", "--size",
                                       "100,5",   "--separator", ",",     "--tsv"};

std::vector<std::string> Die(std::vector<std::string> more) {
  std::vector<std::string> args = kDie;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(VarelonCalcRefined, TsvHasTheSetupErrorAfterTheSpatialDeviation) {
  const Outcome run = Calc(Die({"--setup-error", "0=250", "--refinement", "0=0,06", "--setup-error",
                                "2=16", "--refinement", "2=0,05", "--surface", "hole"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "замечание: «Точ/фрез чис. IT 11»: принятый 2z(min) = 400 мкм меньше расчётного "
            "2z(min) = 445,538555093459 мкм: размер этого перехода округлён к большему металлу на "
            "большую величину, чем размер предыдущего.\n");
  EXPECT_EQ(run.out,
            "\tRz, мкм\th, мкм\tПогр., мкм\tε, мкм\t2z(min),мкм\tD(max),мм\tTd, мкм\tD(min),мм\t"
            "D(max),мм\t2z(max),мкм\t2z(min),мкм\n"
            "Поковка\t160\t200\t270\t---\t---\t98,4715266651875\t2200\t96,2\t98,4\t---\t---\n"
            "Точ/фрез черн.    IT 14\t100\t100\t16,2\t250\t1455,93477971896\t99,9274614449065\t"
            "870\t99,03\t99,9\t2830\t1500\n"
            "Точ/фрез чис.      IT 11\t25\t25\t13,5\t16\t445,538555093459\t100,373\t220\t"
            "100,08\t100,3\t1050\t400\n"
            "Шлиф. тонк.          IT 5\t2,5\t5\t0\t0\t127\t100,5\t100\t100,4\t100,5\t320\t200\n"
            "totals\t4200\t2100\n");
}

// Each of the four options alone switches the method on; the last text given for a step counts.
TEST(VarelonCalcRefined, AnyOfTheOptionsSwitchesTheMethodOn) {
  const std::string refined_header = "\tRz, мкм\th, мкм\tПогр., мкм\tε, мкм\t";
  for (const std::vector<std::string>& more :
       std::vector<std::vector<std::string>>{{"--refined"},
                                             {"--surface", "shaft"},
                                             {"--setup-error", "9=0"},
                                             {"--refinement", "0=0"}}) {
    const Outcome run = Calc(Die(more));
    EXPECT_EQ(run.status, 0) << more[0];
    EXPECT_TRUE(run.out.starts_with(refined_header)) << more[0];
  }
  EXPECT_TRUE(Calc(kDie).out.starts_with("\tRz, мкм\th, мкм\tПогр., мкм\t2z(min),мкм\t"));
  const Outcome twice = Calc(Die({"--setup-error", "0=1", "--setup-error", "0=250"}));
  EXPECT_NE(twice.out.find("\t250\t1455,93477971896\t"), std::string::npos);
}

TEST(VarelonCalcRefined, RefusalsNameWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {Die({"--setup-error", "1=5"}),
       "varelon-calc: --setup-error 1=5: item 1 is not ticked in --steps\n"},
      {Die({"--refinement", "10=1"}),
       "varelon-calc: --refinement 10=1: «Механическая обработка» for die forging has the "
       "items 0 to 9\n"},
      {Die({"--setup-error", "250"}), "varelon-calc: --setup-error 250: expected ITEM=TEXT\n"},
      {Die({"--surface", "bore"}), "varelon-calc: --surface bore: expected shaft or hole\n"},
      {{"rolled", "--rolling", "sectional", "--surface", "hole"},
       "varelon-calc: --surface hole: a rolled bar is machined on the outside only (shaft)\n"},
      {{"--open", "x.varelon", "--refined"},
       "varelon-calc: --refined cannot be given with --open: the document holds the "
       "calculation\n"},
      {Die({"--setup-error"}), "varelon-calc: --setup-error needs a value\n"},
      // Neither ε nor K_y is below zero; the first one given is named.
      {Die({"--setup-error", "0=-250"}),
       "varelon-calc: --setup-error 0=-250: the setup error ε cannot be negative\n"},
      {Die({"--setup-error", "0=1", "--refinement", "2=-0,05"}),
       "varelon-calc: --refinement 2=-0,05: the refinement coefficient K_y cannot be negative\n"},
      {{"rolled", "--rolling", "sectional", "--steps", "0,1", "--refinement", "0=-5",
        "--setup-error", "1=-300", "--allowance", "1", "--separator", ","},
       "varelon-calc: --refinement 0=-5: the refinement coefficient K_y cannot be negative\n"},
      // The step texts are options of a case too: a document or a batch gives them instead.
      {{"--open", "x.varelon", "--setup-error", "0=1"},
       "varelon-calc: --setup-error cannot be given with --open: the document holds the "
       "calculation\n"},
      {{"--batch", "--refinement", "0=1"},
       "varelon-calc: --refinement cannot be given with --batch: each line of its input is a "
       "document\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Calc(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
  }
  // Minus zero is no negative number.
  const Outcome zero = Calc(Die({"--setup-error", "0=-0", "--refinement", "0=-0,0"}));
  EXPECT_EQ(zero.status, 0) << zero.err;
  EXPECT_EQ(zero.out, Calc(Die({"--setup-error", "0=0", "--refinement", "0=0"})).out);
  // A text that is no number is the calculation's error, as the window's.
  const Outcome bad = Calc(Die({"--refinement", "2=0.05"}));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "'0.05' is not a valid floating point value.\n");
}

TEST(VarelonCalcRefined, HelpDescribesTheOptions) {
  const std::string help = Calc({"--help"}).out;
  for (const char* option : {"--refined", "--surface shaft|hole", "--setup-error ITEM=TEXT",
                             "--refinement ITEM=TEXT", "«Уточнённый расчёт»", "«ε, мкм»"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace cli
