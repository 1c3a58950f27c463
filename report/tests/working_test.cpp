#include "report/working.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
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

// A size text rounded in decimal to a multiple of 10^digit mm (digit -1 or -2), up toward +∞ or
// down toward −∞, done on its digits: the refined method's accepted size, as its text says.
std::string RoundedToward(const std::string& text, int digit, bool up,
                          const route::NumberFormat& format) {
  std::string digits = text;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  EXPECT_EQ(digits.find_first_of("eE"), std::string::npos) << "a size in exponent form: " << text;
  const std::size_t separator = digits.find(format.decimal_separator);
  std::string whole = digits.substr(0, separator);
  std::string fraction = separator == std::string::npos ? "" : digits.substr(separator + 1);
  const std::size_t kept = static_cast<std::size_t>(-digit);
  fraction.resize(std::max(fraction.size(), kept), '0');
  const bool dropped = fraction.find_first_not_of('0', kept) != std::string::npos;
  std::string number = whole + fraction.substr(0, kept);  // in units of 10^digit
  // Away from zero when the direction points away from zero and something was dropped.
  if (dropped && up != negative) {
    int i = static_cast<int>(number.size()) - 1;
    for (; i >= 0 && number[static_cast<std::size_t>(i)] == '9'; --i) {
      number[static_cast<std::size_t>(i)] = '0';
    }
    if (i < 0) {
      number.insert(0, "1");
    } else {
      ++number[static_cast<std::size_t>(i)];
    }
  }
  const std::string rounded = std::string(negative ? "-" : "") +
                              number.substr(0, number.size() - kept) + format.decimal_separator +
                              number.substr(number.size() - kept);
  return route::FormatNumber(route::ParseNumber(rounded, format), format);
}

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
    case Operation::kHoleMaximumLimitAllowance:  // operands: the step's size, then the one above
    case Operation::kHoleMinimumLimitAllowance:
      result = Checked(Checked(value(0) - value(1)) * 1000.0L);
      break;
    case Operation::kResidualDeviation: {
      const Extended coefficient = value(0);
      result = coefficient == 0 ? 0 : Checked(coefficient * value(1));
      break;
    }
    case Operation::kTwoSidedRefinedMinimumAllowance: {
      const Extended rho = value(2);
      const Extended eps = value(3);
      const Extended s = Checked(value(1) + value(0));
      result = ToDouble(
          Checked(2 * Checked(std::sqrt(Checked(Checked(rho * rho) + Checked(eps * eps))) + s)));
      break;
    }
    case Operation::kOneSidedRefinedMinimumAllowance:
      result = ToDouble(Checked(Checked(value(2) + Checked(value(1) + value(0))) + value(3)));
      break;
    case Operation::kAcceptedSizeUp:
    case Operation::kAcceptedSizeDown:
      return RoundedToward(line.operands.at(0), line.digit,
                           line.operation == Operation::kAcceptedSizeUp, format);
    case Operation::kHoleCalculatedSize: {
      const double allowance = ToDouble(value(1));
      result = Checked(value(0) - Checked(0.001L * allowance));
      break;
    }
    case Operation::kAcceptedSizeTaken:
      result = value(0);
      break;
    case Operation::kHoleMinimumSize:
      result = Checked(value(0) - Checked(value(1) * 0.001L));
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
  const Refinement refinement = RefinementOf(doc.input);
  const Working w = MakeWorking(shown, AcceptedSizeDigit(doc.input), format, refinement);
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
    // A route of one's own has no line for a step's ρ typed as it is.
    const auto* own = std::get_if<own_route::Input>(&doc.input);
    const bool typed =
        own != nullptr && !own->steps.at(static_cast<std::size_t>(r - 2)).deviation.empty();
    if (refinement.on && !typed) computed.insert({route::kDeviation, r});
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

// The note's prose names each step with its runs of blanks collapsed, in the list of the route
// and in the working's headings; its table keeps the texts as the grid shows them.
TEST(Note, NamesTheStepsInItsProseWithTheirBlanksCollapsed) {
  std::ifstream file(VARELON_EXAMPLE_PATH);
  std::stringstream text;
  text << file.rdbuf();
  const Note note = MakeNote(document::Read(text.str()), "1.1.2025");
  EXPECT_EQ(note.steps, (std::vector<std::string>{"Точ/фрез черн. IT 14", "Точ/фрез чис. IT 11",
                                                  "Точ/фрез тонк. IT 8", "Шлиф. чист. IT 8"}));
  EXPECT_EQ(note.working.steps.back().heading, "Переход 1: Точ/фрез черн. IT 14");
  EXPECT_EQ(note.rows[route::kFirstStepRow][route::kName], "Точ/фрез черн.   IT 14");
  EXPECT_EQ(note.rows.back()[route::kName], "Шлиф. чист.         IT 8");
}

// The notation of one step, the totals and the check, on the route of docs/example.varelon.
TEST(Working, WritesTheUsualNotation) {
  std::ifstream file(VARELON_EXAMPLE_PATH);
  std::stringstream text;
  text << file.rdbuf();
  const document::Document doc = document::Read(text.str());
  const Working w = MakeWorking(*doc.result, AcceptedSizeDigit(doc.input), {','});
  ASSERT_EQ(w.steps.size(), 4u);
  EXPECT_EQ(w.steps.back().heading, "Переход 1: Точ/фрез черн. IT 14");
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

// The worked forging of the refined method (die forging, mass class 1, steps 0, 2 and 9, size
// "100,5"; ε "250" and K_y "0,06" on item 0, ε "16" and K_y "0,05" on item 2) as the window
// shows it, the cells in the order shown: name, Rz, h, ρ, ε, 2z(min), size, Td, limit size,
// accepted size, 2z(max), 2z(min).
document::Document RefinedExample(route::Surface surface, int allowance_kind,
                                  const std::vector<std::vector<std::string>>& shown_rows,
                                  const route::Totals& totals,
                                  std::map<int, route::StepRefinement> steps) {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.mass_class = 1;
  in.die_steps = testing::Ticks(forging::kDieSteps.size(), {0, 2, 9});
  in.part = testing::Part("150", "100,5", "100", ',', allowance_kind, 0);
  in.part.refined.on = true;
  in.part.refined.surface = surface;
  in.part.refined.steps = std::move(steps);
  const bool hole = surface == route::Surface::kHole;
  const std::string z = allowance_kind == 0 ? "2z" : "z";
  const std::span<const int> order = route::ShownColumns(true);
  document::ShownResult result;
  result.rows.resize(shown_rows.size() + 1);
  const std::vector<std::string> titles = {"",
                                           "Rz, мкм",
                                           "h, мкм",
                                           "Погр., мкм",
                                           "ε, мкм",
                                           z + "(min),мкм",
                                           hole ? "D(max),мм" : "d(min),мм",
                                           "Td, мкм",
                                           hole ? "D(min),мм" : "d(max),мм",
                                           hole ? "D(max),мм" : "d(min),мм",
                                           z + "(max),мкм",
                                           z + "(min),мкм"};
  const int items[] = {0, 2, 9};
  for (std::size_t r = 0; r < result.rows.size(); ++r) {
    for (std::size_t c = 0; c < order.size(); ++c) {
      std::string cell;
      if (r == 0) {
        cell = titles[c];
      } else if (c == 0) {
        cell = r == 1 ? "Поковка" : std::string(forging::kDieSteps[items[r - 2]].text);
      } else {
        cell = shown_rows[r - 1][c - 1];
      }
      result.rows[r][static_cast<std::size_t>(order[c])] = cell;
    }
  }
  result.totals = totals;
  return document::Document{in, result};
}

std::vector<std::vector<std::string>> Rows(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    rows.emplace_back(std::istream_iterator<std::string>(words),
                      std::istream_iterator<std::string>());
  }
  return rows;
}

std::map<int, route::StepRefinement> ExampleSteps() {
  return {{0, {"250", "0,06"}}, {2, {"16", "0,05"}}};
}

const document::Document& RefinedShaft() {
  static const document::Document doc = RefinedExample(
      route::Surface::kShaft, 0,
      Rows({"160 200 270 --- --- 102,528473334812 2200 104,8 102,6 --- ---",
            "100 100 16,2 250 1455,93477971896 101,072538555093 870 101,97 101,1 2830 1500",
            "25 25 13,5 16 445,538555093459 100,627 220 100,92 100,7 1050 400",
            "2,5 5 0 0 127 100,5 100 100,6 100,5 320 200"}),
      {"4200", "2100"}, ExampleSteps());
  return doc;
}

const document::Document& RefinedHole() {
  static const document::Document doc = RefinedExample(
      route::Surface::kHole, 0,
      Rows({"160 200 270 --- --- 98,4715266651875 2200 96,2 98,4 --- ---",
            "100 100 16,2 250 1455,93477971896 99,9274614449065 870 99,03 99,9 2830 1500",
            "25 25 13,5 16 445,538555093459 100,373 220 100,08 100,3 1050 400",
            "2,5 5 0 0 127 100,5 100 100,4 100,5 320 200"}),
      {"4200", "2100"}, ExampleSteps());
  return doc;
}

// The one-sided hole with ε "250" on item 0 only and no K_y.
const document::Document& RefinedOneSidedHole() {
  static const document::Document doc =
      RefinedExample(route::Surface::kHole, 1,
                     Rows({"160 200 270 --- --- 99,37 2200 97,1 99,3 --- ---",
                           "100 100 0 250 880 100,25 870 99,33 100,2 2230 900",
                           "25 25 0 0 200 100,45 220 100,18 100,4 850 200",
                           "2,5 5 0 0 50 100,5 100 100,4 100,5 220 100"}),
                     {"3300", "1200"}, {{0, {"250", "0"}}});
  return doc;
}

TEST(Working, HoldsForTheRefinedMethodShaftHoleAndOneSided) {
  for (const document::Document* doc : {&RefinedShaft(), &RefinedHole(), &RefinedOneSidedHole()}) {
    SCOPED_TRACE(document::Write(*doc));
    ExpectWorkingHolds(*doc);
  }
}

// The refined method's lines of the first step in the usual notation, for the shaft and the hole.
TEST(Working, HoldsForRoutesOfOnesOwn) {
  for (const NamedDocument& route : testing::OwnRoutes()) {
    SCOPED_TRACE(route.name);
    ExpectWorkingHolds(route.doc);
  }
}

// Each accepted size says how it was found: rounded to the digit of its row's Td, to the fixed
// decimals, or taken as typed; a ρ typed has no line of its own.
TEST(Working, ARouteOfOnesOwnSaysHowEachSizeWasAccepted) {
  const std::vector<NamedDocument> routes = testing::OwnRoutes();
  const auto lines = [&](std::size_t route) {
    const document::Document& doc = routes.at(route).doc;
    const Working w =
        MakeWorking(*doc.result, 0, document::PartOf(doc.input).format, RefinementOf(doc.input));
    std::vector<std::string> texts;
    for (const StepWorking& step : w.steps) {
      for (const WorkingLine& line : step.lines) {
        if (line.place.column == route::kAcceptedSize || line.place.column == route::kDeviation) {
          texts.push_back(line.text);
        }
      }
    }
    return texts;
  };
  EXPECT_EQ(lines(0), (std::vector<std::string>{
                          "ρ₃ = K_y₃·ρ₀ = 0·270 = 0",
                          "d₂ принят по выбору технолога (расчётный d(min)₂ = 100,627): d₂ = "
                          "100,650 = 100,65",
                          "ρ₂ = K_y₂·ρ₀ = 0,05·270 = 13,5",
                          "до знака допуска Td₁ = 870 мкм: d₁ = окр↑(d(min)₁; 0,01) = "
                          "окр↑(101,072538555093; 0,01) = 101,08",
                          "ρ₁ = K_y₁·ρ₀ = 0,06·270 = 16,2",
                          "d₀ принят по выбору технолога (расчётный d(min)₀ = 102,528473334812): "
                          "d₀ = 103",
                      }));
  const std::vector<std::string> hole = lines(1);
  ASSERT_EQ(hole.size(), 3u);  // the second step's ρ 12.5 is typed
  EXPECT_EQ(hole[0],
            "до заданного числа знаков: D₁ = окр↓(D(max)₁; 0.01) = окр↓(57.2390983005625; 0.01) "
            "= 57.23");
  EXPECT_TRUE(hole[1].starts_with("ρ₁ = K_y₁·ρ₀ = 0.05·1118.03398874989 = ")) << hole[1];
}

TEST(Working, WritesTheRefinedMethodsNotation) {
  const document::Document& shaft = RefinedShaft();
  Working w = MakeWorking(*shaft.result, -1, {','}, RefinementOf(shaft.input));
  ASSERT_EQ(w.steps.size(), 3u);
  std::vector<std::string> texts;
  for (const WorkingLine& line : w.steps.back().lines) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "ρ₁ = K_y₁·ρ₀ = 0,06·270 = 16,2",
                       "2z(min)₁ = 2·(Rz₀ + h₀ + √(ρ₀² + ε₁²)) = 2·(160 + 200 + √(270² + 250²)) "
                       "= 1455,93477971896",
                       "d(min)₀ = d(min)₁ + 2z(min)₁/1000 = 101,072538555093 + "
                       "1455,93477971896/1000 = 102,528473334812",
                       "d₀ = окр↑(d(min)₀; 0,1) = окр↑(102,528473334812; 0,1) = 102,6",
                       "d(max)₀ = d₀ + Td₀/1000 = 102,6 + 2200/1000 = 104,8",
                       "2z(max)₁ = (d(max)₀ − d(max)₁)·1000 = (104,8 − 101,97)·1000 = 2830",
                       "2z(min)₁ = (d₀ − d₁)·1000 = (102,6 − 101,1)·1000 = 1500",
                   }));
  EXPECT_EQ(w.steps.front().lines.front().text, "ρ₃ = K_y₃·ρ₀ = 0·270 = 0");

  const document::Document& hole = RefinedHole();
  w = MakeWorking(*hole.result, -1, {','}, RefinementOf(hole.input));
  texts.clear();
  for (const WorkingLine& line : w.steps.back().lines) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "ρ₁ = K_y₁·ρ₀ = 0,06·270 = 16,2",
                       "2z(min)₁ = 2·(Rz₀ + h₀ + √(ρ₀² + ε₁²)) = 2·(160 + 200 + √(270² + 250²)) "
                       "= 1455,93477971896",
                       "D(max)₀ = D(max)₁ − 2z(min)₁/1000 = 99,9274614449065 − "
                       "1455,93477971896/1000 = 98,4715266651875",
                       "D₀ = окр↓(D(max)₀; 0,1) = окр↓(98,4715266651875; 0,1) = 98,4",
                       "D(min)₀ = D₀ − Td₀/1000 = 98,4 − 2200/1000 = 96,2",
                       "2z(max)₁ = (D(min)₁ − D(min)₀)·1000 = (99,03 − 96,2)·1000 = 2830",
                       "2z(min)₁ = (D₁ − D₀)·1000 = (99,9 − 98,4)·1000 = 1500",
                   }));
  EXPECT_EQ(w.given[0].text, "D(max)₃ = D₃ = 100,5");
  EXPECT_EQ(w.final_maximum_size.text, "D(min)₃ = D₃ − Td₃/1000 = 100,5 − 100/1000 = 100,4");
  const std::string legend = [&] {
    std::string all;
    for (const std::string& line : w.legend) all += line + "\n";
    return all;
  }();
  for (const char* symbol : {"ε —", "K_y —", "окр↑", "окр↓", "Отверстие"}) {
    EXPECT_NE(legend.find(symbol), std::string::npos) << symbol;
  }

  const document::Document& one_sided = RefinedOneSidedHole();
  w = MakeWorking(*one_sided.result, -1, {','}, RefinementOf(one_sided.input));
  EXPECT_EQ(w.steps.back().lines[1].text,
            "z(min)₁ = Rz₀ + h₀ + ρ₀ + ε₁ = 160 + 200 + 270 + 250 = 880");
}

// The decimal rounding toward more material the test recomputes with, on the cases.
TEST(Working, RoundsTowardMoreMaterialOnTheDigits) {
  const route::NumberFormat comma{','};
  EXPECT_EQ(RoundedToward("102,528473334812", -1, true, comma), "102,6");
  EXPECT_EQ(RoundedToward("102,5", -1, true, comma), "102,5");
  EXPECT_EQ(RoundedToward("98,4715266651875", -1, false, comma), "98,4");
  EXPECT_EQ(RoundedToward("99,991", -2, true, comma), "100");
  EXPECT_EQ(RoundedToward("-0,011", -2, false, comma), "-0,02");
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
