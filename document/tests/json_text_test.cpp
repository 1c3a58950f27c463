// JsonText writes strings itself; it must give nlohmann-json's bytes for every text, valid UTF-8
// or not, under both error handlers.
#include "document/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace document {
namespace {

using nlohmann::json;

std::vector<std::string> Texts() {
  std::vector<std::string> texts = {
      "",
      "30,786",
      "Шлиф. тонк.        IT 5",
      "«Отливка»: 2z(max) = -78 мкм",
      "quote \" backslash \\ slash / delete \x7f",
      "€ 𝄞 \xef\xbf\xbf \xf4\x8f\xbf\xbf",  // three and four bytes, U+FFFF, U+10FFFF
      "\x80",                               // a continuation byte alone
      "a\xc0\x80z",                         // an overlong NUL
      "\xe0\x80\xaf",                       // an overlong '/'
      "\xed\xa0\x80",                       // a surrogate
      "\xf4\x90\x80\x80",                   // beyond U+10FFFF
      "\xf5\x80\x80\x80 \xfe \xff",         // bytes no UTF-8 text holds
      "cut \xe2\x82",                       // a sequence cut short at the end
      "cut \xd0 in the middle \"\n",        // and in the middle, with escapes after it
      std::string("nul \0 inside", 12),
  };
  for (char c = 0; c < 0x20; ++c) {
    std::string text = "<?>";
    text[1] = c;
    texts.push_back(text);
  }
  return texts;
}

TEST(JsonText, StringsAreWrittenAsNlohmannJsonWritesThem) {
  for (const std::string& text : Texts()) {
    std::string replaced;
    JsonText answer(JsonText::ErrorHandler::replace, replaced);
    answer.String(text);
    EXPECT_EQ(replaced, json(text).dump(-1, ' ', false, json::error_handler_t::replace)) << text;

    bool valid = true;
    std::string expected;
    try {
      expected = json(text).dump();
    } catch (const json::type_error&) {
      valid = false;
    }
    JsonText strict(JsonText::ErrorHandler::strict);
    if (valid) {
      strict.String(text);
      EXPECT_EQ(strict.Take(), expected) << text;
    } else {
      EXPECT_THROW(strict.String(text), json::type_error) << text;
    }
  }
}

TEST(JsonText, AppendsToTheBufferItIsGiven) {
  std::string buffer = "kept";
  JsonText text(JsonText::ErrorHandler::replace, buffer);
  text.Raw('[');
  text.Number(-12);
  text.Raw(',');
  text.String("a\xff");
  text.Raw(',');
  text.String("b\n");
  text.Raw(']');
  EXPECT_EQ(buffer, "kept[-12,\"a\xef\xbf\xbd\",\"b\\n\"]");
}

}  // namespace
}  // namespace document
