#include "report/working.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include "report/note.h"
#include "report/tests/routes.h"
#include "route/route_steps.h"

namespace report {
namespace {

using route::Extended;
using testing::Calculated;
using testing::NamedDocument;
using testing::Routes;

// A line's expression worked out again from its operand texts, with the engine's arithmetic:
// what each operand was held as (extended, or a double where the engine rounds), each
// operation checked, the result written as the cell is.
std::string Recompute(const WorkingLine& line, const route::NumberFormat& format) {
  auto value = [&](std::size_t i) { return route::ParseNumber(line.operands.at(i), format); };
  using route::Checked;
  using route::ToDouble;
  Extended result = 0;
  switch (line.operation) {
    case Operation::kTwoSidedMinimumAllowance: {
      const Extended rho = value(2);
      result = ToDouble(
          Checked(2 * Checked(std::sqrt(Checked(rho * rho)) + Checked(value(1) + value(0)))));
      break;
    }
    case Operation::kOneSidedMinimumAllowance:
      result = ToDouble(Checked(value(2) + Checked(value(1) + value(0))));
      break;
    case Operation::kCalculatedSize: {
      const double allowance = ToDouble(value(1));  // the engine holds it as a double
      result = Checked(value(0) + Checked(0.001L * allowance));
      break;
    }
    case Operation::kAcceptedSize:
      result = route::RoundToDigit(ToDouble(value(0)), line.digit);
      break;
    case Operation::kMaximumSize:
      result = Checked(value(0) + Checked(value(1) * 0.001L));
      break;
    case Operation::kMaximumLimitAllowance:
    case Operation::kMinimumLimitAllowance:
      result = Checked(Checked(value(0) - value(1)) * 1000.0L);
      break;
    case Operation::kTotal: {
      double total = 0;
      for (std::size_t i = 0; i < line.operands.size(); ++i) {
        total = ToDouble(Checked(value(i) + total));
      }
      result = total;
      break;
    }
  }
  return route::FormatNumber(result, format);
}

std::vector<const WorkingLine*> AllLines(const Working& w) {
  std::vector<const WorkingLine*> lines = {&w.final_maximum_size};
  for (const StepWorking& step : w.steps) {
    for (const WorkingLine& line : step.lines) lines.push_back(&line);
  }
  lines.push_back(&w.total_maximum);
  lines.push_back(&w.total_minimum);
  return lines;
}

// Every line ends in the text shown where its result is, and that text is what its expression
// gives; every cell the route steps compute has exactly one line; the check's sides are the
// differences of the texts shown and agree to well under a micrometre.
void ExpectWorkingHolds(const document::Document& doc) {
  const document::ShownResult& shown = *doc.result;
  const route::NumberFormat format = document::PartOf(doc.input).format;
  const Working w = MakeWorking(shown, AcceptedSizeDigit(doc.input), format);
  std::set<std::pair<int, int>> places;
  for (const WorkingLine* line : AllLines(w)) {
    const Place place = line->place;
    const std::string& shown_text =
        place.row == kTotalsRow
            ? (place.column == route::kMaxLimitAllowance ? shown.totals.max_allowance
                                                         : shown.totals.min_allowance)
            : shown.rows.at(place.row).at(place.column);
    SCOPED_TRACE(line->text);
    EXPECT_EQ(line->result, shown_text);
    EXPECT_TRUE(line->text.ends_with(" = " + shown_text));
    for (const std::string& operand : line->operands) {
      EXPECT_NE(line->text.find(operand), std::string::npos) << operand;
    }
    EXPECT_EQ(Recompute(*line, format), shown_text);
    EXPECT_TRUE(places.insert({place.column, place.row}).second) << "a second line for a cell";
  }
  std::set<std::pair<int, int>> computed = {{route::kMaxLimitAllowance, kTotalsRow},
                                            {route::kMinLimitAllowance, kTotalsRow}};
  const int last = shown.FinalRow();
  for (int r = route::kStockRow; r <= last; ++r) {
    computed.insert({route::kMaxSize, r});
    if (r < last) computed.insert({route::kCalculatedSize, r});
    if (r < last) computed.insert({route::kAcceptedSize, r});
    if (r == route::kStockRow) continue;
    computed.insert({route::kMinAllowance, r});
    computed.insert({route::kMaxLimitAllowance, r});
    computed.insert({route::kMinLimitAllowance, r});
  }
  EXPECT_EQ(places, computed);

  const Check& check = w.check;
  auto value = [&](const std::string& text) { return route::ParseNumber(text, format); };
  const Extended left = value(shown.totals.max_allowance) - value(shown.totals.min_allowance);
  const Extended right = value(shown.rows[route::kStockRow][route::kTolerance]) -
                         value(shown.rows[last][route::kTolerance]);
  EXPECT_EQ(check.left_value, route::FormatNumber(left, format));
  EXPECT_EQ(check.right_value, route::FormatNumber(right, format));
  EXPECT_LT(std::fabs(left - right), 1e-6L);
  EXPECT_TRUE(check.left.ends_with(" = " + check.left_value));
  EXPECT_TRUE(check.right.ends_with(" = " + check.right_value));
  EXPECT_EQ(check.equal, check.left_value == check.right_value);
  const std::string relation = check.equal ? " = " : " ≈ ";
  EXPECT_TRUE(check.verdict.starts_with(check.left_value + relation + check.right_value));
  if (!check.equal) {
    EXPECT_EQ(check.difference, route::FormatNumber(std::fabs(left - right), format));
    EXPECT_NE(check.verdict.find(check.difference + " мкм"), std::string::npos);
  }
}

class WorkingOfRoute : public ::testing::TestWithParam<NamedDocument> {};

TEST_P(WorkingOfRoute, EveryLineEndsInItsCellAndStatesTheEnginesRule) {
  ExpectWorkingHolds(GetParam().doc);
}

INSTANTIATE_TEST_SUITE_P(Routes, WorkingOfRoute, ::testing::ValuesIn(Routes()),
                         [](const auto& info) { return info.param.name; });

// Every choice of every kind, both allowance kinds, every fixing method and both separators,
// each with a few step subsets drawn with a fixed seed and sizes across the ranges.
std::vector<document::KindInput> SweepInputs() {
  std::mt19937 random(20240611);
  const char* sizes[] = {"2,5",   "7,25",   "30",    "62,5",     "96,3",       "187,35",
                         "315,5", "399,99", "0,013", "1234,567", "98765,4321", "3,14159265358979"};
  const char* lengths[] = {"12", "85,5", "240", "1250,5"};
  const char* tolerances[] = {"9", "16", "46", "100", "250"};
  auto pick = [&](const auto& texts) { return std::string(texts[random() % std::size(texts)]); };
  auto subset = [&](std::size_t size) {
    std::vector<bool> ticks(size);
    for (std::size_t i = 0; i < size; ++i) ticks[i] = random() % 2 == 0;
    return ticks;
  };
  std::vector<document::KindInput> inputs;
  auto add = [&](auto in, auto tick) {
    for (int allowance = 0; allowance < 2; ++allowance) {
      for (int fixing = 0; fixing < 3; ++fixing) {
        for (char separator : {',', '.'}) {
          for (int draw = 0; draw < 2; ++draw) {
            auto with_separator = [&](std::string text) {
              for (char& c : text) c = c == ',' ? separator : c;
              return text;
            };
            in.part = testing::Part(with_separator(pick(lengths)).c_str(),
                                    with_separator(pick(sizes)).c_str(), pick(tolerances).c_str(),
                                    separator, allowance, fixing);
            tick(in);
            inputs.push_back(in);
          }
        }
      }
    }
  };
  for (int accuracy = 0; accuracy < 3; ++accuracy) {
    for (int range = 0; range < 4; ++range) {
      rolled::Input in;
      in.sectional_accuracy = accuracy;
      in.sectional_diameter = range;
      add(in, [&](rolled::Input& i) { i.steps = subset(rolled::kSteps.size()); });
    }
  }
  for (int accuracy = 0; accuracy < 2; ++accuracy) {
    for (int range = 0; range < 7; ++range) {
      rolled::Input in;
      in.rolling = rolled::Rolling::kCrossHelical;
      in.cross_helical_accuracy = accuracy;
      in.cross_helical_diameter = range;
      add(in, [&](rolled::Input& i) { i.steps = subset(rolled::kSteps.size()); });
    }
  }
  for (int method = 0; method < 3; ++method) {
    for (int size_class = 0; size_class < 6; ++size_class) {
      forging::Input in;
      in.method = method;
      in.size_class = size_class;
      add(in, [&](forging::Input& i) { i.free_steps = subset(forging::kFreeSteps.size()); });
    }
  }
  for (int mass_class = 0; mass_class < 6; ++mass_class) {
    forging::Input in;
    in.forging = forging::Forging::kDie;
    in.mass_class = mass_class;
    add(in, [&](forging::Input& i) { i.die_steps = subset(forging::kDieSteps.size()); });
  }
  for (int material = 0; material < 3; ++material) {
    for (int method = 0; method < 4; ++method) {
      for (int accuracy_class = 0; accuracy_class < (method == 0 ? 3 : 1); ++accuracy_class) {
        for (int range = 0; range < (method == 0 ? 5 : 1); ++range) {
          casting::Input in;
          in.material = static_cast<casting::Material>(material);
          in.method = method;
          in.accuracy_class = accuracy_class;
          in.casting_range = range;
          const std::size_t list = casting::StepListIndex(method, accuracy_class);
          add(in,
              [&](casting::Input& i) { i.steps[list] = subset(casting::kStepLists[list].size()); });
        }
      }
    }
  }
  return inputs;
}

TEST(Working, HoldsOverEveryChoiceOfEveryKind) {
  int unequal_checks = 0;
  int not_made = 0;
  for (const document::KindInput& input : SweepInputs()) {
    const document::Document doc = Calculated(input);
    SCOPED_TRACE(document::Write(doc));
    ExpectWorkingHolds(doc);
    if (::testing::Test::HasFailure()) return;
    const route::NumberFormat format = document::PartOf(input).format;
    unequal_checks += !MakeWorking(*doc.result, AcceptedSizeDigit(input), format).check.equal;
    not_made += doc.result->not_made;
  }
  // The sweep reaches the cases the note words differently.
  EXPECT_GT(unequal_checks, 0);
  EXPECT_GT(not_made, 0);
}

// The notation of one step, the totals and the check, on the route of docs/example.varelon.
TEST(Working, WritesTheUsualNotation) {
  std::ifstream file(VARELON_EXAMPLE_PATH);
  std::stringstream text;
  text << file.rdbuf();
  const document::Document doc = document::Read(text.str());
  const Working w = MakeWorking(*doc.result, AcceptedSizeDigit(doc.input), {','});
  ASSERT_EQ(w.steps.size(), 4u);
  EXPECT_EQ(w.steps.back().heading, "Переход 1: Точ/фрез черн.   IT 14");
  std::vector<std::string> texts;
  for (const WorkingLine& line : w.steps.back().lines) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "2z(min)₁ = 2·(Rz₀ + h₀ + |ρ₀|) = 2·(300 + 300 + |192|) = 1584",
                       "d(min)₀ = d(min)₁ + 2z(min)₁/1000 = 85,92 + 1584/1000 = 87,504",
                       "d₀ = окр(d(min)₀; 0,01) = окр(87,504; 0,01) = 87,5",
                       "d(max)₀ = d₀ + Td₀/1000 = 87,5 + 2200/1000 = 89,7",
                       "2z(max)₁ = (d(max)₀ − d(max)₁)·1000 = (89,7 − 86,79)·1000 = 2910",
                       "2z(min)₁ = (d₀ − d₁)·1000 = (87,5 − 85,92)·1000 = 1580",
                   }));
  EXPECT_EQ(w.final_maximum_size.text, "d(max)₄ = d₄ + Td₄/1000 = 85,4 + 35/1000 = 85,435");
  EXPECT_EQ(w.total_maximum.text, "Σ2z(max) = 2910 + 1050 + 266 + 39 = 4265");
  EXPECT_EQ(w.check.left, "Σ2z(max) − Σ2z(min) = 4265 − 2100 = 2165");
  EXPECT_EQ(w.check.right, "Td₀ − Td₄ = 2200 − 35 = 2165");
  EXPECT_EQ(w.check.verdict, "2165 = 2165: равенство выполняется.");
}

TEST(Working, OneSidedAllowancesAreWrittenZ) {
  const NamedDocument route = testing::FindRoute("forging_die_one_sided_point");
  const Working w = MakeWorking(*route.doc.result, -1, {'.'});
  EXPECT_FALSE(w.two_sided);
  const std::vector<WorkingLine>& lines = w.steps.back().lines;
  EXPECT_TRUE(lines[0].text.starts_with("z(min)₁ = Rz₀ + h₀ + ρ₀ = ")) << lines[0].text;
  EXPECT_TRUE(lines[1].text.starts_with("d(min)₀ = d(min)₁ + z(min)₁/1000 = ")) << lines[1].text;
  EXPECT_TRUE(lines[2].text.starts_with("d₀ = окр(d(min)₀; 0.1) = ")) << lines[2].text;
  EXPECT_TRUE(lines[4].text.starts_with("z(max)₁ = (d(max)₀ − d(max)₁)·1000 = ")) << lines[4].text;
  EXPECT_TRUE(w.check.left.starts_with("Σz(max) − Σz(min) = ")) << w.check.left;
}

TEST(Working, ARouteWithoutStepsHasOnlyItsTotalsAndCheck) {
  const NamedDocument route = testing::FindRoute("forging_free_no_steps_comma");
  const Working w = MakeWorking(*route.doc.result, -1, {','});
  EXPECT_TRUE(w.steps.empty());
  EXPECT_EQ(w.total_maximum.text, "Σ2z(max) = 0");
  EXPECT_EQ(w.check.left, "Σ2z(max) − Σ2z(min) = 0 − 0 = 0");
}

}  // namespace
}  // namespace report
