#include "locale_separator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "decimal_separator.h"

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
  const struct {
    const char* name;
    char separator;
  } cases[] = {
      {"ru_RU.UTF-8", ','},    {"ru", ','},         {"RU_ru", ','}, {"de_DE@euro", ','},
      {"de_CH.UTF-8", '.'},    {"de-ch", '.'},      {"de", ','},    {"en_US.UTF-8", '.'},
      {"en_DK.UTF-8", ','},    {"es_MX", '.'},      {"es_ES", ','}, {"es_419", '.'},
      {"sr_RS@latin", ','},    {"sr_Latn_RS", ','}, {"fr_XX", ','}, {"no_NO", ','},
      {"uz_AF", '.'},  // the Arabic decimal point is no usable separator
      {"ar_EG", '.'},          {"ar_MA", ','},      {"C", '.'},     {"C.UTF-8", '.'},
      {"POSIX", '.'},          {"", '.'},           {"_RU", '.'},   {"ru!_RU", '.'},
      {"Russian_Russia", '.'},
  };
  for (const auto& c : cases) EXPECT_EQ(LocaleSeparator(c.name), c.separator) << c.name;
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
    const auto getenv = [&](const char* name) -> const char* {
      const auto it = c.variables.find(name);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(EnvironmentSeparator(getenv), c.separator) << testing::PrintToString(c.variables);
  }
}

}  // namespace
}  // namespace route
