#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the built program through the shell, standard output and error into files.
Outcome RunProgram(const std::string& arguments) {
  const std::string out = ::testing::TempDir() + "varelon_calc_out";
  const std::string err = ::testing::TempDir() + "varelon_calc_err";
  const std::string command =
      std::string("LC_ALL=C '") + VARELON_CALC_PATH + "' " + arguments + " >" + out + " 2>" + err;
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

TEST(VarelonCalcProgram, ExitStatusAndStreams) {
  const Outcome done = RunProgram("rolled --rolling sectional --steps 0,1,12 --tsv");
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.err, "");
  // The C locale writes a point.
  EXPECT_NE(done.out.find("\t31.786\t"), std::string::npos) << done.out;
  EXPECT_TRUE(done.out.ends_with("totals\t2990\t1790\n")) << done.out;

  const Outcome failed = RunProgram("forging --forging free --size 'сто'");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "'сто' is not a valid floating point value.\n");

  const Outcome wrong = RunProgram("casting");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("casting needs --material"), std::string::npos) << wrong.err;
}

}  // namespace
