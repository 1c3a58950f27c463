#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "cli/child_program.h"
#include "files/descriptor.h"

namespace cli {
namespace {

using files::Descriptor;

// The folder of the running program, with its slash.
std::string OwnFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) throw std::runtime_error("the program's own folder is unknown");
  const std::string self(path.data(), static_cast<std::size_t>(length));
  return self.substr(0, self.rfind('/') + 1);
}

std::runtime_error SystemError(int error_number) {
  return std::runtime_error(std::strerror(error_number));
}

}  // namespace

ChildOutcome RunBeside(const std::string& name, const std::vector<std::string>& arguments,
                       const std::string& input) {
  const std::string program = OwnFolder() + name;
  if (access(program.c_str(), X_OK) != 0) return {};
  // The input goes in through a file in memory, so that neither side waits on a full pipe.
  const Descriptor input_file(memfd_create("varelon-input", MFD_CLOEXEC));
  if (input_file.get() < 0 ||
      write(input_file.get(), input.data(), input.size()) != static_cast<ssize_t>(input.size()) ||
      lseek(input_file.get(), 0, SEEK_SET) != 0) {
    throw SystemError(errno);
  }
  // Its standard error goes into memory too, to be read once it has ended.
  const Descriptor errors(memfd_create("varelon-errors", MFD_CLOEXEC));
  if (errors.get() < 0) throw SystemError(errno);
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw SystemError(errno);
  const Descriptor output(pipe_fds[0]);
  Descriptor child_end(pipe_fds[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_file.get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, child_end.get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.get(), STDERR_FILENO);
  std::vector<std::string> args = arguments;
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  child_end.Close();
  if (spawned != 0) throw SystemError(spawned);

  ChildOutcome outcome{true, -1, {}, {}};
  char buffer[1 << 16];
  for (ssize_t n; (n = read(output.get(), buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    outcome.output.append(buffer, static_cast<std::size_t>(n));
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  outcome.errors.resize(4096);
  ssize_t got = 0;
  do {
    got = pread(errors.get(), outcome.errors.data(), outcome.errors.size(), 0);
  } while (got < 0 && errno == EINTR);
  outcome.errors.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return outcome;
}

}  // namespace cli
