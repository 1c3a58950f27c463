#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs one of the built programs as a user's shell would, without a shell: the arguments and the
// environment exactly as given, standard error and output into files.
namespace route::testing {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int status;  // the exit status, -1 when the program did not end by itself
  std::string out;
  std::string err;
};

// Where the program's standard output goes: a file, /dev/full, nowhere (closed), or a pipe whose
// reader takes one byte and closes it, as `| head -c1` does (what the program writes beyond the
// pipe's 64 KiB then has no reader).
enum class Output { kFile, kFullDisk, kClosed, kPipeReadOnce };

// Runs `path` with exactly these arguments and environment variables ("NAME=value"), standard
// error into a file and standard output as `output` says. Standard input is the file
// `input_file` when one is named, else this process's own.
inline Outcome RunProgram(const char* path, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment,
                          Output output = Output::kFile, const std::string& input_file = "") {
  // Named by the test process: ctest runs tests of several binaries side by side.
  const std::string stem = ::testing::TempDir() + "run_program_" + std::to_string(getpid());
  const std::string out = stem + "_out";
  const std::string err = stem + "_err";
  std::remove(out.c_str());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!input_file.empty()) {
    posix_spawn_file_actions_addopen(&actions, 0, input_file.c_str(), O_RDONLY, 0);
  }
  int pipe_fds[2] = {-1, -1};
  switch (output) {
    case Output::kPipeReadOnce:
      if (pipe2(pipe_fds, O_CLOEXEC) != 0) return {-1, "", "no pipe"};
      posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
      break;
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
  std::vector<char*> argv = {const_cast<char*>(path)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : environment) {
    envp.push_back(const_cast<char*>(variable.c_str()));
  }
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (output == Output::kPipeReadOnce) {
    close(pipe_fds[1]);
    char byte = 0;
    if (spawned == 0) (void)!read(pipe_fds[0], &byte, 1);
    close(pipe_fds[0]);
  }
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return {-1, "", "not started"};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace route::testing
