#include "cli/note_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace cli {
namespace {

// The folder of the running program, with its slash.
std::string OwnFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) throw std::runtime_error("the program's own folder is unknown");
  const std::string self(path.data(), static_cast<std::size_t>(length));
  return self.substr(0, self.rfind('/') + 1);
}

// Closes a descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

namespace {

// Runs varelon-note with `args`, the document's text on its standard input; its standard output.
std::string RunPainter(const std::string& text, std::vector<std::string> args, const char* what) {
  const std::string program = OwnFolder() + "varelon-note";
  if (access(program.c_str(), X_OK) != 0) {
    throw std::runtime_error(std::string("varelon-note, which paints the ") + what +
                             ", is not beside varelon-calc");
  }
  // The document goes in through a file in memory, so that neither side waits on a full pipe.
  Descriptor input{memfd_create("varelon-document", MFD_CLOEXEC)};
  if (input.fd < 0 ||
      write(input.fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
      lseek(input.fd, 0, SEEK_SET) != 0) {
    throw std::runtime_error(std::strerror(errno));
  }
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
  Descriptor output{pipe_fds[0]};
  Descriptor child_end{pipe_fds[1]};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, child_end.fd, STDOUT_FILENO);
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(child_end.fd);
  child_end.fd = -1;
  if (spawned != 0) throw std::runtime_error(std::strerror(spawned));

  std::string pdf;
  char buffer[1 << 16];
  for (ssize_t n; (n = read(output.fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    pdf.append(buffer, static_cast<std::size_t>(n));
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // varelon-note has said why on the standard error it shares with varelon-calc.
    throw std::runtime_error(std::string("varelon-note did not paint the ") + what);
  }
  return pdf;
}

}  // namespace

std::string RunNoteProgram(const std::string& document_text, const std::string& name) {
  return RunPainter(document_text, {name}, "note");
}

std::string RunDiagramProgram(const document::Document& doc, bool svg) {
  return RunPainter(document::Write(doc), {"--diagram", svg ? "svg" : "png"}, "diagram");
}

}  // namespace cli
