#include <gtest/gtest.h>

#include "part/part_calculation.h"
#include "part/tests/part_testing.h"

namespace part {
namespace {

struct MassCase {
  const char* name;
  BlankKind kind;
  const char* first;   // a bar's d, or the typed mass
  const char* second;  // a bar's L
  const char* part_mass;
  const char* blank_mass;
  const char* utilisation;
};

void PrintTo(const MassCase& c, std::ostream* out) { *out << c.name; }

// The blank's mass and КИМ to 3 decimals, rounded half up from the exact value: ties whose
// decimal a double cannot hold (2,0005 is 2,000499… as a double) round up, and КИМ comes from
// the exact mass, not from its rounded text.
class BlankMassTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(BlankMassTest, ShowsThreeDecimalsRoundedHalfUpFromTheExactValue) {
  const MassCase& c = GetParam();
  Part p = testing::BasePart();
  p.fields.mass = c.part_mass;
  p.blank.kind = c.kind;
  if (c.kind == BlankKind::kBar) {
    p.blank.diameter = c.first;
    p.blank.length = c.second;
  } else {
    p.blank.mass = c.first;
  }
  const PartResult result = Calculate(p);
  EXPECT_EQ(result.blank_mass, c.blank_mass);
  EXPECT_EQ(result.utilisation, c.utilisation);
}

INSTANTIATE_TEST_SUITE_P(
    Blanks, BlankMassTest,
    ::testing::Values(
        MassCase{"Bar55x210", BlankKind::kBar, "55", "210", "2,1", "3,917", "0,536"},
        MassCase{"Bar100x100", BlankKind::kBar, "100", "100", "6,1653", "6,165", "1,000"},
        MassCase{"BarOfDecimals", BlankKind::kBar, "12,5", "0,8", "0,0005", "0,001", "0,649"},
        MassCase{"CastingTieUp", BlankKind::kCasting, "2,0005", "", "1", "2,001", "0,500"},
        MassCase{"OtherBelowTie", BlankKind::kOther, "2,000499", "", "1,0005", "2,000", "0,500"},
        MassCase{"UtilisationTieUp", BlankKind::kOther, "1", "", "0,0005", "1,000", "0,001"},
        MassCase{"UtilisationAboveOne", BlankKind::kOther, "2", "", "3", "2,000", "1,500"},
        MassCase{"UtilisationJustBelowTie", BlankKind::kOther, "4,000001", "", "2,002", "4,000",
                 "0,500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlankMassTest, DieForgingTakesItsCalculatedMassUnlessOneFromItsDrawingIsTyped) {
  Part p = testing::ForgingPart();
  p.blank.forging.input.kr = "1,6125";  // G = 0,62 × 1,6125 = 0,99975 kg
  PartResult result = Calculate(p);
  EXPECT_EQ(result.blank_mass, "1,000");
  EXPECT_EQ(result.utilisation, "0,500");
  EXPECT_EQ(result.mass_working, "m = G = 0,99975 ≈ 1,000 кг");

  p.blank.mass = "1,25";
  result = Calculate(p);
  EXPECT_EQ(result.blank_mass, "1,250");
  EXPECT_EQ(result.utilisation, "0,400");
  EXPECT_EQ(result.mass_working, "m = 1,250 кг (Масса поковки по чертежу, кг)");
}

// КИМ comes from the exact mass, and its working says so: where the 3 decimals round the mass,
// it divides by the mass itself (4,000001 shown 4,000: 2,002 / 4,000 would be 0,5005).
TEST(BlankMassTest, UtilisationWorkingDividesByTheExactMassWhereTheDecimalsRoundIt) {
  struct {
    BlankKind kind;
    const char* mass;  // typed; for the die forging the mass from its drawing, "" for G
    const char* kr;    // the die forging's K_р
    const char* part_mass;
    const char* working;
  } const cases[] = {
      {BlankKind::kOther, "4,000001", "", "2,002", "КИМ = m_д / m_з = 2,002 / 4,000001 = 0,500"},
      {BlankKind::kCasting, "3", "", "2,1", "КИМ = m_д / m_з = 2,1 / 3,000 = 0,700"},
      {BlankKind::kDieForging, "", "1,6125", "0,5", "КИМ = m_д / m_з = 0,5 / 0,99975 = 0,500"},
      {BlankKind::kDieForging, "", "1", "0,5", "КИМ = m_д / m_з = 0,5 / 0,620 = 0,806"},
      {BlankKind::kDieForging, "0,6255", "1", "0,5", "КИМ = m_д / m_з = 0,5 / 0,6255 = 0,799"},
  };
  for (const auto& c : cases) {
    Part p = testing::ForgingPart();
    p.fields.mass = c.part_mass;
    p.blank.kind = c.kind;
    p.blank.mass = c.mass;
    if (c.kind == BlankKind::kDieForging) {
      p.blank.forging.input.kr = c.kr;
    } else {
      for (Surface& s : p.surfaces) s.link.clear();
    }
    EXPECT_EQ(Calculate(p).utilisation_working, c.working) << c.mass << " " << c.kr;
  }
}

TEST(BlankMassTest, BarWorkingShowsTheFormulaWithTheTypedSizes) {
  const PartResult result = Calculate(testing::BarPart());
  EXPECT_EQ(result.mass_working, "m = π·d²/4·L·ρ = π·55²/4·210·7,85·10⁻⁶ = 3,917 кг");
  EXPECT_EQ(result.utilisation_working, "КИМ = m_д / m_з = 2,1 / 3,917 = 0,536");
}

}  // namespace
}  // namespace part
