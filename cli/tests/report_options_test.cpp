// varelon-calc's table as CSV (--csv) and its calculation note as PDF (--note), through the
// program itself, read back by a CSV reader and by pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "testing/csv_reader.h"
#include "testing/run_program.h"
#ifdef VARELON_NOTE
#include "testing/pdf_text.h"
#endif

namespace {

using route::testing::Outcome;

Outcome RunProgram(const std::vector<std::string>& arguments) {
  return route::testing::RunProgram(VARELON_CALC_PATH, arguments, {"LC_ALL=C"});
}

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "report_options_" + std::to_string(getpid()) + "_" + name;
}

// The rows varelon-calc prints with --tsv, each split into its cells; the last is the totals.
std::vector<std::vector<std::string>> TsvRows(const std::string& tsv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(tsv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string>& cells = rows.emplace_back();
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (line.ends_with('\t')) cells.push_back("");
  }
  return rows;
}

// The CSV holds the printed table cell for cell, its totals under columns 9 and 10; fields are
// separated by ";" where numbers have a comma and by "," where they have a point.
TEST(VarelonCalcReports, TheCsvHoldsThePrintedTable) {
  const struct {
    std::vector<std::string> args;
    char field_separator;
  } cases[] = {
      {{"rolled", "--rolling", "sectional", "--steps", "0,1,12", "--separator", ","}, ';'},
      {{"casting", "--material", "2", "--class", "2", "--steps", "0,3,5,9,16"}, ','},
      {{"--open", VARELON_EXAMPLE_PATH}, ';'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const std::string csv = TempPath("table.csv");
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--tsv", "--csv", csv});
    const Outcome run = RunProgram(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto printed = TsvRows(run.out);
    const report::testing::CsvRecords records =
        report::testing::ReadCsv(route::testing::ReadFile(csv), c.field_separator);
    ASSERT_EQ(records.size(), printed.size());
    for (std::size_t row = 0; row + 1 < printed.size(); ++row) {
      EXPECT_EQ(records[row], printed[row]) << row;
    }
    EXPECT_EQ(records.back()[0], "Суммарные припуски, мкм");
    EXPECT_EQ(records.back()[9], printed.back()[1]);
    EXPECT_EQ(records.back()[10], printed.back()[2]);
    unlink(csv.c_str());
  }
}

TEST(VarelonCalcReports, AFileThatCannotBeWrittenIsToldWithStatusThree) {
  for (const char* option : {"--csv", "--note"}) {
    SCOPED_TRACE(option);
    const Outcome run =
        RunProgram({"rolled", "--rolling", "sectional", option, "/nonexistent/table"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.out, "") << "the table is printed all the same";
    EXPECT_EQ(run.err,
              "varelon-calc: /nonexistent/table: not saved: папки «/nonexistent» не существует\n");
  }
  const Outcome batch = RunProgram({"--batch", "-", "--csv", "x.csv"});
  EXPECT_EQ(batch.status, 2);
  EXPECT_NE(batch.err.find("--csv cannot be given with --batch"), std::string::npos);
}

// A run without a painter of the note refuses --note before it calculates.
TEST(VarelonCalcReports, WithoutAPainterTheNoteIsRefused) {
  std::istringstream in;
  std::ostringstream out, err;
  const std::vector<std::string> args = {"rolled", "--rolling", "sectional", "--note", "n.pdf"};
  EXPECT_EQ(cli::RunCalc(args, '.', in, out, err), cli::kExitUsage);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("--note needs a painter of the note"), std::string::npos);
}

#ifdef VARELON_NOTE
// The note holds every cell of the printed table and the working, headed by the document's name.
TEST(VarelonCalcReports, TheNoteHoldsEveryCellOfThePrintedTable) {
  const std::string pdf = TempPath("note.pdf");
  const Outcome run = RunProgram({"--open", VARELON_EXAMPLE_PATH, "--tsv", "--note", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  // Qt's own warnings stay out of varelon-calc's messages: the example's one finding is all.
  EXPECT_EQ(run.err,
            "замечание: «Шлиф. чист.         IT 8»: допуск последнего перехода 54 мкм шире допуска "
            "детали 35 мкм: маршрут не обеспечивает точность детали.\n");
  std::string text;
  for (const std::string& page : report::testing::PdfPages(pdf)) {
    text += report::testing::Squeezed(page) + " ";
  }
  EXPECT_NE(text.find("example.varelon"), std::string::npos);
  EXPECT_NE(text.find("Σ2z(max)"), std::string::npos);
  const auto printed = TsvRows(run.out);
  for (std::size_t row = 0; row + 1 < printed.size(); ++row) {
    for (const std::string& cell : printed[row]) {
      EXPECT_NE(text.find(report::testing::Squeezed(cell)), std::string::npos) << cell;
    }
  }
  unlink(pdf.c_str());
}
#endif

}  // namespace
