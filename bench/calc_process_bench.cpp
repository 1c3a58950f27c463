// varelon-calc as a process: calculations a second through one `varelon-calc --batch FILE`
// reading a JSON Lines file and writing its answers to /dev/null, beside one
// `varelon-calc --open FILE --tsv` process a case on the first cases of the same set, and beside
// `jq -c . FILE`, which only reparses and prints the same file. Reading and writing JSON and
// starting the process are included in all.
//
//   calc_process_bench [BATCH_CASES [PROCESS_CASES [RUNS]]]   (default 60000 300 5)
//
// The cases are a fixed mix of the three kinds with 3 to 10 steps ticked, a few with a number
// typed with the wrong separator (a calculation error) and a few that are no document.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "casting/casting_data.h"
#include "document/format_words.h"
#include "forging/forging_data.h"
#include "rolled/rolled_data.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr unsigned kSeed = 20240611;

class Cases {
 public:
  explicit Cases(unsigned seed) : random_(seed) {}

  // One case as a document on one line.
  std::string Next() {
    const int pick = Below(100);
    json doc = {{"format", "varelon"}, {"version", "1.0"}};
    const char separator = Below(2) ? ',' : '.';
    std::size_t steps = 0;
    if (pick < 34) {
      const bool sectional = Below(2) == 0;
      doc["kind"] = "rolled";
      doc["rolling"] = document::kRollingWords[sectional ? 0 : 1];
      doc["accuracy"] = Below(sectional ? rolled::kSectionalAccuracies.size()
                                        : rolled::kCrossHelicalAccuracies.size());
      doc["diameter-range"] = Below(sectional ? rolled::kSectionalDiameters.size()
                                              : rolled::kCrossHelicalDiameters.size());
      steps = rolled::kSteps.size();
      Part(doc, {"24,5", "30", "36", "48,2", "62,5", "75", "90", "120"}, separator);
    } else if (pick < 67) {
      const bool free = Below(2) == 0;
      doc["kind"] = "forging";
      doc["forging"] = document::kForgingWords[free ? 0 : 1];
      doc["method"] = Below(forging::kMethods.size());
      doc["size-class"] = Below(forging::kSizeClasses.size());
      doc["mass-class"] = Below(forging::kMassClasses.size());
      steps = free ? forging::kFreeSteps.size() : forging::kDieSteps.size();
      Part(doc, {"60", "85,5", "100", "140", "180", "250,4", "320"}, separator);
    } else {
      const int method = Below(casting::kMethods.size());
      const int accuracy_class = Below(casting::kClasses.size());
      doc["kind"] = "casting";
      doc["material"] = document::kMaterialWords[Below(3)];
      doc["method"] = method;
      doc["class"] = accuracy_class;
      doc["casting-range"] = Below(casting::kCastingRanges.size());
      steps = casting::kStepLists[casting::StepListIndex(method, accuracy_class)].size();
      Part(doc, {"40", "85,4", "120", "200", "310,5", "480"}, separator);
    }
    doc["steps"] = Steps(steps);
    // About one case in fifty typed with a point where the separator is a comma, or the other
    // way round: the calculation stops on it.
    if (Below(50) == 0) doc["separator"] = std::string(1, separator == ',' ? '.' : ',');
    // About one in a hundred is no document the program opens.
    if (Below(100) == 0) doc.erase("kind");
    return doc.dump();
  }

 private:
  int Below(std::size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
  }

  void Part(json& doc, const std::vector<std::string>& sizes, char separator) {
    static const char* const kLengths[] = {"80", "150", "240", "320", "500", "760"};
    static const char* const kTolerances[] = {"19", "22", "25", "35", "46", "54", "74", "100"};
    std::string size = sizes[static_cast<std::size_t>(Below(sizes.size()))];
    std::replace(size.begin(), size.end(), ',', separator);
    doc["length"] = kLengths[Below(std::size(kLengths))];
    doc["size"] = size;
    doc["tolerance"] = kTolerances[Below(std::size(kTolerances))];
    doc["allowance"] = Below(2);
    doc["fixing"] = Below(3);
    doc["separator"] = std::string(1, separator);
  }

  // 3 to 10 items of a list of `count`, in increasing order.
  std::vector<int> Steps(std::size_t count) {
    std::vector<int> items(count);
    for (std::size_t i = 0; i < count; ++i) items[i] = static_cast<int>(i);
    std::shuffle(items.begin(), items.end(), random_);
    items.resize(static_cast<std::size_t>(3 + Below(std::min<std::size_t>(count, 10) - 2)));
    std::sort(items.begin(), items.end());
    return items;
  }

  std::mt19937 random_;
};

struct Ran {
  int status;          // the exit status, or -1
  double cpu_seconds;  // user and system time of the process and its threads
};

// Runs `program` (looked up in PATH) with `arguments`, standard output into `output`, standard
// error to /dev/null.
Ran Run(const char* program, const std::vector<std::string>& arguments, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {const_cast<char*>(program)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::string path =
      std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
  char* envp[] = {const_cast<char*>("LC_ALL=C"), path.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
    return {-1, 0};
  }
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {WEXITSTATUS(status), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

Ran RunCalc(const std::vector<std::string>& arguments, const std::string& output) {
  return Run(VARELON_CALC_PATH, arguments, output);
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double one = 0, five = 0;
  in >> one >> five;
  std::ostringstream text;
  text << one << " (1 min), " << five << " (5 min)";
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  // calc_process_bench --write-cases N FILE: the first N cases of the set, for looking at.
  if (argc == 4 && std::string(argv[1]) == "--write-cases") {
    Cases cases(kSeed);
    std::ofstream out(argv[3]);
    for (std::size_t i = std::stoul(argv[2]); i > 0; --i) out << cases.Next() << '\n';
    return out ? 0 : 1;
  }
  const std::size_t batch_cases = argc > 1 ? std::stoul(argv[1]) : 60000;
  const std::size_t process_cases = std::min(batch_cases, argc > 2 ? std::stoul(argv[2]) : 300);
  const int runs = argc > 3 ? std::stoi(argv[3]) : 5;

  std::string folder = (std::filesystem::temp_directory_path() / "calc_process_bench_XXXXXX");
  if (!mkdtemp(folder.data())) {
    std::perror("calc_process_bench: mkdtemp");
    return 1;
  }
  const std::string input = folder + "/cases.jsonl";
  std::vector<std::string> lines;
  {
    Cases cases(kSeed);
    std::ofstream out(input);
    for (std::size_t i = 0; i < batch_cases; ++i) {
      lines.push_back(cases.Next());
      out << lines.back() << '\n';
    }
  }
  std::cout << "varelon-calc: " << VARELON_CALC_PATH << "\n"
            << "cores: " << std::thread::hardware_concurrency()
            << "; load average before: " << LoadAverage() << "\n";

  // The mix, from the answers themselves.
  const std::string answers = folder + "/answers.jsonl";
  if (RunCalc({"--batch", input}, answers).status != 0) {
    std::cerr << "calc_process_bench: varelon-calc --batch failed\n";
    return 1;
  }
  std::map<std::string, std::size_t> mix;
  {
    std::ifstream in(answers);
    for (std::string line; std::getline(in, line);) {
      const json answer = json::parse(line);
      if (answer.contains("refused")) {
        ++mix["refused"];
      } else if (answer.contains("error")) {
        ++mix["calculation error"];
      } else {
        ++mix[answer["not-made"] == true ? "completed, casting not made" : "completed"];
      }
    }
  }
  std::cout << batch_cases << " cases (rolled, forging, casting alike; 3 to 10 steps):";
  for (const auto& [outcome, count] : mix) std::cout << " " << count << " " << outcome << ";";
  std::cout << "\n";

  // Each batch run is followed at once by a run of jq reparsing and printing the same file on one
  // core, so that the two of a pair see the same machine: a shared machine's speed drifts by a
  // quarter within a minute, which the ratio of two medians taken apart would carry.
  std::vector<double> batch_seconds;
  std::vector<double> batch_cpu;
  std::vector<double> jq_seconds;
  std::vector<double> jq_cpu;
  std::vector<double> pair_ratios;
  for (int run = 0; run < runs; ++run) {
    Clock::time_point start = Clock::now();
    const Ran ran = RunCalc({"--batch", input}, "/dev/null");
    batch_seconds.push_back(Seconds(Clock::now() - start));
    batch_cpu.push_back(ran.cpu_seconds);
    if (ran.status != 0) {
      std::cerr << "calc_process_bench: varelon-calc --batch failed\n";
      return 1;
    }
    start = Clock::now();
    const Ran jq = Run("jq", {"-c", ".", input}, "/dev/null");
    jq_seconds.push_back(Seconds(Clock::now() - start));
    jq_cpu.push_back(jq.cpu_seconds);
    if (jq.status != 0) {
      std::cerr << "calc_process_bench: jq -c . failed (is jq installed?)\n";
      return 1;
    }
    pair_ratios.push_back(batch_seconds.back() / jq_seconds.back());
  }
  std::sort(pair_ratios.begin(), pair_ratios.end());
  std::sort(jq_seconds.begin(), jq_seconds.end());
  std::sort(jq_cpu.begin(), jq_cpu.end());
  std::sort(batch_seconds.begin(), batch_seconds.end());
  std::sort(batch_cpu.begin(), batch_cpu.end());
  const double batch_median = batch_seconds[batch_seconds.size() / 2];
  const double batch_rate = static_cast<double>(batch_cases) / batch_median;
  const double batch_cpu_median = batch_cpu[batch_cpu.size() / 2];

  // One process a case on the first cases, each case a document file.
  for (std::size_t i = 0; i < process_cases; ++i) {
    std::ofstream(folder + "/case" + std::to_string(i) + ".varelon") << lines[i] << '\n';
  }
  double process_cpu = 0;
  const Clock::time_point start = Clock::now();
  for (std::size_t i = 0; i < process_cases; ++i) {
    process_cpu +=
        RunCalc({"--open", folder + "/case" + std::to_string(i) + ".varelon", "--tsv"}, "/dev/null")
            .cpu_seconds;
  }
  const double process_seconds = Seconds(Clock::now() - start);
  const double process_rate = static_cast<double>(process_cases) / process_seconds;

  // Wall-clock rates depend on what else the machine runs; the CPU time a case takes (the
  // program's own, without the kernel's work of starting it) is less so.
  std::printf(
      "batch, varelon-calc --batch FILE > /dev/null: %zu cases in %.3f s (median of %d; best"
      " %.3f s): %.0f calculations/s; CPU %.1f µs a case\n",
      batch_cases, batch_median, runs, batch_seconds.front(), batch_rate,
      1e6 * batch_cpu_median / static_cast<double>(batch_cases));
  std::printf(
      "one process a case, varelon-calc --open FILE --tsv > /dev/null: %zu cases in %.3f s:"
      " %.0f calculations/s; CPU %.1f µs a case\n",
      process_cases, process_seconds, process_rate,
      1e6 * process_cpu / static_cast<double>(process_cases));
  std::printf("ratio: %.0f\n", batch_rate / process_rate);
  const double jq_median = jq_seconds[jq_seconds.size() / 2];
  std::printf(
      "jq -c . FILE > /dev/null on the same file: %.3f s (median of %d; CPU %.3f s)\n"
      "batch against jq: %.2f x jq's time (the median of the %d runs' ratios, each batch run"
      " beside the jq run after it; from %.2f to %.2f; CPU: batch %.3f s on every core, jq %.3f"
      " s)\n",
      jq_median, runs, jq_cpu[jq_cpu.size() / 2], pair_ratios[pair_ratios.size() / 2], runs,
      pair_ratios.front(), pair_ratios.back(), batch_cpu_median, jq_cpu[jq_cpu.size() / 2]);
  std::cout << "load average after: " << LoadAverage() << "\n";
  std::filesystem::remove_all(folder);
  return 0;
}
