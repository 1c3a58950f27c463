#include "route/decimal_form.h"

#include <gtest/gtest.h>

namespace route {
namespace {

struct OrderCase {
  const char* a;
  const char* b;
  int sign;
};

// Texts the calculation writes, compared as the decimals they spell: trailing zeros, exponents
// and signed zeros make no difference; digits beyond a double's do.
TEST(DecimalFormTest, OrdersNumberTextsExactly) {
  const NumberFormat comma{','};
  const OrderCase cases[] = {
      {"61,82", "61,820", 0},
      {"1E-5", "0,00001", 0},
      {"-0", "0", 0},
      {"-1,5", "-1,25", -1},
      {"100", "99,9999999999999", 1},
      {"0,5", "5E-1", 0},
      {"12,3456789012345", "12,3456789012346", -1},
      {"-2", "1", -1},
      {"1E+3", "999,999", 1},
      {"0,0001", "0,001", -1},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(Compare(DecimalFormOf(c.a, comma), DecimalFormOf(c.b, comma)), c.sign)
        << c.a << " against " << c.b;
    EXPECT_EQ(Compare(DecimalFormOf(c.b, comma), DecimalFormOf(c.a, comma)), -c.sign);
  }
}

TEST(DecimalFormTest, ScaledIntegersMeetTexts) {
  const NumberFormat point{'.'};
  EXPECT_EQ(Compare(ScaledDecimalForm(62'500'000, 6), DecimalFormOf("62.5", point)), 0);
  EXPECT_EQ(Compare(ScaledDecimalForm(-300'000, 6), DecimalFormOf("-0.3", point)), 0);
  EXPECT_EQ(Compare(ScaledDecimalForm(0, 6), DecimalFormOf("-0", point)), 0);
  EXPECT_EQ(Compare(ScaledDecimalForm(17'900'001, 6), DecimalFormOf("17.9", point)), 1);
}

}  // namespace
}  // namespace route
