#include "route/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace route {
namespace {

const NumberFormat kComma{','};
const NumberFormat kPoint{'.'};

std::string Fmt(Extended v, const NumberFormat& f = kComma) { return FormatNumber(v, f); }

// The message a failed ParseNumber raises, or "" when it reads the text.
std::string ParseError(const std::string& text, const NumberFormat& f) {
  try {
    ParseNumber(text, f);
    return "";
  } catch (const CalcError& e) {
    return e.what();
  }
}

struct FormatCase {
  Extended value;
  const char* comma;
  const char* point;
};

TEST(FormatNumber, GeneralFormatWithFifteenDigits) {
  const FormatCase cases[] = {
      {30.805L, "30,805", "30.805"},
      {38.5L, "38,5", "38.5"},
      {6.3L, "6,3", "6.3"},
      {250, "250", "250"},
      {-0.5L, "-0,5", "-0.5"},
      {1.0L / 3, "0,333333333333333", "0.333333333333333"},
      {2.0L / 3, "0,666666666666667", "0.666666666666667"},
      {0.0001L, "0,0001", "0.0001"},
      {0.00001L, "1E-5", "1E-5"},
      {0.000015L, "1,5E-5", "1.5E-5"},
      {1e15L, "1E15", "1E15"},
      {1e15L - 1, "999999999999999", "999999999999999"},
      {0, "0", "0"},
      {-0.0L, "0", "0"},
      {6.3, "6,3", "6.3"},                // the double nearest 6.3 still prints as 6.3
      {0.999999999999999949L, "1", "1"},  // a carry out of the first digit
      {123456789012345.6L, "123456789012346", "123456789012346"},
      {1234567890123456.0L, "1,23456789012346E15", "1.23456789012346E15"},
      {-2.5e-7L, "-2,5E-7", "-2.5E-7"},
      {1e4000L, "1E4000", "1E4000"},
      {1e-4000L, "1E-4000", "1E-4000"},
      {0.00012345L, "0,00012345", "0.00012345"},
      {100.0L, "100", "100"},
      {1050.0000000000000001L, "1050", "1050"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fmt(c.value, kComma), c.comma) << static_cast<double>(c.value);
    EXPECT_EQ(Fmt(c.value, kPoint), c.point) << static_cast<double>(c.value);
  }
}

TEST(FormatNumber, BelowTheNormalRangeIsZero) {
  const Extended subnormal = std::nextafter(0.0L, 1.0L);
  EXPECT_EQ(Fmt(subnormal), "0");
  EXPECT_EQ(Fmt(-subnormal), "0");
  EXPECT_EQ(Fmt(LDBL_MIN), "3,36210314311209E-4932");
}

TEST(FormatNumber, SixteenthDigitRoundsHalfUp) {
  // The 18-digit significand of the nearest extended ends 4500: half up at digit 16.
  EXPECT_EQ(Fmt(ParseNumber("0,1234567890123445", kComma)), "0,123456789012345");
  EXPECT_EQ(Fmt(ParseNumber("0,1234567890123444", kComma)), "0,123456789012344");
}

struct ParseCase {
  const char* text;
  Extended value;
};

TEST(ParseNumber, ReadsWhatTheGrammarAllows) {
  const ParseCase cases[] = {
      {"30", 30},
      {" 30", 30},
      {"30 ", 30},
      {"+30", 30},
      {"3E1", 30},
      {"3e1", 30},
      {",", 0},
      {"-,5", -0.5L},
      {"30,5", 30.5L},
      {"30,", 30},
      {",5", 0.5L},
      {"3E", 3},
      {"3E+", 3},
      {"3e-1", 0.3L},
      {"  -1,5E+2  ", -150},
      {"0E999999999999", 0},
      {"1E-99999", 0},
      {"1E4000", 1e4000L},
      {"00000000000000000000000000001", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber(c.text, kComma), c.value) << c.text;
  }
  EXPECT_EQ(ParseNumber("30.5", kPoint), 30.5L);
  EXPECT_EQ(ParseNumber(".", kPoint), 0);
}

// Digits alone are read inline; the whole grammar reads them to the same value, bit for bit, up
// to the 18 digits the inline path takes and past them.
TEST(ParseNumber, DigitsAloneReadAsTheWholeGrammarReadsThem) {
  std::mt19937_64 random(20270102);
  std::vector<std::string> texts = {"0",
                                    "00",
                                    "7",
                                    "007",
                                    "200",
                                    "999999999999999999",
                                    "100000000000000000",
                                    "1000000000000000000",
                                    "18446744073709551615",
                                    "123456789012345678901"};
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(random() >> (random() % 64));
    text.insert(0, random() % 4, '0');
    texts.push_back(text.substr(0, 1 + random() % 20));
  }
  for (const std::string& text : texts) {
    const Extended inline_value = ParseNumber(text, kComma);
    const Extended whole_value = ParseNumberText(text, kComma);
    EXPECT_EQ(std::memcmp(&inline_value, &whole_value, 10), 0) << text;
  }
}

// Digits with one separator among them or after them are read inline too, to the value the
// whole grammar reads, bit for bit, in either format; what the inline path leaves (a second
// separator, the other format's separator, more than 18 characters) reads or fails as before.
TEST(ParseNumber, DecimalsReadAsTheWholeGrammarReadsThem) {
  std::mt19937_64 random(20270103);
  std::vector<std::string> texts = {",",     ",5",    "5,",          "0,01", "0,09", "85,4",
                                    "00,10", "1,2,3", "0,000000001", "12.5", "1,5.", ",,"};
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(random() >> (random() % 64));
    text.insert(0, random() % 4, '0');
    text = text.substr(0, 1 + random() % 20);
    text.insert(random() % (text.size() + 1), 1, random() % 8 != 0 ? ',' : '.');
    if (random() % 16 == 0) text.insert(random() % (text.size() + 1), 1, ',');
    texts.push_back(text);
  }
  for (const NumberFormat& format : {kComma, kPoint}) {
    for (const std::string& text : texts) {
      const std::string expected_error = [&]() -> std::string {
        try {
          ParseNumberText(text, format);
          return "";
        } catch (const CalcError& e) {
          return e.what();
        }
      }();
      ASSERT_EQ(ParseError(text, format), expected_error) << text;
      if (!expected_error.empty()) continue;
      const Extended inline_value = ParseNumber(text, format);
      const Extended whole_value = ParseNumberText(text, format);
      ASSERT_EQ(std::memcmp(&inline_value, &whole_value, 10), 0) << text;
    }
  }
}

// A typed text is seen to be its own cell when it is a whole number's digits as FormatNumber
// writes them; never when FormatNumber writes it otherwise.
TEST(ParseTypedNumber, WholeNumbersDigitsAreTheirOwnText) {
  std::mt19937_64 random(20270104);
  std::vector<std::string> own = {"0", "7", "200", "3600", "999999999999999"};
  for (int i = 0; i < 20000; ++i) {
    own.push_back(std::to_string((random() >> (random() % 64)) % 1000000000000000));
  }
  for (const std::string& text : own) {
    const TypedNumber number = ParseTypedNumber(text, kComma);
    EXPECT_TRUE(number.as_typed) << text;
    EXPECT_EQ(Fmt(number.value), text);
  }
  const char* others[] = {"00",     "007",  "0,5",  "5,", "5,0", ",",  "1000000000000000",
                          "1E3",    " 5",   "5 ",   "+5", "-5",  "-0", "100000000000000000",
                          "1,5E-5", "0,01", "12,50"};
  for (const char* text : others) {
    EXPECT_FALSE(ParseTypedNumber(text, kComma).as_typed) << text;
  }
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(random() >> (random() % 64));
    text.insert(0, random() % 3, '0');
    text = text.substr(0, 1 + random() % 20);
    if (random() % 2 != 0) text.insert(random() % (text.size() + 1), 1, ',');
    const TypedNumber number = ParseTypedNumber(text, kComma);
    if (number.as_typed) {
      EXPECT_EQ(Fmt(ParseNumberText(text, kComma)), text);
    }
  }
}

TEST(ParseNumber, RejectsEverythingElseWithTheWholeText) {
  const char* bad[] = {"",      " ",   "3 0", "x30",    "30.5", "1 000", "- 5",   "30мм",
                       "30 мм", "+",   "-",   "E5",     ",,",   "1,2,3", "1E5x",  "1E 5",
                       "0x10",  "inf", "nan", "1E5000", "--1",  "30,5,", "1_000", "１"};
  for (const char* text : bad) {
    EXPECT_EQ(ParseError(text, kComma),
              std::string("'") + text + "' is not a valid floating point value")
        << text;
  }
  EXPECT_NE(ParseError("30,5", kPoint), "");
}

TEST(ParseNumber, LongAndHostileTextsNeitherCrashNorHang) {
  const std::string long_number(4900, '7');
  EXPECT_EQ(Fmt(ParseNumber(long_number, kComma)), "7,77777777777778E4899");
  EXPECT_NE(ParseError(std::string(5000, '7'), kComma), "");  // beyond the extended range
  const std::string long_fraction = "0," + std::string(10000, '0') + "1";
  EXPECT_EQ(Fmt(ParseNumber(long_fraction, kComma)), "0");  // underflows to zero, no error
  const std::string long_exponent = "1E" + std::string(3000, '0') + "5";
  EXPECT_EQ(Fmt(ParseNumber(long_exponent, kComma)), "100000");
  const std::string garbage(20000, 'x');
  EXPECT_EQ(ParseError(garbage, kComma), ConversionErrorMessage(garbage));
}

// A control character in the text is shown as an escape: a NUL does not end the message and a
// line break does not split it.
TEST(ParseNumber, ControlCharactersInTheMessageAreEscaped) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {std::string("5\0", 2), "'5\\u0000' is not a valid floating point value"},
      {"5\n", "'5\\n' is not a valid floating point value"},
      {"\t30", "'\\t30' is not a valid floating point value"},
      {std::string("\0\r\x1f\x7f", 4),
       "'\\u0000\\r\\u001f\\u007f' is not a valid floating point value"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseError(c.text, kComma), c.message);
}

TEST(ParseNumber, FormatThenParseGivesTheFifteenDigitValue) {
  const Extended third = 1.0L / 3;
  const Extended back = ParseNumber(Fmt(third), kComma);
  EXPECT_NE(back, third);
  EXPECT_EQ(back, 0.333333333333333L);
  EXPECT_EQ(Fmt(back), Fmt(third));
}

// A fraction near a decimal of a few decimals is written from that decimal; text and read-back
// must be, bit for bit, what the digits' path gives: for such decimals and values a few units in
// the last place off them, for values just inside and outside how near they must lie, around
// where the text takes an exponent and around powers of ten, and for any value at all.
TEST(FormatFractionInto, ShortDecimalsAreWrittenAsTheDigitsPathWritesThem) {
  std::vector<Extended> values = {0.0001L,
                                  0.00011L,
                                  0.0000999999999999999L,
                                  0.00001L,
                                  0.1L,
                                  94.035L,
                                  99999999999.99999L,
                                  9999999999.99999L,
                                  1799.99999999999977L,
                                  2.5L,
                                  0.5L,
                                  1e10L + 0.5L,
                                  1e15L - 0.5L,
                                  123456789.123456789L};
  std::mt19937_64 random(20261217);
  const auto power = [](int k) { return std::pow(10.0L, static_cast<Extended>(k)); };
  for (int i = 0; i < 60000; ++i) {
    // A decimal of 1 to 16 digits and 0 to 7 decimals, as a value nearest to it, as a double,
    // as a sum and difference of such values, and a few units in the last place either side.
    const int digit_count = 1 + static_cast<int>(random() % 16);
    const auto mantissa =
        static_cast<Extended>(random() % static_cast<std::uint64_t>(power(digit_count)));
    const int decimals = static_cast<int>(random() % 8);
    const Extended decimal = mantissa / power(decimals);
    const Extended other = static_cast<Extended>(random() % 100000) / 1000;
    for (Extended v : {decimal, static_cast<Extended>(static_cast<double>(decimal)),
                       decimal + other - other / 3, (decimal - other) * 3}) {
      values.push_back(v);
      Extended below = v;
      Extended above = v;
      for (int step = 0; step < 4; ++step) {
        below = std::nextafter(below, -1e30L);
        above = std::nextafter(above, 1e30L);
        values.push_back(below);
        values.push_back(above);
      }
    }
    // Just inside and just outside the nearness a decimal of 5 decimals needs: half a unit of
    // the 15th digit, and a little less.
    const Extended five = static_cast<Extended>(10 + random() % 999999999999990) / 100000;
    const int exponent = static_cast<int>(std::floor(std::log10(five))) + 1;
    for (const Extended share : {0.48L, 0.4899L, 0.49L, 0.4901L, 0.4995L, 0.5L, 0.5005L}) {
      values.push_back(five + share * power(exponent - 15));
      values.push_back(five - share * power(exponent - 15));
    }
    values.push_back(std::pow(10.0L, std::uniform_real_distribution<Extended>(-6, 16)(random)));
  }
  for (int k = -6; k <= 15; ++k) {
    Extended below = power(k);
    Extended above = below;
    for (int step = 0; step < 6; ++step) {
      below = std::nextafter(below, 0.0L);
      above = std::nextafter(above, 1e30L);
      values.push_back(below);
      values.push_back(above);
    }
  }
  for (const Extended magnitude : values) {
    for (const Extended value : {magnitude, -magnitude}) {
      if (value == 0 || (std::fabs(value) < 1e15L && value == std::nearbyint(value))) continue;
      for (const NumberFormat& format : {kComma, kPoint}) {
        char text[kMaxNumberText];
        char expected[kMaxNumberText];
        Extended read_back = 0;
        Extended expected_read_back = 0;
        const std::string_view written(text, FormatFractionInto(value, format, text, &read_back));
        const std::string_view by_digits(
            expected, FormatFractionByDigits(value, format, expected, &expected_read_back));
        ASSERT_EQ(written, by_digits);
        if (std::isnan(expected_read_back)) continue;
        ASSERT_EQ(std::memcmp(&read_back, &expected_read_back, 10), 0) << written;
      }
    }
  }
}

// What FormatNumberInto says its text reads back as must be, bit for bit, what ParseNumber reads
// from that text: the calculation takes the one for the other.
TEST(FormatNumberInto, ReadBackIsWhatParseNumberReads) {
  std::vector<Extended> values = {1,
                                  250,
                                  999999999999999.0L,
                                  1e15L,
                                  1e15L + 2,
                                  123456789012345678.0L,
                                  0.1L,
                                  94.035,
                                  94.035L,
                                  0.001L,
                                  1.0L / 3,
                                  2.0L / 3,
                                  0.99999999999999999L,
                                  9.9999999999999995e-5L,
                                  1e-4L,
                                  1.5e-5L,
                                  1e27L,
                                  1e28L,
                                  3e-25L,
                                  1e-300L,
                                  1e300L,
                                  LDBL_MAX,
                                  LDBL_MIN * 3,
                                  5420,
                                  85.515};
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 20000; ++i) {
    // Decimal values as the tables and the typed sizes give them, doubles as the calculations
    // round to, and any extended value from 10^-40 to 10^40.
    const auto mantissa = static_cast<Extended>(random() % 100000000);
    const int scale = static_cast<int>(random() % 12) - 8;
    values.push_back(mantissa * std::pow(10.0L, static_cast<Extended>(scale)));
    values.push_back(static_cast<double>(values.back()));
    std::uniform_real_distribution<double> exponent(-40, 40);
    values.push_back(std::pow(10.0L, static_cast<Extended>(exponent(random))));
  }
  int from_digits = 0;
  for (const Extended magnitude : values) {
    for (const Extended value : {magnitude, -magnitude}) {
      for (const NumberFormat& format : {kComma, kPoint}) {
        char text[kMaxNumberText];
        Extended read_back = 0;
        const std::string_view written(text, FormatNumberInto(value, format, text, &read_back));
        ASSERT_EQ(written, FormatNumber(value, format));
        if (std::isnan(read_back)) continue;  // left to ParseNumber
        ++from_digits;
        const Extended parsed = ParseNumber(written, format);
        ASSERT_EQ(std::memcmp(&read_back, &parsed, 10), 0) << written;
      }
    }
  }
  EXPECT_GT(from_digits, static_cast<int>(values.size()) * 3);  // most are worked out
}

TEST(RoundToDigit, TiesAreDecidedByTheBinaryValue) {
  struct Case {
    double value;
    int digit;
    const char* text;
  };
  const Case cases[] = {
      {30.125, -2, "30,12"}, {30.135, -2, "30,14"}, {30.805, -2, "30,8"},  {38.45, -1, "38,5"},
      {24.55, -1, "24,5"},   {49.995, -2, "49,99"}, {0.05, -1, "0"},       {2.675, -2, "2,67"},
      {-2.675, -2, "-2,67"}, {0.25, -1, "0,2"},     {31.786, -2, "31,79"}, {31.786, -1, "31,8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fmt(RoundToDigit(c.value, c.digit)), c.text) << c.value << " " << c.digit;
  }
}

// The rounding takes its powers of ten from a table: each must be the very value powl gives, or
// a tie could round the other way.
TEST(PowerOfTen, IsPowlsValueForEveryDigit) {
  for (int digit = -kRoundingPowers - 3; digit <= kRoundingPowers + 3; ++digit) {
    const Extended powl_value = std::pow(10.0L, static_cast<Extended>(digit));
    const Extended table_value = PowerOfTen(digit);
    EXPECT_EQ(table_value, powl_value) << digit;
    // The factor the rounding uses is the double of it.
    EXPECT_EQ(static_cast<double>(table_value), static_cast<double>(powl_value)) << digit;
  }
}

TEST(RoundToDigit, QuotientBeyondSixtyFourBitsIsInvalid) {
  EXPECT_THROW(
      {
        try {
          RoundToDigit(1e17, -2);
        } catch (const CalcError& e) {
          EXPECT_STREQ(e.what(), "Invalid floating point operation");
          throw;
        }
      },
      CalcError);
  EXPECT_EQ(Fmt(RoundToDigit(9.2e16, -2)), "9,2E16");
}

TEST(ToDouble, OverflowIsAnError) {
  EXPECT_THROW(ToDouble(1e309L), CalcError);
  EXPECT_EQ(ToDouble(1e308L), 1e308);
  try {
    ToDouble(-1e4000L);
    FAIL();
  } catch (const CalcError& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
}

TEST(ErrorBoxText, FullStopAfterCharactersSortingAfterThePoint) {
  EXPECT_EQ(ErrorBoxText("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(ErrorBoxText("'x' is not a valid floating point value"),
            "'x' is not a valid floating point value.");
  EXPECT_EQ(ErrorBoxText("ends with a point."), "ends with a point.");
  EXPECT_EQ(ErrorBoxText("ends with a dash-"), "ends with a dash-");
  EXPECT_EQ(ErrorBoxText("Не выбран диаметр"), "Не выбран диаметр.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace route
