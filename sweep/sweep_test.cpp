// Every blank of every kind with every subset of its check list (a seeded sample for lists of
// more than 13 items), at part sizes across the size ranges: each route must complete, place
// one row per ticked step, keep its limit allowances consistent with its tolerances to the last
// written digit, and total its columns 9 and 10; by the refined method, each carried over into a
// route of one's own, give the same table again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "casting/casting_calculation.h"
#include "document/carry_over.h"
#include "document/compute.h"
#include "document/document.h"
#include "forging/forging_calculation.h"
#include "own_route/own_route_calculation.h"
#include "rolled/rolled_calculation.h"
#include "route/number_text.h"
#include "route/route_steps.h"

namespace {

using route::Extended;

const route::NumberFormat kComma{','};
const char* const kSizes[] = {"2,5", "30", "100", "250,5"};  // size ranges 0, 4, 7 and 10
constexpr std::size_t kSampledSubsets = 3000;
constexpr std::size_t kMaxListForAllSubsets = 13;

// The tick sets to try on a list: all of them, or a seeded sample with none and all included.
std::vector<std::vector<bool>> Subsets(std::size_t items) {
  std::vector<std::vector<bool>> subsets;
  if (items <= kMaxListForAllSubsets) {
    for (std::uint32_t mask = 0; mask < (1U << items); ++mask) {
      std::vector<bool> ticks(items);
      for (std::size_t i = 0; i < items; ++i) ticks[i] = (mask >> i) & 1U;
      subsets.push_back(std::move(ticks));
    }
    return subsets;
  }
  std::mt19937 random(static_cast<std::uint32_t>(items));
  subsets.emplace_back(items, false);
  subsets.emplace_back(items, true);
  while (subsets.size() < kSampledSubsets) {
    std::vector<bool> ticks(items);
    for (std::size_t i = 0; i < items; ++i) ticks[i] = random() & 1U;
    subsets.push_back(std::move(ticks));
  }
  return subsets;
}

// Limit allowances are differences of sizes of up to 15 significant digits read back into binary
// extended values, so their last digits carry binary noise ("0,999999999999999" for a
// difference of 0,001 mm). The identities below hold to a millionth of a micrometre, far below
// any written size's last digit and far above that noise.
std::string ToMillionths(Extended micrometres) {
  return route::FormatNumber(std::round(micrometres * 1e6L) / 1e6L, kComma);
}

Extended P(const route::RouteTable& t, int column, int row) {
  return route::ParseNumber(t.Cell(column, row), kComma);
}

// By the refined method: each accepted size lies toward more material from its calculated size
// (above it on a shaft, below it in a hole), by less than one unit of the accepted-size digit.
void CheckRounding(const route::RouteTable& t, int f, route::Surface surface, Extended unit,
                   const std::string& where) {
  for (int r = route::kStockRow; r < f; ++r) {
    const Extended calculated = P(t, route::kCalculatedSize, r);
    const Extended accepted = P(t, route::kAcceptedSize, r);
    const Extended toward =
        surface == route::Surface::kShaft ? accepted - calculated : calculated - accepted;
    ASSERT_GE(toward, 0) << where << " row " << r;
    ASSERT_LT(toward, unit) << where << " row " << r;
  }
}

// What must hold of any completed route; the failures name the row and the ticks.
void CheckRoute(const route::RouteTable& t, const route::Totals& totals,
                std::span<const route::StepItem> items, const std::vector<bool>& ticks,
                const std::string& size, const std::string& where) {
  int f = 1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!ticks[i]) continue;
    ++f;
    ASSERT_EQ(t.Cell(route::kName, f), items[i].text) << where << " row " << f;
  }
  ASSERT_EQ(t.Cell(route::kCalculatedSize, f), size) << where;
  ASSERT_EQ(t.Cell(route::kAcceptedSize, f), size) << where;
  if (f < route::kLastClearedRow) {
    ASSERT_EQ(t.Cell(route::kName, f + 1), "") << where;
  }

  Extended max_sum = 0;
  Extended min_sum = 0;
  for (int d = route::kFirstStepRow; d <= f; ++d) {
    const Extended expected = P(t, route::kMinLimitAllowance, d) + P(t, route::kTolerance, d - 1) -
                              P(t, route::kTolerance, d);
    ASSERT_EQ(ToMillionths(expected), ToMillionths(P(t, route::kMaxLimitAllowance, d)))
        << where << " row " << d;
    max_sum += P(t, route::kMaxLimitAllowance, d);
    min_sum += P(t, route::kMinLimitAllowance, d);
  }
  ASSERT_EQ(ToMillionths(route::ParseNumber(totals.max_allowance, kComma)), ToMillionths(max_sum))
      << where;
  ASSERT_EQ(ToMillionths(route::ParseNumber(totals.min_allowance, kComma)), ToMillionths(min_sum))
      << where;
  // Σ2z(max) − Σ2z(min) = Td(blank) − Td(part).
  ASSERT_EQ(ToMillionths(max_sum - min_sum),
            ToMillionths(P(t, route::kTolerance, route::kStockRow) - P(t, route::kTolerance, f)))
      << where;
}

// One blank of a kind: its name for the failures, its step list, and its input for a subset of
// that list and the part.
using MakeInput = std::function<document::KindInput(const std::vector<bool>& ticks,
                                                    const route::PartInput& part)>;
struct SweptBlank {
  std::string name;
  std::span<const route::StepItem> items;
  MakeInput make;
};

route::Result CalculateKind(const document::KindInput& input, route::RouteTable& table) {
  return std::visit([&](const auto& in) { return Calculate(in, table); }, input);
}

// Runs one blank through every subset of its list at every size; the allowance kind
// and fixing method turn with the subsets so that all their combinations are met.
// With `refined`, by the refined method on every `refined_stride`-th subset only, its accepted
// sizes rounded to `digit`.
struct RefinedSweep {
  const route::Refined* refined = nullptr;
  std::size_t stride = 1;
  int digit = -1;
};

void SweepBlank(const SweptBlank& blank, const RefinedSweep& mode = {}) {
  const std::span<const route::StepItem> items = blank.items;
  const std::vector<std::vector<bool>> subsets = Subsets(items.size());
  for (const char* size : kSizes) {
    for (std::size_t s = 0; s < subsets.size(); s += mode.stride) {
      route::PartInput part("150", size, "100");
      if (mode.refined) part.refined = *mode.refined;
      part.format = kComma;
      part.fixing_method = static_cast<int>(s % 3);
      part.allowance_kind = static_cast<int>((s / 3) % 2);
      route::RouteTable table;
      route::Totals totals;
      try {
        const route::Result result = CalculateKind(blank.make(subsets[s], part), table);
        totals = result.totals;
        EXPECT_EQ(result.final_row,
                  route::kStockRow + std::count(subsets[s].begin(), subsets[s].end(), true));
      } catch (const route::CalcError& e) {
        FAIL() << blank.name << " size " << size << " subset " << s << ": " << e.what();
      }
      CheckRoute(table, totals, items, subsets[s], size,
                 blank.name + " size " + size + " subset " + std::to_string(s));
      if (mode.refined && !::testing::Test::HasFatalFailure()) {
        const int f = route::kStockRow +
                      static_cast<int>(std::count(subsets[s].begin(), subsets[s].end(), true));
        CheckRounding(table, f, mode.refined->surface, std::pow(10.0L, mode.digit),
                      blank.name + " refined size " + size + " subset " + std::to_string(s));
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

std::vector<SweptBlank> RolledBlanks() {
  std::vector<SweptBlank> blanks;
  for (rolled::Rolling rolling : {rolled::Rolling::kSectional, rolled::Rolling::kCrossHelical}) {
    const bool sectional = rolling == rolled::Rolling::kSectional;
    const std::size_t accuracies =
        sectional ? rolled::kSectionalAccuracies.size() : rolled::kCrossHelicalAccuracies.size();
    const std::size_t diameters =
        sectional ? rolled::kSectionalDiameters.size() : rolled::kCrossHelicalDiameters.size();
    for (int accuracy = 0; accuracy < static_cast<int>(accuracies); ++accuracy) {
      for (int diameter = 0; diameter < static_cast<int>(diameters); ++diameter) {
        blanks.push_back({"rolled " + std::to_string(sectional) + "/" + std::to_string(accuracy) +
                              "/" + std::to_string(diameter),
                          rolled::kSteps,
                          [=](const std::vector<bool>& ticks, const route::PartInput& part) {
                            rolled::Input in;
                            in.rolling = rolling;
                            in.sectional_accuracy = in.cross_helical_accuracy = accuracy;
                            in.sectional_diameter = in.cross_helical_diameter = diameter;
                            in.steps = ticks;
                            in.part = part;
                            return document::KindInput(in);
                          }});
      }
    }
  }
  return blanks;
}

SweptBlank FreeForgingBlank(int method, int size_class) {
  return {"free forging " + std::to_string(method) + "/" + std::to_string(size_class),
          forging::kFreeSteps, [=](const std::vector<bool>& ticks, const route::PartInput& part) {
            forging::Input in;
            in.forging = forging::Forging::kFree;
            in.method = method;
            in.size_class = size_class;
            in.free_steps = ticks;
            in.part = part;
            return document::KindInput(in);
          }};
}

SweptBlank DieForgingBlank(int mass_class) {
  return {"die forging " + std::to_string(mass_class), forging::kDieSteps,
          [=](const std::vector<bool>& ticks, const route::PartInput& part) {
            forging::Input in;
            in.forging = forging::Forging::kDie;
            in.mass_class = mass_class;
            in.die_steps = ticks;
            in.part = part;
            return document::KindInput(in);
          }};
}

std::vector<SweptBlank> ForgingBlanks() {
  std::vector<SweptBlank> blanks;
  for (int method = 0; method < static_cast<int>(forging::kMethods.size()); ++method) {
    for (int size_class = 0; size_class < static_cast<int>(forging::kSizeClasses.size());
         ++size_class) {
      blanks.push_back(FreeForgingBlank(method, size_class));
    }
  }
  for (int mass_class = 0; mass_class < static_cast<int>(forging::kMassClasses.size());
       ++mass_class) {
    blanks.push_back(DieForgingBlank(mass_class));
  }
  return blanks;
}

SweptBlank CastingBlank(casting::Material material, int method, int accuracy_class,
                        int casting_range) {
  const std::size_t list = casting::StepListIndex(method, accuracy_class);
  return {"casting " + std::to_string(static_cast<int>(material)) + "/" + std::to_string(method) +
              "/" + std::to_string(accuracy_class) + "/" + std::to_string(casting_range),
          casting::kStepLists[list],
          [=](const std::vector<bool>& ticks, const route::PartInput& part) {
            casting::Input in;
            in.material = material;
            in.method = method;
            in.accuracy_class = accuracy_class;
            in.casting_range = casting_range;
            in.steps[list] = ticks;
            in.part = part;
            return document::KindInput(in);
          }};
}

// Sand moulds: every class and casting range; the other methods: their one list each.
std::vector<SweptBlank> CastingBlanks(casting::Material material) {
  std::vector<SweptBlank> blanks;
  for (int c = 0; c < static_cast<int>(casting::kClasses.size()); ++c) {
    for (int r = 0; r < static_cast<int>(casting::kCastingRanges.size()); ++r) {
      blanks.push_back(CastingBlank(material, casting::kSandMoulds, c, r));
    }
  }
  for (int method = 1; method < static_cast<int>(casting::kMethods.size()); ++method) {
    blanks.push_back(CastingBlank(material, method, 0, 0));
  }
  return blanks;
}

void SweepBlanks(const std::vector<SweptBlank>& blanks) {
  for (const SweptBlank& blank : blanks) {
    SweepBlank(blank);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(Sweep, RolledStock) { SweepBlanks(RolledBlanks()); }

TEST(Sweep, FreeForging) {
  std::vector<SweptBlank> blanks = ForgingBlanks();
  blanks.resize(forging::kMethods.size() * forging::kSizeClasses.size());
  SweepBlanks(blanks);
}

TEST(Sweep, DieForging) {
  std::vector<SweptBlank> blanks = ForgingBlanks();
  blanks.erase(blanks.begin(),
               blanks.begin() + static_cast<std::ptrdiff_t>(forging::kMethods.size() *
                                                            forging::kSizeClasses.size()));
  SweepBlanks(blanks);
}

// The refined method on a sample of the routes: ε and K_y on every item of the list, a shaft
// and a hole, the same invariants, and the accepted sizes toward more material.
route::Refined RefinedInputs(std::size_t items, route::Surface surface) {
  route::Refined refined{true, surface, {}};
  for (std::size_t i = 0; i < items; ++i) {
    refined.steps[static_cast<int>(i)] = {std::to_string(7 * i % 60),
                                          "0," + std::to_string(i % 4) + "5"};
  }
  return refined;
}

constexpr std::size_t kRefinedStride = 37;  // a sample of the subsets: the sweep stays quick

TEST(Sweep, RefinedRolledStock) {
  const route::Refined refined = RefinedInputs(rolled::kSteps.size(), route::Surface::kShaft);
  // The sectional bar of normal accuracy, every diameter range.
  const std::vector<SweptBlank> blanks = RolledBlanks();
  for (int diameter = 0; diameter < static_cast<int>(rolled::kSectionalDiameters.size());
       ++diameter) {
    SweepBlank(blanks[static_cast<std::size_t>(diameter)],
               {&refined, kRefinedStride, rolled::kAcceptedSizeDigit});
    if (HasFatalFailure()) return;
  }
}

TEST(Sweep, RefinedForgingsAndCastings) {
  for (const route::Surface surface : {route::Surface::kShaft, route::Surface::kHole}) {
    for (const SweptBlank& blank : {FreeForgingBlank(0, 0), DieForgingBlank(0)}) {
      const route::Refined refined = RefinedInputs(blank.items.size(), surface);
      SweepBlank(blank, {&refined, kRefinedStride, forging::kAcceptedSizeDigit});
      if (HasFatalFailure()) return;
    }
    for (int method = 0; method < static_cast<int>(casting::kMethods.size()); ++method) {
      const SweptBlank blank = CastingBlank(casting::Material::kSteel, method, 0, 0);
      const route::Refined refined = RefinedInputs(blank.items.size(), surface);
      SweepBlank(blank, {&refined, kRefinedStride, casting::kAcceptedSizeDigit});
      if (HasFatalFailure()) return;
    }
  }
}

TEST(Sweep, CastIron) { SweepBlanks(CastingBlanks(casting::Material::kCastIron)); }
TEST(Sweep, Steel) { SweepBlanks(CastingBlanks(casting::Material::kSteel)); }
TEST(Sweep, NonFerrous) { SweepBlanks(CastingBlanks(casting::Material::kNonFerrous)); }

// Every route of the sweep by the refined method, with ε and K_y on every step, the surface, the
// allowance kind and the fixing method turning with the subsets (a rolled bar a shaft only),
// carried over into a route of one's own: the route computes the kind's table and totals to the
// character.
void SweepCarriedOver(const std::vector<SweptBlank>& blanks, bool has_hole) {
  for (const SweptBlank& blank : blanks) {
    const std::vector<std::vector<bool>> subsets = Subsets(blank.items.size());
    std::vector<route::Refined> refined;
    for (const route::Surface surface : {route::Surface::kShaft, route::Surface::kHole}) {
      refined.push_back(RefinedInputs(blank.items.size(), surface));
    }
    // Reused from route to route, as a batch reuses them.
    document::Outcome kind;
    route::RouteTable table;
    for (const char* size : kSizes) {
      for (std::size_t s = 0; s < subsets.size(); ++s) {
        const auto where = [&] {
          return blank.name + " size " + size + " subset " + std::to_string(s);
        };
        route::PartInput part("150", size, "100");
        part.refined = refined[has_hole ? s % 2 : 0];
        part.format = kComma;
        part.fixing_method = static_cast<int>(s % 3);
        part.allowance_kind = static_cast<int>((s / 3) % 2);
        const document::KindInput input = blank.make(subsets[s], part);
        document::Compute(input, kind);
        ASSERT_TRUE(kind.Completed()) << where() << ": " << *kind.error;
        if (kind.result.final_row == route::kStockRow) continue;  // a route needs a step
        const own_route::Input own = document::CarryOver(input, kind.Shown());
        table.Clear();
        route::Result result;
        try {
          result = own_route::Calculate(own, table);
        } catch (const route::CalcError& e) {
          FAIL() << where() << ": " << e.what();
        }
        ASSERT_EQ(result.final_row, kind.result.final_row) << where();
        for (int row = 0; row <= result.final_row; ++row) {
          ASSERT_EQ(table.Rows()[static_cast<std::size_t>(row)],
                    kind.table.Rows()[static_cast<std::size_t>(row)])
              << where() << " row " << row;
        }
        ASSERT_EQ(result.totals, kind.result.totals) << where();
      }
    }
  }
}

// The sectional bars come first, then the cross-helical ones: two tests, run side by side.
constexpr std::size_t kSectionalBlanks =
    rolled::kSectionalAccuracies.size() * rolled::kSectionalDiameters.size();
TEST(Sweep, SectionalRolledStockCarriedOver) {
  std::vector<SweptBlank> blanks = RolledBlanks();
  blanks.resize(kSectionalBlanks);
  SweepCarriedOver(blanks, false);
}
TEST(Sweep, CrossHelicalRolledStockCarriedOver) {
  std::vector<SweptBlank> blanks = RolledBlanks();
  blanks.erase(blanks.begin(), blanks.begin() + kSectionalBlanks);
  SweepCarriedOver(blanks, false);
}
TEST(Sweep, ForgingsCarriedOver) { SweepCarriedOver(ForgingBlanks(), true); }
TEST(Sweep, CastIronCarriedOver) {
  SweepCarriedOver(CastingBlanks(casting::Material::kCastIron), true);
}
TEST(Sweep, SteelCarriedOver) { SweepCarriedOver(CastingBlanks(casting::Material::kSteel), true); }
TEST(Sweep, NonFerrousCarriedOver) {
  SweepCarriedOver(CastingBlanks(casting::Material::kNonFerrous), true);
}

}  // namespace
