#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// Where the program's standard output goes.
enum class Output { kFile, kFullDisk, kClosed };

// Runs the built program with exactly these arguments and environment variables ("NAME=value"),
// standard error into a file and standard output as `output` says.
Outcome RunProgram(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {"LC_ALL=C"},
                   Output output = Output::kFile) {
  const std::string out = ::testing::TempDir() + "varelon_calc_out";
  const std::string err = ::testing::TempDir() + "varelon_calc_err";
  std::remove(out.c_str());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  switch (output) {
    case Output::kFile:
      posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
      break;
    case Output::kFullDisk:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case Output::kClosed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
  }
  std::vector<char*> argv = {const_cast<char*>(VARELON_CALC_PATH)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : environment)
    envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, VARELON_CALC_PATH, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return {-1, "", "not started"};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

TEST(VarelonCalcProgram, ExitStatusAndStreams) {
  const Outcome done =
      RunProgram({"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--tsv"});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.err, "");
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
      {{"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--tsv"}, 3},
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
