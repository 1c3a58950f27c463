#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"

namespace {

using route::testing::Outcome;
using route::testing::Output;

// Runs varelon-calc with exactly these arguments and environment variables ("NAME=value").
Outcome RunProgram(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {"LC_ALL=C"},
                   Output output = Output::kFile) {
  return route::testing::RunProgram(VARELON_CALC_PATH, arguments, environment, output);
}

TEST(VarelonCalcProgram, ExitStatusAndStreams) {
  const Outcome done =
      RunProgram({"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--tsv"});
  EXPECT_EQ(done.status, 0);
  // The blank of 31.79 mm is beyond the bar's diameters «До 30»: a finding.
  EXPECT_EQ(done.err,
            "замечание: «Прокат»: принятый размер заготовки 31.79 мм вне выбранного диапазона "
            "диаметров проката «До 30»: выберите диапазон, в который он входит.\n");
  // The C locale writes a point.
  EXPECT_NE(done.out.find("\t31.786\t"), std::string::npos) << done.out;
  EXPECT_TRUE(done.out.ends_with("totals\t2990\t1790\n")) << done.out;

  const Outcome failed = RunProgram({"forging", "--forging", "free", "--size", "сто"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "'сто' is not a valid floating point value.\n");

  const Outcome wrong = RunProgram({"casting"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("casting needs --material"), std::string::npos) << wrong.err;
}

// A table or help that does not reach standard output is no success; a run with nothing to
// write keeps its own status.
TEST(VarelonCalcProgram, LostOutputIsAnError) {
  const struct {
    std::vector<std::string> arguments;
    int status;
  } runs[] = {
      {{"rolled", "--rolling", "sectional", "--diameter-range", "1", "--steps", "0,1,12", "--tsv"},
       3},
      {{"forging", "--forging", "die", "--steps", "0,9"}, 3},
      {{"--help"}, 3},
      {{"rolled", "--rolling", "sectional", "--size", "x"}, 1},
      {{"rolled", "--rolling", "round"}, 2},
  };
  for (const Output output : {Output::kFullDisk, Output::kClosed}) {
    for (const auto& run : runs) {
      const Outcome outcome = RunProgram(run.arguments, {"LC_ALL=C"}, output);
      EXPECT_EQ(outcome.status, run.status) << run.arguments[0] << " " << outcome.err;
      if (run.status == 3) {
        EXPECT_EQ(outcome.err, "varelon-calc: the output could not be written\n");
      }
    }
  }
}

// Output into a pipe whose reader has gone (`| head -c1`) is output not written: exit 3 with the
// one line that says so, never an end by the broken pipe's signal. Each run writes far more than
// the pipe holds.
TEST(VarelonCalcProgram, APipeClosedEarlyIsOutputNotWritten) {
  const std::string batch = ::testing::TempDir() + "pipe_batch_" + std::to_string(getpid());
  {
    std::ifstream example(VARELON_EXAMPLE_PATH);
    std::string line((std::istreambuf_iterator<char>(example)), {});
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::ofstream out(batch);
    for (int i = 0; i < 500; ++i) out << line << '\n';
  }
  std::vector<std::string> gost = {
      "gost7505", "--mass",       "1", "--kr",        "1", "--class", "3", "--steel-group",
      "1",        "--complexity", "1", "--separator", ","};
  for (int d = 0; d < 1000; ++d) {
    gost.push_back("--dimension");
    gost.push_back("Ø60;outer;60;6,3;6,3");
  }
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--batch", batch}, gost}) {
    const Outcome outcome = RunProgram(arguments, {"LC_ALL=C"}, Output::kPipeReadOnce);
    EXPECT_EQ(outcome.status, 3) << arguments[0];
    EXPECT_EQ(outcome.err, "varelon-calc: the output could not be written\n") << arguments[0];
  }
  std::remove(batch.c_str());
}

// When varelon-note does not paint the note, what it says is told within varelon-calc's own one
// line about the file, never on lines of its own. A painter that fails stands in for it beside
// a copy of varelon-calc.
TEST(VarelonCalcProgram, ThePaintersReasonIsWithinTheOneLine) {
  std::string folder = ::testing::TempDir() + "varelon_painter_XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string calc = folder + "/varelon-calc";
  const std::string painter = folder + "/varelon-note";
  std::filesystem::copy_file(VARELON_CALC_PATH, calc);
  {
    std::ofstream out(painter);
    out << "#!/bin/sh\n"
           "echo 'В документе больше 65536 значений JSON.' >&2\n"
           "printf '\\n  and a line more  \\n' >&2\n"
           "exit 1\n";
  }
  std::filesystem::permissions(painter, std::filesystem::perms::owner_all);
  const std::string note = folder + "/n.pdf";
  const std::vector<std::string> runs[] = {
      {"rolled", "--rolling", "sectional", "--diameter-range", "1", "--steps", "0,1,12", "--note",
       note},
      {"gost7505", "--mass", "1", "--kr", "1", "--class", "3", "--steel-group", "1", "--complexity",
       "1", "--dimension", "Ø60;outer;60;6.3;6.3", "--note", note}};
  for (const std::vector<std::string>& arguments : runs) {
    const Outcome outcome = route::testing::RunProgram(calc.c_str(), arguments, {"LC_ALL=C"});
    EXPECT_EQ(outcome.status, 3) << arguments[0];
    EXPECT_EQ(outcome.err, "varelon-calc: " + note +
                               ": not saved: varelon-note did not paint the note: В документе "
                               "больше 65536 значений JSON. and a line more\n");
    EXPECT_FALSE(std::filesystem::exists(note));
  }
  std::filesystem::remove_all(folder);
}

// The default separator follows the locale the environment names, as the program's does, whether
// or not the C library has that locale.
TEST(VarelonCalcProgram, SeparatorOfTheLocaleTheEnvironmentNames) {
  const struct {
    std::vector<std::string> environment;
    const char* cell;
  } cases[] = {
      {{"LANG=ru_RU.UTF-8"}, "\t31,786\t"},
      {{"LC_NUMERIC=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, "\t31,786\t"},
      {{"LC_ALL=C", "LANG=ru_RU.UTF-8"}, "\t31.786\t"},
      {{"LC_NUMERIC=de_CH.UTF-8", "LANG=ru_RU.UTF-8"}, "\t31.786\t"},
      {{}, "\t31.786\t"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram(
        {"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--tsv"}, c.environment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.cell), std::string::npos)
        << testing::PrintToString(c.environment) << "\n"
        << run.out;
  }
}

}  // namespace
