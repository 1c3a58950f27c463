// The memory a batch takes: whatever the number of threads, the lines read and the answers not
// yet written are bounded in bytes, so a batch of long lines stays within a few times that bound.
// The batch runs as a child process, whose peak resident memory the system counts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "document/document.h"

namespace document {
namespace {

using nlohmann::json;

// A die forging of seven dimensions, each named by a text of almost the limit: 14.7 MB on one
// line, whose answer repeats the names.
std::string LongLine() {
  json dimensions = json::array();
  for (int i = 0; i < 7; ++i) {
    std::string name = "Ø" + std::to_string(60 + i);
    name.append(kMaxTextBytes - 16 - name.size(), 'a');
    dimensions.push_back({{"name", name},
                          {"kind", "outer"},
                          {"size", std::to_string(60 + i)},
                          {"ra", {"6,3", "6,3"}},
                          {"extra", ""}});
  }
  const json doc = {{"format", "varelon"},      {"version", "1.2"}, {"kind", "gost7505"},
                    {"mass", "0,62"},           {"kr", "1"},        {"steel-group", 1},
                    {"complexity", 1},          {"class", 3},       {"round", true},
                    {"dimensions", dimensions}, {"separator", ","}};
  return doc.dump() + "\n";
}

struct ChildRun {
  int status = -1;
  long peak_kib = 0;         // the child's peak resident memory
  std::size_t answers = 0;   // the lines of output
  std::size_t computed = 0;  // the answers with rows
};

// Runs the batch on `threads` threads with `lines` copies of `line` as its input, reading its
// answers as they come.
ChildRun RunChild(const std::string& line, std::size_t lines, unsigned threads) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  for (const int fd : {in[0], in[1], out[0], out[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  const std::string count = std::to_string(threads);
  char* argv[] = {const_cast<char*>(VARELON_BATCH_PROBE_PATH), const_cast<char*>(count.c_str()),
                  nullptr};
  char* envp[] = {nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VARELON_BATCH_PROBE_PATH, &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  ChildRun run;
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    return run;
  }
  // A writer of the input beside the reader of the answers, as a pipeline has them.
  signal(SIGPIPE, SIG_IGN);
  std::thread writer([&] {
    for (std::size_t i = 0; i < lines; ++i) {
      std::size_t done = 0;
      while (done < line.size()) {
        const ssize_t wrote = write(in[1], line.data() + done, line.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
      }
    }
    close(in[1]);
  });
  // An answer with rows starts so; the rest of each is passed over.
  const std::string computed = "\"rows\":[[\"Расчётная масса поковки, кг\"";
  std::string start;  // the start of the answer being read
  std::vector<char> block(1 << 16);
  for (;;) {
    const ssize_t got = read(out[0], block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (block[static_cast<std::size_t>(i)] == '\n') {
        ++run.answers;
        if (start.find(computed) != std::string::npos) ++run.computed;
        start.clear();
      } else if (start.size() < 128) {
        start += block[static_cast<std::size_t>(i)];
      }
    }
  }
  close(out[0]);
  writer.join();
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.peak_kib = usage.ru_maxrss;
  return run;
}

// 64 lines of 14.7 MB on 64 threads, more than most machines have cores: the batch holds a
// bounded number of bytes in flight, not a number of lines a thread.
TEST(BatchMemory, LongLinesStayWithinTheBoundOnManyThreads) {
  const std::string line = LongLine();
  ASSERT_GT(line.size(), 14'600'000u);
  const ChildRun run = RunChild(line, 64, 64);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.answers, 64u);
  EXPECT_EQ(run.computed, 64u);
  EXPECT_LT(run.peak_kib * 1024, 450'000'000) << run.peak_kib / 1024 << " MiB";
}

}  // namespace
}  // namespace document
