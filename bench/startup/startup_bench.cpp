// Start-up cost of the program beside an empty Qt Widgets window, and one with a line of text,
// built the same way: the time from starting the process to its main window painted, and the
// resident memory once it rests.
// Usage: startup_bench [RUNS]   (the probes sit beside it; offscreen platform unless a
// QT_QPA_PLATFORM is set)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds;
  long rss_kb;
};

bool Run(const std::string& path, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  FILE* output = fdopen(out[0], "r");
  char line[128];
  bool shown = false;
  sample.rss_kb = -1;
  while (std::fgets(line, sizeof line, output)) {
    if (!shown && std::strncmp(line, "shown", 5) == 0) {
      sample.milliseconds =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      shown = true;
    } else if (std::strncmp(line, "rss ", 4) == 0) {
      sample.rss_kb = std::atol(line + 4);
    }
  }
  std::fclose(output);
  int status = 0;
  waitpid(pid, &status, 0);
  return shown && sample.rss_kb > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string dir = argv[0];
  dir = dir.substr(0, dir.rfind('/') + 1);
  // The program, and two baselines built the same way: an empty window, and one that shows a
  // line of text (and so pays for the font configuration and a text's first paint as any window
  // with text does).
  const char* const names[] = {"varelon", "empty Qt window", "Qt window, one label"};
  const std::string probes[] = {dir + "startup_probe_varelon", dir + "startup_probe_empty",
                                dir + "startup_probe_label"};
  constexpr int kProbes = 3;

  std::vector<double> times[kProbes];
  std::vector<long> memory[kProbes];
  for (int run = 0; run < runs; ++run) {
    for (int p = 0; p < kProbes; ++p) {  // alternate, so that a busy moment hits all alike
      Sample sample{};
      if (!Run(probes[p], sample)) {
        std::fprintf(stderr, "startup_bench: %s did not start and rest\n", probes[p].c_str());
        return 1;
      }
      times[p].push_back(sample.milliseconds);
      memory[p].push_back(sample.rss_kb);
    }
  }
  std::printf("median of %d runs, platform %s\n", runs, std::getenv("QT_QPA_PLATFORM"));
  std::printf("%-24s %12s %14s\n", "", "start-up, ms", "memory, kB");
  double t[kProbes];
  long m[kProbes];
  for (int p = 0; p < kProbes; ++p) {
    t[p] = Median(times[p]);
    m[p] = Median(memory[p]);
    std::printf("%-24s %12.1f %14ld\n", names[p], t[p], m[p]);
  }
  for (int p = 1; p < kProbes; ++p) {
    std::printf("ratio to the %-11s %12.2f %14.2f\n", p == 1 ? "empty one" : "label one",
                t[0] / t[p], static_cast<double>(m[0]) / m[p]);
  }
  return 0;
}
