// Compute: the kind's calculation on a document's input, its error text and the not-made report.
#include "document/compute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/tests/document_testing.h"

namespace document {
namespace {

TEST(Compute, CompletedRouteGivesRowsToTheFinalRowAndTotals) {
  const Outcome outcome = Compute(Document{testing::CastingInput(), std::nullopt});
  ASSERT_TRUE(outcome.Completed());
  EXPECT_EQ(outcome.result.final_row, 5);
  EXPECT_FALSE(outcome.not_made);
  const ShownResult shown = outcome.Shown();
  ASSERT_EQ(shown.rows.size(), 6u);
  EXPECT_EQ(shown.rows[5], (route::RouteTable::Row{"Шлиф. чист.         IT 8", "5", "15", "0", "20",
                                                   "85,4", "35", "85,435", "85,4", "39", "20"}));
  EXPECT_EQ(shown.totals, (route::Totals{"4265", "2100"}));
  // The grid's table holds the same cells.
  EXPECT_EQ(shown.Table().Cell(route::kMaxSize, 1), "89,7");
}

TEST(Compute, ErrorsComeAsTheErrorBoxText) {
  rolled::Input text = testing::RolledInput();
  text.part.length = "24O";
  EXPECT_EQ(Compute(text).error, "'24O' is not a valid floating point value.");

  forging::Input typed_over = testing::ForgingInput();
  typed_over.mass_class = -1;
  EXPECT_EQ(Compute(typed_over).error, "Выберите значение из списка «Масса поковки, кг».");

  // A combo box of the kind not chosen is not read.
  typed_over.size_class = -1;
  typed_over.mass_class = 0;
  EXPECT_TRUE(Compute(typed_over).Completed());
}

TEST(Compute, NotMadeCastingIsReportedAndStillCompletes) {
  casting::Input in = testing::CastingInput();
  in.material = casting::Material::kCastIron;
  in.casting_range = 3;
  const Outcome outcome = Compute(in);
  EXPECT_TRUE(outcome.not_made);
  ASSERT_TRUE(outcome.Completed());
  EXPECT_EQ(outcome.table.Cell(route::kRz, 1), "0");

  // Reported before a later step fails, so an error keeps the report.
  in.part.tolerance = "";
  const Outcome failed = Compute(in);
  EXPECT_TRUE(failed.not_made);
  EXPECT_EQ(failed.error, "'' is not a valid floating point value.");
}

// The window's notice and varelon-calc's lines come at the moment the check runs: once, with
// the stock row written and the tolerances, which a later step reads, not yet; before an error
// that ends the calculation later. The input's own report is not the one called.
TEST(Compute, TheNotMadeReportComesAsTheCheckRuns) {
  casting::Input in = testing::CastingInput();
  in.material = casting::Material::kCastIron;
  in.casting_range = 3;
  int own_reports = 0;
  in.on_not_made = [&own_reports] { ++own_reports; };
  for (const char* tolerance : {"35", ""}) {
    SCOPED_TRACE(tolerance);
    in.part.tolerance = tolerance;
    route::RouteTable table;
    std::vector<std::string> seen;
    const auto report = [&] {
      seen.push_back(table.Cell(route::kRz, route::kStockRow) + " | " +
                     table.Cell(route::kTolerance, route::kStockRow));
    };
    if (*tolerance != '\0') {
      EXPECT_EQ(Calculate(in, table, report).final_row, 5);
    } else {
      EXPECT_THROW(Calculate(in, table, report), route::CalcError);
    }
    EXPECT_EQ(seen, std::vector<std::string>{"0 | "});

    int reports = 0;
    const Outcome outcome = Compute(in, [&reports] { ++reports; });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(outcome.not_made);
  }
  EXPECT_EQ(own_reports, 0);
}

// A batch reuses one outcome line after line: each result must be the one a fresh table gives,
// with nothing left over from the line before (a longer route's rows, the refined method's ε
// column, a not-made report, an error).
TEST(Compute, ReusedOutcomeGivesWhatAFreshOneGives) {
  forging::Input refined = testing::ForgingInput();
  refined.part.refined.on = true;
  refined.part.refined.steps[0] = {"250", "0,06"};
  casting::Input not_made = testing::CastingInput();
  not_made.material = casting::Material::kCastIron;
  not_made.casting_range = 3;
  rolled::Input failing = testing::RolledInput();
  failing.part.length = "24O";
  const std::vector<KindInput> inputs = {refined, testing::RolledInput(),  not_made,
                                         failing, testing::CastingInput(), refined,
                                         failing, testing::ForgingInput()};
  Outcome reused;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(i);
    Compute(inputs[i], reused);
    const Outcome fresh = Compute(inputs[i]);
    EXPECT_EQ(reused.table.StoredRows(), fresh.table.StoredRows());
    EXPECT_EQ(reused.table, fresh.table);
    EXPECT_EQ(reused.result.final_row, fresh.result.final_row);
    EXPECT_EQ(reused.result.totals, fresh.result.totals);
    EXPECT_EQ(reused.not_made, fresh.not_made);
    EXPECT_EQ(reused.error, fresh.error);
    EXPECT_EQ(reused.refined, fresh.refined);
  }
}

}  // namespace
}  // namespace document
