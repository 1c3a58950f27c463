#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forging/forging_calculation.h"
#include "route/tests/table_testing.h"

// The refined method on the die forging of mass class 1 with the steps 0, 2 and 9 ticked, the
// finished size "100,5" and the comma.
namespace forging {
namespace {

using route::RouteTable;
using route::StepRefinement;
using route::Surface;
using route::testing::Cells;
using route::testing::FailureOf;
using Row = std::vector<std::string>;

std::string Item(int i) { return std::string(kDieSteps[static_cast<std::size_t>(i)].text); }

Input Refined(Surface surface, int allowance_kind,
              std::map<int, StepRefinement> steps = {{0, {"250", "0,06"}}, {2, {"16", "0,05"}}}) {
  Input in;
  in.forging = Forging::kDie;
  in.mass_class = 1;
  in.die_steps = route::testing::Ticks(kDieSteps.size(), {0, 2, 9});
  in.part.size = "100,5";
  in.part.format = route::NumberFormat{','};
  in.part.allowance_kind = allowance_kind;
  in.part.refined = {true, surface, std::move(steps)};
  return in;
}

struct Expected {
  const char* name;
  Input input;
  std::vector<Row> rows;  // rows 0 to 4, as shown (12 columns)
  route::Totals totals;
};

TEST(ForgingRefined, WorkedRoutesCellByCell) {
  const Row shaft_titles = {"",          "Rz, мкм",     "h, мкм",      "Погр., мкм",
                            "ε, мкм",    "2z(min),мкм", "d(min),мм",   "Td, мкм",
                            "d(max),мм", "d(min),мм",   "2z(max),мкм", "2z(min),мкм"};
  const Row hole_titles = {"",          "Rz, мкм",     "h, мкм",      "Погр., мкм",
                           "ε, мкм",    "2z(min),мкм", "D(max),мм",   "Td, мкм",
                           "D(min),мм", "D(max),мм",   "2z(max),мкм", "2z(min),мкм"};
  const Row one_sided_hole_titles = {"",          "Rz, мкм",    "h, мкм",     "Погр., мкм",
                                     "ε, мкм",    "z(min),мкм", "D(max),мм",  "Td, мкм",
                                     "D(min),мм", "D(max),мм",  "z(max),мкм", "z(min),мкм"};
  const Expected cases[] = {
      {"shaft, two-sided",
       Refined(Surface::kShaft, 0),
       {shaft_titles,
        {"Поковка", "160", "200", "270", "---", "---", "102,528473334812", "2200", "104,8", "102,6",
         "---", "---"},
        {Item(0), "100", "100", "16,2", "250", "1455,93477971896", "101,072538555093", "870",
         "101,97", "101,1", "2830", "1500"},
        {Item(2), "25", "25", "13,5", "16", "445,538555093459", "100,627", "220", "100,92", "100,7",
         "1050", "400"},
        {Item(9), "2,5", "5", "0", "0", "127", "100,5", "100", "100,6", "100,5", "320", "200"}},
       {"4200", "2100"}},
      {"hole, two-sided",
       Refined(Surface::kHole, 0),
       {hole_titles,
        {"Поковка", "160", "200", "270", "---", "---", "98,4715266651875", "2200", "96,2", "98,4",
         "---", "---"},
        {Item(0), "100", "100", "16,2", "250", "1455,93477971896", "99,9274614449065", "870",
         "99,03", "99,9", "2830", "1500"},
        {Item(2), "25", "25", "13,5", "16", "445,538555093459", "100,373", "220", "100,08", "100,3",
         "1050", "400"},
        {Item(9), "2,5", "5", "0", "0", "127", "100,5", "100", "100,4", "100,5", "320", "200"}},
       {"4200", "2100"}},
      {"hole, one-sided, ε on item 0 only",
       Refined(Surface::kHole, 1, {{0, {"250", "0"}}}),
       {one_sided_hole_titles,
        {"Поковка", "160", "200", "270", "---", "---", "99,37", "2200", "97,1", "99,3", "---",
         "---"},
        {Item(0), "100", "100", "0", "250", "880", "100,25", "870", "99,33", "100,2", "2230",
         "900"},
        {Item(2), "25", "25", "0", "0", "200", "100,45", "220", "100,18", "100,4", "850", "200"},
        {Item(9), "2,5", "5", "0", "0", "50", "100,5", "100", "100,4", "100,5", "220", "100"}},
       {"3300", "1200"}},
      // ε alone: the spatial deviation stays with the blank; the first step's allowance takes
      // √(270² + 250²), the others only Rz and h.
      {"shaft, ε only",
       Refined(Surface::kShaft, 0, {{0, {"250", "0"}}, {2, {"16", "0"}}}),
       {shaft_titles,
        {"Поковка", "160", "200", "270", "---", "---", "102,487934779719", "2200", "104,7", "102,5",
         "---", "---"},
        {Item(0), "100", "100", "0", "250", "1455,93477971896", "101,032", "870", "101,97", "101,1",
         "2730", "1400"},
        {Item(2), "25", "25", "0", "16", "432", "100,6", "220", "100,82", "100,6", "1150", "500"},
        {Item(9), "2,5", "5", "0", "0", "100", "100,5", "100", "100,6", "100,5", "220", "100"}},
       {"4100", "2000"}},
      // K_y alone: each step's spatial deviation is K_y × 270, and no setup error enters.
      {"shaft, K_y only",
       Refined(Surface::kShaft, 0, {{0, {"0", "0,06"}}, {2, {"0", "0,05"}}}),
       {shaft_titles,
        {"Поковка", "160", "200", "270", "---", "---", "102,3194", "2200", "104,6", "102,4", "---",
         "---"},
        {Item(0), "100", "100", "16,2", "0", "1260", "101,0594", "870", "101,97", "101,1", "2630",
         "1300"},
        {Item(2), "25", "25", "13,5", "0", "432,4", "100,627", "220", "100,92", "100,7", "1050",
         "400"},
        {Item(9), "2,5", "5", "0", "0", "127", "100,5", "100", "100,6", "100,5", "320", "200"}},
       {"4000", "1900"}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    RouteTable table;
    const route::Result result = Calculate(c.input, table);
    EXPECT_EQ(result.final_row, 4);
    for (int row = 0; row <= 4; ++row) {
      EXPECT_EQ(Cells(table, row, true), c.rows[static_cast<std::size_t>(row)]) << row;
    }
    EXPECT_EQ(result.totals, c.totals);
  }
}

// The method on with nothing entered, or with every text "0", computes the allowances and
// calculated sizes of the short method; only the accepted sizes move, up to the next tenth.
TEST(ForgingRefined, NothingEnteredChangesOnlyTheRounding) {
  Input off = Refined(Surface::kShaft, 0);
  off.part.refined.on = false;  // the texts entered are not read with the method off
  off.part.size = "100,43";
  Input nothing = off;
  nothing.part.refined = {true, Surface::kShaft, {}};
  Input zeros = off;
  zeros.part.refined = {true, Surface::kShaft, {{0, {"0", "0"}}, {2, {"0", "0"}}, {9, {"0", "0"}}}};
  RouteTable short_table;
  RouteTable nothing_table;
  RouteTable zeros_table;
  Calculate(off, short_table);
  Calculate(nothing, nothing_table);
  Calculate(zeros, zeros_table);
  EXPECT_EQ(nothing_table, zeros_table);

  Input plain = off;
  plain.part.refined = {};
  RouteTable plain_table;
  Calculate(plain, plain_table);
  EXPECT_EQ(short_table, plain_table);

  for (int row = 1; row <= 4; ++row) {
    for (int column : {route::kDeviation, route::kMinAllowance, route::kCalculatedSize}) {
      EXPECT_EQ(nothing_table.Cell(column, row), short_table.Cell(column, row)) << row;
    }
    EXPECT_EQ(nothing_table.Cell(route::kSetupError, row), row == 1 ? "---" : "0");
  }
  const auto accepted = [](const RouteTable& table) {
    return Row{table.Cell(route::kAcceptedSize, 1), table.Cell(route::kAcceptedSize, 2),
               table.Cell(route::kAcceptedSize, 3)};
  };
  EXPECT_EQ(accepted(short_table), (Row{"102,2", "100,9", "100,5"}));
  EXPECT_EQ(accepted(nothing_table), (Row{"102,2", "101", "100,6"}));
}

// A text that is no number stops the calculation where it is read, row by row: the ε cell of
// a step before its spatial deviation, nothing of the backward pass written yet. Texts kept for
// a step that is not ticked are never read.
TEST(ForgingRefined, BadTextsFailWhereTheyAreRead) {
  const struct {
    const char* name;
    std::map<int, StepRefinement> steps;
    const char* message;
    Row row3;  // Погр. and ε of the second step
  } cases[] = {
      {"bad ε",
       {{0, {"250", "0,06"}}, {2, {"1 6", "0,05"}}},
       "'1 6' is not a valid floating point value",
       {"0", ""}},
      {"bad K_y",
       {{0, {"250", "0,06"}}, {2, {"16", "0.05"}}},
       "'0.05' is not a valid floating point value",
       {"0", "16"}},
      {"empty ε",
       {{0, {"250", "0,06"}}, {2, {"", "0,05"}}},
       "'' is not a valid floating point value",
       {"0", ""}},
      {"bad texts on an unticked step",
       {{0, {"250", "0,06"}}, {1, {"x", "y"}}, {2, {"16", "0,05"}}},
       "",
       {"13,5", "16"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RouteTable table;
    EXPECT_EQ(FailureOf([&] { Calculate(Refined(Surface::kShaft, 0, c.steps), table); }),
              c.message);
    EXPECT_EQ(table.Cell(route::kSetupError, 2), "250");
    EXPECT_EQ(table.Cell(route::kDeviation, 2), "16,2");
    EXPECT_EQ((Row{table.Cell(route::kDeviation, 3), table.Cell(route::kSetupError, 3)}), c.row3);
    if (c.message[0] != '\0') {
      EXPECT_EQ(table.Cell(route::kMinAllowance, 4), "");
      EXPECT_EQ(table.Cell(route::kCalculatedSize, 1), "");
    } else {
      EXPECT_EQ(table.Cell(route::kAcceptedSize, 1), "102,6");  // as in the worked route
    }
  }
}

// Calculated sizes written in exponent form are rounded as values, toward more material.
TEST(ForgingRefined, ExponentFormSizesRoundTowardMoreMaterial) {
  const struct {
    Surface surface;
    const char* size;
    const char* calculated;
    const char* accepted;
  } cases[] = {
      {Surface::kShaft, "-1,91999", "9,99999999999992E-6", "0,1"},
      {Surface::kHole, "1,92001", "1E-5", "0"},
      {Surface::kHole, "1,91999", "-9,99999999999992E-6", "-0,1"},
      {Surface::kShaft, "-1,92001", "-1E-5", "0"},
      {Surface::kShaft, "1E16", "1E16", "1E16"},
      {Surface::kHole, "-1E16", "-1E16", "-1E16"},
  };
  for (const auto& c : cases) {
    Input in = Refined(c.surface, 0, {});
    in.die_steps = route::testing::Ticks(kDieSteps.size(),
                                         {9});  // one step: Z = 2 × (600 + 360) at these sizes
    in.part.size = c.size;
    RouteTable table;
    Calculate(in, table);
    EXPECT_EQ(table.Cell(route::kCalculatedSize, 1), c.calculated) << c.size;
    EXPECT_EQ(table.Cell(route::kAcceptedSize, 1), c.accepted) << c.size;
  }
}

}  // namespace
}  // namespace forging
