#include "calc_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace cli {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Calc(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = RunCalc(args, '.', out, err);
  return {status, out.str(), err.str()};
}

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

TEST(VarelonCalc, TsvIsTheRowsOfTheTableAndTheTotals) {
  const Outcome run = Calc(
      {"rolled", "--rolling", "sectional", "--steps", "12,0,1,1", "--separator", ",", "--tsv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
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
      {{}, "name the calculation: rolled, forging or casting"},
      {{"--tsv"}, "name the calculation"},
      {{"rolling"}, "unexpected argument 'rolling'"},
      {{"rolled", "--rolling", "sectional", "--colour", "red"}, "unknown option '--colour'"},
      {{"rolled"}, "rolled needs --rolling"},
      {{"rolled", "--rolling", "round"}, "--rolling round: expected sectional or cross-helical"},
      {{"forging", "--forging", "die", "--accuracy", "1"},
       "--accuracy is not an option of forging"},
      {{"casting", "--material", "4"}, "--material 4: expected 1 or 2 or 3"},
      {{"rolled", "--rolling", "cross-helical", "--accuracy", "2"},
       "--accuracy 2: «Точность проката» has the items 0 to 1"},
      {{"forging", "--forging", "free", "--mass-class", "x"}, "--mass-class x: an item index"},
      {{"casting", "--material", "1", "--steps", "0,13"},
       "--steps 0,13: the step list in use has the items 0 to 12"},
      {{"forging", "--forging", "die", "--steps", "10"},
       "the step list in use has the items 0 to 9"},
      {{"rolled", "--rolling", "sectional", "--fixing", "3"}, "«Способ закреления детали»"},
      {{"rolled", "--rolling", "sectional", "--separator", ""}, "--separator takes one character"},
      {{"rolled", "--rolling", "sectional", "--size"}, "--size needs a value"},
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
      {"casting", "--material", "3", "--casting-range", "4",
       "--tsv"},  // the notice, then the table
      {"--help"},
  };
  for (const bool at_flush : {false, true}) {
    for (const auto& args : runs) {
      RefusingBuffer buffer(at_flush);
      std::ostream out(&buffer);
      std::ostringstream err;
      EXPECT_EQ(RunCalc(args, '.', out, err), kExitWriteFailed) << args[0] << " " << at_flush;
      EXPECT_TRUE(err.str().ends_with("varelon-calc: the output could not be written\n"))
          << err.str();
    }
  }
  // Nothing to write, nothing lost: the calculation error keeps its status.
  RefusingBuffer buffer(false);
  std::ostream out(&buffer);
  std::ostringstream err;
  EXPECT_EQ(RunCalc(std::vector<std::string>{"rolled", "--rolling", "sectional", "--size", "x"},
                    '.', out, err),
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

}  // namespace
}  // namespace cli
