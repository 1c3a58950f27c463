// The manual pages as man shows them: no warning from man or groff, the whatis line lexgrog
// reads, varelon-calc's page saying everything its --help says, and its examples running.
#include "testing/man_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/help_text.h"
#include "cli/man_pages.h"
#include "testing/run_program.h"

namespace {

using route::testing::OneLine;
using route::testing::RunProgram;
using route::testing::ShowManPage;
using route::testing::Words;

std::string Page(const std::string& name) { return std::string(VARELON_MAN_DIR) + "/" + name; }

TEST(ManPages, EachShowsWithoutAWarningUnderItsNameAndWhatisLine) {
  const struct {
    const char* name;
    const char* whatis;
  } pages[] = {
      {"varelon", "varelon - calculate machining allowances and intermediate sizes"},
      {"varelon-calc", "varelon-calc - calculate machining allowances on the command line"},
      {"varelon-note",
       "varelon-note - paint the calculation note or the allowance diagram of a document"},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    // What is installed: the compressed page.
    const std::string file = Page(std::string(page.name) + ".1.gz");
    const route::testing::Outcome shown = ShowManPage(VARELON_MAN, file);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, "");
    std::string upper = page.name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(shown.out.starts_with(upper + "(1)")) << shown.out.substr(0, 80);
    EXPECT_NE(OneLine(shown.out).find(std::string("NAME ") + page.whatis), std::string::npos);
    // Every line fits the terminal: the examples and the lists are not filled.
    std::istringstream lines(shown.out);
    for (std::string line; std::getline(lines, line);) {
      const auto columns =
          std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(columns, 80) << line;
    }
    // man's own check of the page, as lintian runs it, and groff's with every warning on.
    const route::testing::Outcome checked =
        RunProgram(VARELON_MAN, {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", file},
                   {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "HOME=/nonexistent"});
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.err, "");
    const route::testing::Outcome groff = RunProgram(
        VARELON_GROFF, {"-man", "-Tutf8", "-ww", "-z", Page(std::string(page.name) + ".1")},
        {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"});
    EXPECT_EQ(groff.status, 0);
    EXPECT_EQ(groff.err, "");
    const route::testing::Outcome whatis =
        RunProgram(VARELON_LEXGROG, {file}, {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"});
    EXPECT_EQ(whatis.status, 0);
    EXPECT_EQ(whatis.out, file + ": \"" + page.whatis + "\"\n");
  }
}

// A word as compared: a heading's colon and its capitals are the page's layout, not its words.
std::string Compared(std::string word) {
  if (word.size() > 1 && word.back() == ':') word.pop_back();
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

TEST(ManPages, VarelonCalcSaysEveryWordOfItsHelpInTheHelpsOrder) {
  const route::testing::Outcome shown = ShowManPage(VARELON_MAN, Page("varelon-calc.1.gz"));
  ASSERT_EQ(shown.status, 0);
  std::vector<std::string> page;
  for (const std::string& word : Words(shown.out)) page.push_back(Compared(word));
  std::vector<std::string> help = Words(cli::HelpText());
  ASSERT_EQ(help.front(), "Usage:");  // the page calls it SYNOPSIS
  help.erase(help.begin());
  std::size_t at = 0;
  for (std::size_t i = 0; i < help.size(); ++i) {
    while (at < page.size() && page[at] != Compared(help[i])) ++at;
    if (at == page.size()) {
      std::string before;
      for (std::size_t j = i >= 12 ? i - 12 : 0; j < i; ++j) before += help[j] + " ";
      FAIL() << "the page lacks \"" << help[i] << "\" after \"" << before << "\"";
    }
    ++at;
  }
}

// Each option the help lists, in every kind's part too, heads an entry of its own on the page, not
// a run of text with the options inside it.
TEST(ManPages, VarelonCalcSetsEveryOptionOfItsHelpAsAnEntry) {
  const route::testing::Outcome shown = ShowManPage(VARELON_MAN, Page("varelon-calc.1.gz"));
  ASSERT_EQ(shown.status, 0);
  std::vector<std::string> starts;
  std::istringstream page(shown.out);
  for (std::string line; std::getline(page, line);) {
    const std::size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos) starts.push_back(line.substr(text));
  }
  std::istringstream help(cli::HelpText());
  int options = 0;
  for (std::string line; std::getline(help, line);) {
    if (!line.starts_with("  --")) continue;
    ++options;
    // The option and its first argument: a tag too long for one line of the page goes on below.
    std::string tag = line.substr(2, line.find("  ", 2) - 2);
    tag = tag.substr(0, tag.find(' ', tag.find(' ') + 1));
    EXPECT_TRUE(std::any_of(starts.begin(), starts.end(),
                            [&tag](const std::string& start) { return start.starts_with(tag); }))
        << "no entry «" << tag << "»";
  }
  EXPECT_GT(options, 40);  // the help's options were found at all
}

#ifdef VARELON_NOTE
TEST(ManPages, VarelonCalcsExamplesRunOneAfterAnother) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("man_examples_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = "PATH=" + std::string(VARELON_BIN_DIR) + ":/usr/bin:/bin";
  for (const cli::ManExample& example : cli::CalcManExamples()) {
    SCOPED_TRACE(example.command);
    const route::testing::Outcome run = RunProgram(
        "/bin/bash",
        {"-c", "set -eo pipefail; cd '" + folder.string() + "'\n" + std::string(example.command)},
        {path, "LC_ALL=C.UTF-8", "HOME=/nonexistent"});
    EXPECT_EQ(run.status, 0) << run.err;
  }
  // Two documents saved, two answers, each of a calculation that was made.
  const std::string answers = route::testing::ReadFile((folder / "answers.jsonl").string());
  EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 2) << answers;
  std::size_t computed = 0;
  for (std::size_t at = answers.find("\"rows\":"); at != std::string::npos;
       at = answers.find("\"rows\":", at + 1)) {
    ++computed;
  }
  EXPECT_EQ(computed, 2U) << answers;
  for (const char* written : {"вал-12.varelon", "отливка.csv", "отливка.pdf", "отверстие.svg",
                              "свой.varelon", "маршрут.varelon", "поковка.csv", "поковка.pdf"}) {
    EXPECT_GT(std::filesystem::file_size(folder / written), 0U) << written;
  }
  std::filesystem::remove_all(folder);
}
#endif

}  // namespace
