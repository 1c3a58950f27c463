/*
 * Pins how the decimal separator is chosen: which characters may serve as one, what a locale name
 * yields, and which environment variable supplies that name. The cases are tables of input and
 * expected character, and the environment is simulated, so the process's own settings play no
 * part.
 */
#include "route/locale_separator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "route/decimal_separator.h"

namespace route {
namespace {

TEST(IsUsableSeparator, TakesOnlyCharactersNumberTextsDoNotUse) {
  for (char c : {',', '.', '/', ':', ';', '_', '\'', 'a', 'D', 'x', '~'}) {
    EXPECT_TRUE(IsUsableSeparator(c)) << c;
  }
  // Digits, signs, the exponent, blanks and controls, DEL, a byte of a UTF-8 sequence.
  for (char c :
       {'0', '5', '9', '+', '-', 'E', 'e', ' ', '\t', '\n', '\0', '\x7f', '\xd1', '\x80'}) {
    EXPECT_FALSE(IsUsableSeparator(c)) << static_cast<int>(c);
  }
}

TEST(LocaleSeparator, ReadsLanguageAndTerritoryOfALocaleName) {
  for (const char* name : {"ru_RU.UTF-8", "ru", "RU_ru", "de_DE@euro", "de", "en_DK.UTF-8", "es_ES",
                           "sr_RS@latin", "sr_Latn_RS", "fr_XX", "no_NO", "ar_MA"}) {
    // The territory can override the language: es_ES gives a comma and es_MX a point. With the
    // unknown territory of fr_XX the language's comma stands.
    EXPECT_EQ(LocaleSeparator(name), ',') << name;
  }
  // uz_AF writes the Arabic decimal point, which is no usable separator.
  for (const char* name :
       {"de_CH.UTF-8", "de-ch", "en_US.UTF-8", "es_MX", "es_419", "ar_EG", "uz_AF", "C", "C.UTF-8",
        "POSIX", "", "_RU", "ru!_RU", "Russian_Russia"}) {
    // Names that yield no language, such as the empty one or _RU, end at the point.
    EXPECT_EQ(LocaleSeparator(name), '.') << name;
  }
}

TEST(EnvironmentSeparator, TakesTheFirstSetOfLcAllLcNumericAndLang) {
  using Environment = std::map<std::string, std::string>;
  const struct {
    Environment variables;
    char separator;
  } cases[] = {
      {{}, '.'},
      {{{"LANG", "ru_RU.UTF-8"}}, ','},
      {{{"LC_NUMERIC", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, ','},
      {{{"LC_ALL", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, '.'},
      {{{"LC_ALL", "de_DE"}, {"LC_NUMERIC", "C"}}, ','},
      // An empty variable counts as unset.
      {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "fr_FR.UTF-8"}}, ','},
      // Other categories say nothing about numbers.
      {{{"LC_MONETARY", "ru_RU.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, '.'},
  };
  for (const auto& c : cases) {
    // Behaves as the C getenv does: null for an unset variable, but a pointer to an empty string
    // for one set to nothing. The pointers stay valid because the map outlives the call.
    const auto getenv = [&](const char* name) -> const char* {
      const auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(EnvironmentSeparator(getenv), c.separator) << testing::PrintToString(c.variables);
  }
}

}  // namespace
}  // namespace route
