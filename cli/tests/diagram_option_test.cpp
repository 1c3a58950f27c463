// varelon-calc --diagram: the allowance diagram painted by varelon-note, through the program
// itself; the SVG's labels read back with an XML reader and compared with the printed table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/tests/tsv_lines.h"
#include "paint/tests/svg_text.h"
#include "testing/run_program.h"

namespace {

using route::testing::Outcome;

Outcome RunProgram(const std::vector<std::string>& arguments) {
  return route::testing::RunProgram(VARELON_CALC_PATH, arguments, {"LC_ALL=C"});
}

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "diagram_option_" + std::to_string(getpid()) + "_" + name;
}

QByteArray FileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The labels the printed table's rows give the diagram: each stage's name (its blanks made one, as
// a name broken into lines shows it), and a set of each stage's sizes, each step's limit
// allowances, the blank's and the part's tolerances.
std::pair<std::vector<std::string>, std::set<std::string>> TableLabels(const std::string& tsv) {
  std::vector<std::vector<std::string>> rows = cli::testing::TsvLines(tsv);
  rows.pop_back();  // the totals
  std::vector<std::string> names;
  std::set<std::string> labels;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    names.push_back(report::testing::OneBlank(rows[r].at(0)));
    for (int column : {7, 8}) labels.insert(rows[r].at(column));
    if (r >= 2) {
      labels.insert(rows[r].at(9));
      labels.insert(rows[r].at(10));
    }
  }
  labels.insert(rows[1].at(6));
  labels.insert(rows.back().at(6));
  return {names, labels};
}

struct Case {
  const char* name;
  std::vector<std::string> options;
  const char* allowance;  // the symbol the diagram gives the maximum allowance
};

TEST(VarelonCalcDiagram, TheSvgsLabelsAreThePrintedTablesCells) {
  const std::vector<Case> cases = {
      {"forging, one-sided",
       {"forging", "--forging", "die", "--mass-class", "1", "--steps", "0,2,9", "--size", "100,5",
        "--separator", ",", "--allowance", "1"},
       "z(max)"},
      {"rolled, two-sided",
       {"rolled", "--rolling", "sectional", "--steps", "0,1,2,3", "--size", "30"},
       "2z(max)"},
      {"casting, 17 steps",
       {"casting", "--material", "3", "--class", "2", "--steps",
        "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "--size", "100", "--tolerance", "100"},
       "2z(max)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string svg = TempPath("diagram.SVG");
    std::vector<std::string> args = c.options;
    for (const char* arg : {"--tsv", "--diagram"}) args.emplace_back(arg);
    args.push_back(svg);
    const Outcome run = RunProgram(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const report::testing::SvgPicture picture = report::testing::ReadSvg(FileBytes(svg));
    std::set<std::string> shown;
    for (const report::testing::SvgLabel& label : picture.labels) shown.insert(label.text);
    const auto [names, labels] = TableLabels(run.out);
    for (const std::string& label : labels) EXPECT_TRUE(shown.count(label)) << label;
    // Each stage's name under its own field.
    bool in_columns = false;
    EXPECT_EQ(report::testing::FieldNames(picture, &in_columns), names);
    EXPECT_TRUE(in_columns);
    EXPECT_TRUE(shown.count(c.allowance));
    EXPECT_TRUE(shown.count("Схема расположения припусков и допусков"));
    std::remove(svg.c_str());
  }
}

TEST(VarelonCalcDiagram, AnOpenedDocumentDrawnAsPng) {
  const std::string png = TempPath("diagram.png");
  const Outcome run = RunProgram({"--open", VARELON_EXAMPLE_PATH, "--diagram", png});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(FileBytes(png).startsWith("\x89PNG\r\n\x1a\n"));
  std::remove(png.c_str());
}

TEST(VarelonCalcDiagram, RefusedAndFailedRuns) {
  const Outcome pdf = RunProgram({"rolled", "--rolling", "sectional", "--diagram", "d.pdf"});
  EXPECT_EQ(pdf.status, 2);
  EXPECT_NE(pdf.err.find("--diagram needs a file name ending in .svg or .png"), std::string::npos);
  const Outcome batch = RunProgram({"--batch", "-", "--diagram", "d.svg"});
  EXPECT_EQ(batch.status, 2);
  EXPECT_NE(batch.err.find("--diagram cannot be given with --batch"), std::string::npos);

  // A bar whose diameter range holds the blank: no finding comes before the message.
  const Outcome folder = RunProgram({"rolled", "--rolling", "sectional", "--diameter-range", "1",
                                     "--steps", "0,1,12", "--diagram", "/nonexistent/d.svg"});
  EXPECT_EQ(folder.status, 3);
  EXPECT_EQ(folder.err,
            "varelon-calc: /nonexistent/d.svg: not saved: папки «/nonexistent» не существует\n");

  // A route without a step has no allowance to draw: the table is printed, the file not made,
  // and one line says why.
  for (const char* file : {"none.svg", "none.png"}) {
    const std::string none = TempPath(file);
    const Outcome empty = RunProgram({"rolled", "--rolling", "sectional", "--diagram", none});
    EXPECT_EQ(empty.status, 3);
    EXPECT_NE(empty.out, "");
    EXPECT_EQ(empty.err, "varelon-calc: " + none +
                             ": not saved: the route has no step, so there is no diagram\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(none)));
  }
}

}  // namespace
