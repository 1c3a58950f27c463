#include "cli/note_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "route/visible_text.h"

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

// What varelon-note wrote to its standard error, as a part of one message: its lines joined by a
// blank, the blanks around them left out, at most 4 KiB of it read.
std::string ReasonWritten(int fd) {
  std::string text(4096, '\0');
  ssize_t got = 0;
  do {
    got = pread(fd, text.data(), text.size(), 0);
  } while (got < 0 && errno == EINTR);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  std::string reason;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty()) continue;
    if (!reason.empty()) reason += ' ';
    reason += line;
  }
  return route::Visible(reason);
}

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
  // Its reason for a failure comes back here, to be told in varelon-calc's own one line.
  Descriptor errors{memfd_create("varelon-note-errors", MFD_CLOEXEC)};
  if (errors.fd < 0) throw std::runtime_error(std::strerror(errno));
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
  Descriptor output{pipe_fds[0]};
  Descriptor child_end{pipe_fds[1]};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.fd, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, child_end.fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors.fd, STDERR_FILENO);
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
    const std::string reason = ReasonWritten(errors.fd);
    throw std::runtime_error(std::string("varelon-note did not paint the ") + what +
                             (reason.empty() ? "" : ": " + reason));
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
