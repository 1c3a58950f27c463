// varelon-calc's table as CSV (--csv) and its calculation note as PDF (--note), through the
// program itself, read back by a CSV reader and by pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/calc_run.h"
#include "cli/tests/example_findings.h"
#include "cli/tests/gost_example.h"
#include "cli/tests/tsv_lines.h"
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
using cli::testing::TsvLines;

// The CSV holds the printed table cell for cell under the heading of the column groups, its
// totals under columns 9 and 10; fields are separated by ";" where numbers have a comma and by ","
// where they have a point.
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
    const auto printed = TsvLines(run.out);
    const report::testing::CsvRecords records = report::testing::AsShown(
        report::testing::ReadCsv(route::testing::ReadFile(csv), c.field_separator));
    ASSERT_EQ(records.size(), printed.size() + 1);
    EXPECT_EQ(records[0], report::testing::ColumnGroupHeadings());
    for (std::size_t row = 0; row + 1 < printed.size(); ++row) {
      EXPECT_EQ(records[row + 1], printed[row]) << row;
    }
    EXPECT_EQ(records.back()[0], "Суммарные припуски, мкм");
    EXPECT_EQ(records.back()[9], printed.back()[1]);
    EXPECT_EQ(records.back()[10], printed.back()[2]);
    unlink(csv.c_str());
  }
}

// The standard's worked example of a die forging by GOST 7505-89, with a hole and a face not
// machined.
const std::vector<std::string> kGostExample =
    cli::testing::WorkedExample({"--dimension", "Ø20;inner;20;6,3;-;0,15"});

// Runs gost7505 on kGostExample with --tsv, --save `saved` and `option` files[0], then --open of
// the document saved with --tsv and `option` files[1]; both print the same lines without a
// message, which are returned.
std::string SavedAndOpened(const char* option, const std::string (&files)[2],
                           const std::string& saved) {
  std::vector<std::string> args = kGostExample;
  args.insert(args.end(), {"--tsv", "--save", saved, option, files[0]});
  const Outcome run = RunProgram(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Outcome opened = RunProgram({"--open", saved, "--tsv", option, files[1]});
  EXPECT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.err, "");
  EXPECT_EQ(opened.out, run.out);
  return run.out;
}

// gost7505's CSV is the window's export: the lines above the dimensions as --tsv prints them, an
// empty line, the titles and a row for each dimension, its kind and drawing text included. The
// document it saves gives, through --open, the same lines and the same CSV.
TEST(VarelonCalcReports, TheDieForgingsCsvHoldsThePrintedLines) {
  const std::string saved = TempPath("поковка.varelon");
  const std::string csv[] = {TempPath("gost1.csv"), TempPath("gost2.csv")};
  const std::string printed_text = SavedAndOpened("--csv", csv, saved);
  ASSERT_FALSE(HasFailure());
  const std::string text = route::testing::ReadFile(csv[0]);
  EXPECT_EQ(route::testing::ReadFile(csv[1]), text);
  EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF")) << text;

  const auto printed = TsvLines(printed_text);
  ASSERT_EQ(printed.size(), 9u);
  const report::testing::CsvRecords records = report::testing::ReadCsv(text, ';');
  ASSERT_EQ(records.size(), printed.size() + 2);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(records[i], printed[i]) << i;
  EXPECT_EQ(records[4], std::vector<std::string>{""});
  EXPECT_EQ(records[5], (std::vector<std::string>{"Размер", "Вид", "Припуск 1, мм", "Припуск 2, мм",
                                                  "Размер поковки, мм", "Принятый размер, мм",
                                                  "Допуск, мм", "На чертеже"}));
  EXPECT_EQ(records[6], (std::vector<std::string>{"Ø60", "наружный", "1,0", "1,0", "62", "62",
                                                  "0,9", "62 +0,6 −0,3"}));
  EXPECT_EQ(records[8], (std::vector<std::string>{"31", "толщина", "1,2", "1,3", "33,5", "33,5",
                                                  "0,8", "33,5 +0,5 −0,3"}));
  EXPECT_EQ(records[10], (std::vector<std::string>{"Ø20", "внутренний", "1,05", "—", "18,95", "19",
                                                   "0,8", "19 +0,3 −0,5"}));
  // The cells the TSV has are the same texts.
  for (std::size_t d = 0; d < 5; ++d) {
    EXPECT_EQ(records[6 + d][0], printed[4 + d][0]);
    for (std::size_t c = 4; c < 7; ++c) EXPECT_EQ(records[6 + d][c], printed[4 + d][c - 1]);
  }
  for (const std::string& file : {saved, csv[0], csv[1]}) unlink(file.c_str());
}

TEST(VarelonCalcReports, AFileThatCannotBeWrittenIsToldWithStatusThree) {
  for (const auto& kind :
       {std::vector<std::string>{"rolled", "--rolling", "sectional"}, kGostExample}) {
    for (const char* option : {"--csv", "--note"}) {
      SCOPED_TRACE(kind[0] + " " + option);
      std::vector<std::string> args = kind;
      args.insert(args.end(), {option, "/nonexistent/table"});
      const Outcome run = RunProgram(args);
      EXPECT_EQ(run.status, 3);
      EXPECT_NE(run.out, "") << "the table is printed all the same";
      EXPECT_EQ(
          run.err,
          "varelon-calc: /nonexistent/table: not saved: папки «/nonexistent» не существует\n");
    }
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
  // Qt's own warnings stay out of varelon-calc's messages: the example's two findings are all.
  EXPECT_EQ(run.err, cli::testing::kExampleFindings);
  std::string text;
  for (const std::string& page : report::testing::PdfPages(pdf)) {
    text += report::testing::Squeezed(page) + " ";
  }
  EXPECT_NE(text.find("example.varelon"), std::string::npos);
  EXPECT_NE(text.find("Σ2z(max)"), std::string::npos);
  const auto printed = TsvLines(run.out);
  for (std::size_t row = 0; row + 1 < printed.size(); ++row) {
    for (const std::string& cell : printed[row]) {
      EXPECT_NE(text.find(report::testing::Squeezed(cell)), std::string::npos) << cell;
    }
  }
  unlink(pdf.c_str());
}

// gost7505's note, from the options and from the document they saved: headed by the document's
// name, with how the index was found, every cell --tsv prints and the sizes as a drawing writes
// them.
TEST(VarelonCalcReports, TheDieForgingsNoteHoldsThePrintedLines) {
  const std::string saved = TempPath("поковка.varelon");
  const std::string pdf[] = {TempPath("gost1.pdf"), TempPath("gost2.pdf")};
  const std::string printed = SavedAndOpened("--note", pdf, saved);
  ASSERT_FALSE(HasFailure());
  std::string texts[2];
  for (std::size_t i = 0; i < 2; ++i) {
    for (const std::string& page : report::testing::PdfPages(pdf[i])) {
      texts[i] += report::testing::Squeezed(page) + " ";
    }
  }
  EXPECT_EQ(texts[1], texts[0]);
  const std::string& text = texts[0];
  EXPECT_NE(text.find("поковка.varelon"), std::string::npos);
  EXPECT_NE(text.find("Поковка по ГОСТ 7505-89"), std::string::npos);
  for (const char* drawn : {"62 +0,6 −0,3", "33,5 +0,5 −0,3", "23 +0,5 −0,3", "19 +0,3 −0,5"}) {
    EXPECT_NE(text.find(drawn), std::string::npos) << drawn;
  }
  // The deviations are in the drawing's texts above, with the minus sign; a face not machined
  // has a dash of the note's own.
  for (const auto& line : TsvLines(printed)) {
    for (std::size_t c = 0; c < std::min<std::size_t>(line.size(), 6); ++c) {
      if (line[c] == "-") continue;
      EXPECT_NE(text.find(report::testing::Squeezed(line[c])), std::string::npos) << line[c];
    }
  }
  for (const std::string& file : {saved, pdf[0], pdf[1]}) unlink(file.c_str());
}
#endif

}  // namespace
