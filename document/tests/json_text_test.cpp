// JsonText writes strings itself; it must give nlohmann-json's bytes for every text, valid UTF-8
// or not, under both error handlers.
#include "document/json_text.h"

#include <gtest/gtest.h>

#include <limits>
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

// Writes `text` under both error handlers and compares with nlohmann-json's bytes.
void ExpectAsNlohmannJson(const std::string& text) {
  std::string replaced;
  {
    JsonText answer(JsonText::ErrorHandler::replace, replaced);
    answer.String(text);
  }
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

TEST(JsonText, StringsAreWrittenAsNlohmannJsonWritesThem) {
  for (const std::string& text : Texts()) ExpectAsNlohmannJson(text);
}

// Plain runs are taken many bytes at a time, a text's last few bytes one by one: every byte that
// ends a run is put at every place around the edges of such blocks, at the end of the text and
// before more of it, in ASCII text, in Cyrillic and in both mixed so that two-byte letters
// straddle the edges too.
TEST(JsonText, EveryByteThatEndsAPlainRunIsWrittenAsNlohmannJsonWritesIt) {
  std::vector<std::string> ends;
  for (int c = 0; c < 0x20; ++c) ends.emplace_back(1, static_cast<char>(c));
  for (const char* end : {
           "\"",
           "\\",
           "\x7f",  // quote, backslash, DEL
           "\xc2\x80",
           "\xc2\x9f",
           "\xc2\xa0",  // C1 controls, no-break space
           "\xdf\xbf",
           "\xe0\xa0\x80",
           "\xef\xbf\xbd",  // the ends of the byte lengths
           "\xe2\x80\xa8",
           "\xe2\x80\xa9",      // line and paragraph separators
           "\xf0\x9f\x98\x80",  // four bytes
           "\x80",
           "\xbf",
           "\xc0\xaf",
           "\xc1\xbf",  // a lone continuation, overlong leads
           "\xd0",
           "\xd0"
           "a",
           "\xd0\xd0",
           "\xe2\x80",  // leads without their continuations
           "\xed\xbf\xbf",
           "\xf8\x88\x80\x80\x80",
           "\xff",
       }) {
    ends.emplace_back(end);
  }
  for (const std::string& background : {std::string(40, 'a'), std::string("жжжжжжжжжжжжжжжжжжжж"),
                                        std::string("aжaжaжaжaжaжaжaжaжaжaжaжaжaж")}) {
    for (const std::string& end : ends) {
      for (std::size_t at = 0; at <= 34; ++at) {
        // Cut short there, and with the background going on after it.
        ExpectAsNlohmannJson(background.substr(0, at) + end);
        ExpectAsNlohmannJson(background.substr(0, at) + end + background);
      }
    }
  }
}

TEST(JsonText, AppendsToTheBufferItIsGiven) {
  std::string buffer = "kept";
  {
    JsonText text(JsonText::ErrorHandler::replace, buffer);
    text.Raw('[');
    text.Number(-12);
    text.Raw(',');
    text.String("a\xff");
    text.Raw(',');
    text.String("b\n");
    text.Raw(',');
    text.PlainString("30,786");
    text.Raw(',');
    text.Number(std::numeric_limits<long long>::min());
    text.Raw(']');
  }
  EXPECT_EQ(buffer, "kept[-12,\"a\xef\xbf\xbd\",\"b\\n\",\"30,786\",-9223372036854775808]");
}

// The builder writes into room it makes ahead; the buffer it is given holds exactly the text
// written, however often the room ran out and wherever a text not UTF-8 was handed to
// nlohmann-json, and nothing of a longer text the buffer held before.
TEST(JsonText, TheBufferHoldsExactlyTheTextWrittenAfterGrowing) {
  std::string buffer(10000, 'x');
  buffer.assign("kept");  // the capacity of a longer text stays
  std::string expected = "kept";
  {
    JsonText text(JsonText::ErrorHandler::replace, buffer);
    for (int i = 0; i < 400; ++i) {
      std::string piece;
      for (int letter = 0; letter < i % 37; ++letter) piece += "ж";
      piece += std::string("\"") + (i % 5 == 0 ? "\xff" : "") + std::to_string(i);
      text.String(piece);
      expected += json(piece).dump(-1, ' ', false, json::error_handler_t::replace);
      text.Raw(",");
      // Short and long texts, in a string's own room or on the heap.
      const std::string number = std::string(static_cast<std::size_t>(i % 23), '7') + ",5";
      text.PlainStringHeld(number);
      text.PlainString(number);
      expected += ",\"" + number + "\"\"" + number + "\"";
    }
  }
  EXPECT_EQ(buffer, expected);

  JsonText own(JsonText::ErrorHandler::strict);
  own.Raw('[');
  EXPECT_THROW(own.String(std::string(1000, 'a') + "\xff"), json::type_error);
  own.Raw(']');
  const std::string taken = own.Take();
  EXPECT_EQ(taken.front(), '[');
  EXPECT_EQ(taken.back(), ']');
}

}  // namespace
}  // namespace document
