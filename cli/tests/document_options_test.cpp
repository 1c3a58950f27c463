// varelon-calc with documents: --open, --save and --batch, in-process on real files and, for the
// batch, through the program itself.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "cli/tests/example_findings.h"
#include "testing/run_program.h"

namespace cli {
namespace {

using nlohmann::json;

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result Calc(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = RunCalc(args, '.', in, out, err);
  return {status, out.str(), err.str()};
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) { return route::testing::ReadFile(path); }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// Standard error without the lines of the route's findings.
std::string WithoutFindings(const std::string& err) {
  std::string rest;
  for (const std::string& line : Split(err, '\n')) {
    if (!line.starts_with(cli::kFindingPrefix)) rest += line + "\n";
  }
  return rest;
}

// The names in a folder, to see that a failed save leaves nothing behind.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A fresh folder for each test's files.
class DocumentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::TempDir() + "varelon_calc_XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    // Folders a test made read-only, writable again so that they can go.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      if (entry.is_directory()) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
      }
    }
    std::filesystem::remove_all(folder_);
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
};

// One case as options and as a document written by hand (steps in any order, as a reader takes
// them); the options give every text, so no default stands between the two.
struct Case {
  const char* name;
  std::vector<std::string> options;
  const char* document;
  int status;
};

const Case kCases[] = {
    {"rolled, sectional",
     {"rolled", "--rolling", "sectional", "--accuracy", "1", "--diameter-range", "2", "--steps",
      "0,1,3,7,9", "--length", "240", "--size", "62,5", "--tolerance", "19", "--fixing", "1",
      "--separator", ","},
     R"({"format": "varelon", "version": "1.0", "kind": "rolled", "rolling": "sectional",
         "accuracy": 1, "diameter-range": 2, "steps": [9, 0, 3, 1, 7], "length": "240",
         "size": "62,5", "tolerance": "19", "allowance": 0, "fixing": 1, "separator": ","})",
     0},
    {"rolled, cross-helical",
     {"rolled", "--rolling", "cross-helical", "--accuracy", "1", "--diameter-range", "4", "--steps",
      "1,3,8,12", "--length", "240", "--size", "62.5", "--tolerance", "19", "--allowance", "1",
      "--separator", "."},
     R"({"format": "varelon", "version": "1.0", "kind": "rolled", "rolling": "cross-helical",
         "accuracy": 1, "diameter-range": 4, "steps": [1, 3, 8, 12], "length": "240",
         "size": "62.5", "tolerance": "19", "allowance": 1, "fixing": 0, "separator": "."})",
     0},
    {"forging, free",
     {"forging", "--forging", "free", "--method", "1", "--size-class", "2", "--steps",
      "0,2,4,6,10,12,14", "--length", "150", "--size", "100", "--tolerance", "22", "--separator",
      ","},
     R"({"format": "varelon", "version": "1.0", "kind": "forging", "forging": "free",
         "method": 1, "size-class": 2, "mass-class": 0, "steps": [14, 12, 10, 6, 4, 2, 0],
         "length": "150", "size": "100", "tolerance": "22", "allowance": 0, "fixing": 0,
         "separator": ","})",
     0},
    {"forging, die",
     {"forging", "--forging",   "die",   "--method", "2",   "--size-class", "3",     "--mass-class",
      "1",       "--steps",     "0,2,9", "--length", "150", "--size",       "100,5", "--tolerance",
      "22",      "--allowance", "1",     "--fixing", "2",   "--separator",  ","},
     R"({"format": "varelon", "version": "1.0", "kind": "forging", "forging": "die",
         "method": 2, "size-class": 3, "mass-class": 1, "steps": [0, 2, 9], "length": "150",
         "size": "100,5", "tolerance": "22", "allowance": 1, "fixing": 2, "separator": ","})",
     0},
    {"casting, sand mould",
     {"casting", "--material", "2", "--class", "1", "--casting-range", "1", "--steps", "0,2,5,9",
      "--length", "320", "--size", "85,4", "--tolerance", "35", "--fixing", "1", "--separator",
      ","},
     R"({"format": "varelon", "version": "1.0", "kind": "casting", "material": "2", "method": 0,
         "class": 1, "casting-range": 1, "steps": [0, 2, 5, 9], "length": "320", "size": "85,4",
         "tolerance": "35", "allowance": 0, "fixing": 1, "separator": ","})",
     0},
    {"casting, shell mould",
     {"casting", "--material", "1", "--method", "3", "--steps", "1,4,11", "--length", "80",
      "--size", "40", "--tolerance", "25", "--separator", "."},
     R"({"format": "varelon", "version": "1.0", "kind": "casting", "material": "1", "method": 3,
         "class": 0, "casting-range": 0, "steps": [1, 4, 11], "length": "80", "size": "40",
         "tolerance": "25", "allowance": 0, "fixing": 0, "separator": "."})",
     0},
    // Not made: the notice on standard error, the table all the same.
    {"casting, not made",
     {"casting", "--material", "3", "--casting-range", "4", "--steps", "1", "--length", "500",
      "--size", "100", "--tolerance", "100", "--separator", "."},
     R"({"format": "varelon", "version": "1.0", "kind": "casting", "material": "3", "method": 0,
         "class": 0, "casting-range": 4, "steps": [1], "length": "500", "size": "100",
         "tolerance": "100", "allowance": 0, "fixing": 0, "separator": "."})",
     0},
    {"calculation error",
     {"rolled", "--rolling", "sectional", "--steps", "0", "--length", "100", "--size", "30.5",
      "--tolerance", "100", "--separator", ","},
     R"({"format": "varelon", "version": "1.0", "kind": "rolled", "rolling": "sectional",
         "accuracy": 0, "diameter-range": 0, "steps": [0], "length": "100", "size": "30.5",
         "tolerance": "100", "allowance": 0, "fixing": 0, "separator": ","})",
     1},
};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void ExpectSameRun(const Result& run, const Result& expected, const std::string& what) {
  EXPECT_EQ(run.status, expected.status) << what << "\n" << run.err;
  EXPECT_EQ(run.out, expected.out) << what;
  EXPECT_EQ(run.err, expected.err) << what;
}

// A document opened prints what the options of the same case print, as a table and as TSV, with
// the same notice and status; saved and opened again, it prints the same once more.
TEST_F(DocumentFiles, OpenAndSaveGiveWhatTheOptionsGive) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string typed = Path("typed.varelon");
    const std::string saved = Path("saved.varelon");
    WriteText(typed, c.document);
    std::filesystem::remove(saved);

    const Result by_options = Calc(With(c.options, {"--tsv"}));
    ASSERT_EQ(by_options.status, c.status) << by_options.err;
    ASSERT_EQ(by_options.out.empty(), c.status != 0);
    ExpectSameRun(Calc({"--open", typed, "--tsv"}), by_options, "--open --tsv");
    ExpectSameRun(Calc({"--open", typed}), Calc(c.options), "--open");

    ExpectSameRun(Calc(With(c.options, {"--save", saved, "--tsv"})), by_options, "--save");
    if (c.status != 0) {
      EXPECT_FALSE(std::filesystem::exists(saved)) << "a failed calculation saves nothing";
      continue;
    }
    ExpectSameRun(Calc({"--open", saved, "--tsv"}), by_options, "--open the saved one");

    // The saved result, read by another reader, is the table printed.
    const json document = json::parse(ReadText(saved));
    std::vector<std::string> lines = Split(by_options.out, '\n');
    const std::vector<std::string> totals = Split(lines.back(), '\t');
    lines.pop_back();
    ASSERT_EQ(document["result"]["rows"].size(), lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
      // The "\t" keeps an empty last cell, which getline would drop.
      EXPECT_EQ(document["result"]["rows"][row].get<std::vector<std::string>>(),
                Split(lines[row] + "\t", '\t'))
          << "row " << row;
    }
    EXPECT_EQ(totals, (std::vector<std::string>{"totals", document["result"]["totals"]["max"],
                                                document["result"]["totals"]["min"]}));
    // Standard error holds the notice when the casting is not made, besides the route's findings.
    EXPECT_EQ(document["result"]["not-made"], !WithoutFindings(by_options.err).empty());
    EXPECT_EQ(document["kind"], c.options[0]);
  }
}

// A file that cannot be read, or that is no document, is named with the reason, and nothing is
// printed.
TEST_F(DocumentFiles, OpenRefusesWithTheFileAndTheReason) {
  const struct {
    const char* name;  // a file written into the test's folder, or a path as it is
    const char* text;  // its text; nullptr: not written
    std::string reason;
  } cases[] = {
      {"missing.varelon", nullptr, "No such file or directory"},
      {"", nullptr, "Is a directory"},                    // the test's folder itself
      {"/proc/self/mem", nullptr, "Input/output error"},  // opens, but its first read fails
      {"/dev/zero", nullptr, "Документ больше 16 МиБ, а это предел для документа."},
      {"empty.varelon", "", "Документ пуст."},
      {"вал-12.varelon", R"({"format": "varelon", "version": "1.)",
       "Документ оборван: текст кончается внутри значения JSON."},
      {"prose.varelon", "Вал, ступень 12\n",
       "Документ не в формате JSON: ошибка в тексте (строка 1, столбец 1)."},
      {"array.varelon", "[1, 2]", "Документ должен быть объектом JSON, а в нём массив."},
      {"newer.varelon", R"({"format": "varelon", "version": "2.0"})",
       "Документ в формате версии 2.0 новее этой программы, которая читает версии 1.x."},
      {"no-kind-choice.varelon", R"({"format": "varelon", "version": "1.0", "kind": "forging"})",
       "В документе нет ключа «forging»."},
      {"shaft.varelon", R"({"format": "varelon", "version": "1.4", "kind": "shaft"})",
       "Значение «kind» должно быть «rolled», «forging», «casting», «route», «gost7505» или "
       "«part»."},
      {"a\nb.varelon", nullptr, "No such file or directory"},
      // Through the file written above, as if it were a folder: refused for root too.
      {"prose.varelon/x.varelon", nullptr, "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    const std::string path = name.starts_with("/") ? name : name.empty() ? folder_ : Path(name);
    if (c.text) WriteText(path, c.text);
    const Result run = Calc({"--open", path, "--tsv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    std::string shown = path;
    if (const std::size_t newline = shown.find('\n'); newline != std::string::npos) {
      shown.replace(newline, 1, "\\n");
    }
    EXPECT_EQ(run.err, "varelon-calc: " + shown + ": " + c.reason + "\n");
  }
}

// A file the user may not read is refused the same way. Root reads every file, so this runs
// only for another user; the refusal itself is covered for root by the path through a file above.
TEST_F(DocumentFiles, OpenRefusesAFileItMayNotRead) {
  if (geteuid() == 0) GTEST_SKIP() << "run as root, which reads a file without read permission";
  const std::string path = Path("locked.varelon");
  WriteText(path, kCases[0].document);
  std::filesystem::permissions(path, std::filesystem::perms::none);
  const Result run = Calc({"--open", path, "--tsv"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "varelon-calc: " + path + ": Permission denied\n");
}

// A save that cannot be made says which file and why (the reason is the writer's, the same as
// the windows give), exits 3 after printing the table, and leaves a file that was there as it
// was and nothing new beside it. The writer's tests go through every reason; a document the
// library refuses is refused the same way.
TEST_F(DocumentFiles, SaveRefusedLeavesTheFileThereWhole) {
  // A bar of a diameter range that holds its blank: the route has no finding.
  const std::vector<std::string> rolled = {"rolled", "--rolling", "sectional",        "--steps",
                                           "0,1,12", "--tsv",     "--diameter-range", "1"};
  const Result table = Calc(rolled);
  ASSERT_EQ(table.status, 0);
  const std::string kept = Path("kept.varelon");
  WriteText(kept, "keep me");
  // A length over the document's limit for a text, which the calculation reads as 100.
  const std::string length = "100." + std::string(2 * 1024 * 1024, '0');

  const struct {
    std::vector<std::string> args;
    std::string file;
    std::string reason;
  } cases[] = {
      {rolled, Path("no-such-folder/x.varelon"),
       "папки «" + Path("no-such-folder") + "» не существует"},
      {rolled, "/dev/full", "под этим именем уже есть не файл, а устройство или канал"},
      {{"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--tsv", "--diameter-range", "1",
        "--length", length},
       kept,
       "Значение «length» длиннее 2 МиБ, а это предел для текста."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Result run = Calc(With(c.args, {"--save", c.file}));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, table.out);
    EXPECT_EQ(run.err, "varelon-calc: " + c.file + ": not saved: " + c.reason + "\n");
    EXPECT_EQ(Entries(folder_), std::set<std::string>{"kept.varelon"});
  }
  EXPECT_EQ(ReadText(kept), "keep me");
}

using route::testing::Outcome;
using route::testing::Output;

Outcome RunProgram(const std::vector<std::string>& arguments, Output output = Output::kFile,
                   const std::string& input_file = "") {
  return route::testing::RunProgram(VARELON_CALC_PATH, arguments, {"LC_ALL=C"}, output, input_file);
}

// The example document opened gives the result stored in it, cell for cell, under the
// document's separator whatever the locale.
TEST(VarelonCalcDocuments, ExampleOpensToItsStoredResult) {
  const json example = json::parse(ReadText(VARELON_EXAMPLE_PATH));
  std::string expected;
  for (const json& row : example["result"]["rows"]) {
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
      if (cell) expected += '\t';
      expected += row[cell].get<std::string>();
    }
    expected += "\n";
  }
  expected += "totals\t" + example["result"]["totals"]["max"].get<std::string>() + "\t" +
              example["result"]["totals"]["min"].get<std::string>() + "\n";
  const Outcome run = RunProgram({"--open", VARELON_EXAMPLE_PATH, "--tsv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, cli::testing::kExampleFindings);
  EXPECT_EQ(run.out, expected);
}

// Good, failing, not-made and refused lines, a blank line and a CRLF line: one answer per line
// that is not blank, in order, whichever way the input comes.
TEST_F(DocumentFiles, BatchAnswersEveryLineInOrder) {
  const std::string rolled =
      R"({"format":"varelon","version":"1.0","kind":"rolled","rolling":"sectional","accuracy":0,)"
      R"("diameter-range":0,"steps":[12,0,1],"length":"100","size":"30","tolerance":"100",)"
      R"("allowance":0,"fixing":0,"separator":","})";
  std::string failing = rolled;
  failing.replace(failing.find(R"("size":"30")"), 11, R"("size":"30.5")");
  const std::string not_made =
      R"({"format":"varelon","version":"1.0","kind":"casting","material":"3","method":0,)"
      R"("class":0,"casting-range":4,"steps":[],"length":"500","size":"100","tolerance":"100",)"
      R"("allowance":0,"fixing":0,"separator":"."})";
  const std::string input = Path("batch.jsonl");
  WriteText(input, rolled + "\n" +                                                   // 1
                       failing + "\r\n" +                                            // 2
                       not_made + "\n" +                                             // 3
                       R"({"format":"varelon","version":"1.0","kind":"forging"})" +  // 4
                       "\n\n" +                                                      // 5 blank
                       "Вал\n" +                                                     // 6
                       rolled);  // 7, without a newline at the end

  const Outcome from_file = RunProgram({"--batch", input});
  ASSERT_EQ(from_file.status, 0) << from_file.err;
  EXPECT_EQ(from_file.err, "");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--batch", "-"}, std::vector<std::string>{"--batch"}}) {
    const Outcome from_input = RunProgram(args, Output::kFile, input);
    EXPECT_EQ(from_input.status, 0) << args.size();
    EXPECT_EQ(from_input.out, from_file.out) << args.size();
  }

  std::vector<json> answers;
  for (const std::string& line : Split(from_file.out, '\n')) answers.push_back(json::parse(line));
  ASSERT_EQ(answers.size(), 6u) << from_file.out;
  std::vector<int> numbers;
  for (const json& answer : answers) numbers.push_back(answer["line"]);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 6, 7}));

  const std::vector<std::string> stock = {"Прокат", "125",   "150",   "250", "---", "31,786",
                                          "1300",   "33,09", "31,79", "---", "---"};
  for (const json& good : {answers[0], answers[5]}) {
    ASSERT_EQ(good["rows"].size(), 5u) << good;
    EXPECT_EQ(good["rows"][1], stock);
    EXPECT_EQ(good["rows"][4][0], "Шлиф. тонк.         IT 5");
    EXPECT_EQ(good["totals"], (json{{"max", "2990"}, {"min", "1790"}}));
    EXPECT_EQ(good["not-made"], false);
  }
  EXPECT_EQ(answers[1], (json{{"line", 2},
                              {"error", "'30.5' is not a valid floating point value."},
                              {"not-made", false},
                              {"findings", json::array()}}));
  EXPECT_EQ(answers[2]["not-made"], true);
  EXPECT_EQ(answers[2]["rows"][1],
            (std::vector<std::string>{"Отливка", "0", "0", "750", "---", "100", "100", "100.1",
                                      "100", "---", "---"}));
  EXPECT_EQ(answers[3], (json{{"line", 4},
                              {"refused", "В документе нет ключа «forging»."},
                              {"findings", json::array()}}));
  EXPECT_TRUE(answers[4]["refused"].get<std::string>().starts_with("Документ не в формате JSON"))
      << answers[4];
}

// Outside text a message quotes (a key or an edit text of a document, a value on the command
// line) shows its control characters as escapes: a NUL does not cut the message short and a
// line break does not split it, whether the document is opened or a batch line.
TEST_F(DocumentFiles, MessagesShowControlCharactersOnOneLine) {
  const json doc = json::parse(
      R"({"format":"varelon","version":"1.1","kind":"rolled","rolling":"sectional","accuracy":0,)"
      R"("diameter-range":0,"steps":[0,1],"length":"100","size":"30","tolerance":"100",)"
      R"("allowance":0,"fixing":0,"separator":",",)"
      R"("refined":{"on":true,"surface":"shaft","steps":{}}})");
  const std::string nul(1, '\0');
  json nul_key = doc;
  nul_key["refined"]["steps"][nul] = {{"setup-error", "0"}, {"refinement", "0"}};
  json nul_setup_error = doc;
  nul_setup_error["refined"]["steps"]["1"] = {{"setup-error", "5" + nul}, {"refinement", "0"}};
  json nul_size = doc;
  nul_size["size"] = "5" + nul + ".";
  json line_break_size = doc;
  line_break_size["size"] = "5\n";
  const struct {
    const char* name;
    json doc;
    const char* answer;  // "refused" or "error"
    std::string message;
  } cases[] = {
      {"key", nul_key, "refused",
       "Ключ «\\u0000» в значении «refined.steps» должен быть номером пункта используемого "
       "списка переходов, от 0 до 12."},
      {"setup-error", nul_setup_error, "error", "'5\\u0000' is not a valid floating point value."},
      {"size", nul_size, "error", "'5\\u0000.' is not a valid floating point value."},
      {"line-break", line_break_size, "error", "'5\\n' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(std::string(c.name) + ".varelon");
    WriteText(path, c.doc.dump());
    const Result open = Calc({"--open", path});
    const bool refused = std::string(c.answer) == "refused";
    EXPECT_EQ(open.status, refused ? 2 : 1);
    EXPECT_EQ(open.out, "");
    EXPECT_EQ(WithoutFindings(open.err),
              (refused ? "varelon-calc: " + path + ": " : std::string()) + c.message + "\n");

    std::istringstream in(c.doc.dump() + "\n");
    std::ostringstream out, err;
    const std::vector<std::string> batch = {"--batch"};
    EXPECT_EQ(RunCalc(batch, '.', in, out, err), 0);
    const std::vector<std::string> lines = Split(out.str(), '\n');
    ASSERT_EQ(lines.size(), 1u) << out.str();
    EXPECT_EQ(json::parse(lines[0])[c.answer], c.message);
  }

  // A die forging's text in its document, opened and as a batch line.
  const json gost = json::parse(
      R"({"format":"varelon","version":"1.2","kind":"gost7505","mass":"0,6\n2","kr":"1",)"
      R"("steel-group":1,"complexity":1,"class":3,"round":true,"separator":",","dimensions":)"
      R"([{"name":"Ø60","kind":"outer","size":"60","ra":["6,3","6,3"],"extra":""}]})");
  const std::string gost_path = Path("gost.varelon");
  WriteText(gost_path, gost.dump());
  const std::string reason = "Поле «Масса детали, кг»: «0,6\\n2» не является числом";
  const Result gost_open = Calc({"--open", gost_path});
  EXPECT_EQ(gost_open.status, 2);
  EXPECT_EQ(gost_open.out, "");
  EXPECT_EQ(gost_open.err, "varelon-calc: " + gost_path + ": " + reason + "\n");
  {
    std::istringstream in(gost.dump() + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunCalc(std::vector<std::string>{"--batch"}, '.', in, out, err), 0);
    EXPECT_EQ(json::parse(Split(out.str(), '\n').at(0))["error"], reason + ".");
  }

  // The same texts on the command line.
  const std::vector<std::string> rolled = {"rolled", "--rolling", "sectional", "--steps", "0,1"};
  for (const std::vector<std::string>& more :
       {std::vector<std::string>{"--size", "5\n"},
        std::vector<std::string>{"--setup-error", "1=5\n"}}) {
    std::vector<std::string> args = rolled;
    args.insert(args.end(), more.begin(), more.end());
    const Result run = Calc(args);
    EXPECT_EQ(run.status, 1) << more[0];
    EXPECT_EQ(run.err, "'5\\n' is not a valid floating point value.\n") << more[0];
  }
}

// The batch's input cannot be read: the file named and why, status 2. Its output cannot be
// written: status 3.
TEST_F(DocumentFiles, BatchInputOrOutputThatFails) {
  const struct {
    std::vector<std::string> args;
    std::string input_file;
    std::string message;
  } cases[] = {
      {{"--batch", Path("missing.jsonl")},
       "",
       "varelon-calc: " + Path("missing.jsonl") + ": No such file or directory\n"},
      {{"--batch", folder_}, "", "varelon-calc: " + folder_ + ": Is a directory\n"},
      {{"--batch", "/proc/self/mem"}, "", "varelon-calc: /proc/self/mem: Input/output error\n"},
      {{"--batch"}, folder_, "varelon-calc: standard input: Is a directory\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = RunProgram(c.args, Output::kFile, c.input_file);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_EQ(run.err, c.message);
  }
  WriteText(Path("one.jsonl"), json::parse(kCases[0].document).dump() + "\n");
  const Outcome full = RunProgram({"--batch", Path("one.jsonl")}, Output::kFullDisk);
  EXPECT_EQ(full.status, 3);
  EXPECT_EQ(full.err, "varelon-calc: the output could not be written\n");
}

}  // namespace
}  // namespace cli
