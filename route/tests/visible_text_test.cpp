#include "route/visible_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

namespace route {
namespace {

TEST(Visible, ControlCharactersAsJsonEscapes) {
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      {"30,5 мм", "30,5 мм"},
      {std::string("\0", 1), "\\u0000"},
      {"a\nb\r\tc\b\f", "a\\nb\\r\\tc\\b\\f"},
      {"\x1b[31m\x7f", "\\u001b[31m\\u007f"},
      {"\u0085 NEL, \u009f", "\\u0085 NEL, \\u009f"},  // C1 controls
      {"\u2028 and \u2029", "\\u2028 and \\u2029"},    // line and paragraph separators
      {"\u00a0\u2027\u202a", "\u00a0\u2027\u202a"},    // their neighbours are kept
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) EXPECT_EQ(Visible(c.text), c.shown) << c.shown;
}

// A message is UTF-8 whatever it quotes: each byte that is not part of a character shows as its
// hexadecimal escape, and the characters around it stay as they are.
TEST(Visible, BytesThatAreNotUtf8AsHexEscapes) {
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      {"a\xff"
       "b",
       "a\\xffb"},
      {"\xc2\xff\xe2\x80", "\\xc2\\xff\\xe2\\x80"},             // lead bytes without their rest
      {"\x80вал", "\\x80вал"},                                  // a continuation byte alone
      {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},  // overlong forms of '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                      // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},             // above U+10FFFF
      {"\xf0\x9f\x98", "\\xf0\\x9f\\x98"},                      // a character cut short
      {"\U0001F600 \U0010FFFF \u07ff",
       "\U0001F600 \U0010FFFF \u07ff"},  // the largest of each length
      {"\xc2\x85\xc2", "\\u0085\\xc2"},  // a control, then a bad byte
  };
  for (const auto& c : cases) EXPECT_EQ(Visible(c.text), c.shown) << c.shown;
  EXPECT_EQ(Visible("\xff\xfe\xfd", 2), "\\xff\\xfe…");
}

TEST(Visible, TellsUtf8AndControlCharacters) {
  const struct {
    std::string text;
    bool utf8;
    bool control;
  } cases[] = {
      {"", true, false},
      {"Ø60 вал", true, false},
      {"a\tb", true, true},
      {std::string("\0", 1), true, true},
      {"\u0085", true, true},
      {"a\u2029", true, true},
      {"\u00a0\u202a", true, false},
      {"\xff", false, false},
      {"\xff\n", false, true},
      {"\xed\xa0\x80", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUtf8(c.text), c.utf8) << Visible(c.text);
    EXPECT_EQ(HoldsControlCharacter(c.text), c.control) << Visible(c.text);
  }
}

// The one-pass check of a line is the two checks it stands for, on every text of up to four
// bytes drawn from the bytes where UTF-8's forms and the control characters begin and end.
TEST(Visible, OneLineOfUtf8IsUtf8WithoutControlCharacters) {
  const unsigned char bytes[] = {0x00, 0x0a, 0x1f, 0x20, 0x41, 0x7e, 0x7f, 0x80, 0x85,
                                 0x8f, 0x90, 0x9f, 0xa0, 0xa8, 0xbf, 0xc1, 0xc2, 0xd0,
                                 0xdf, 0xe0, 0xe2, 0xed, 0xf0, 0xf4, 0xf5, 0xff};
  std::string text;
  const auto each = [&](auto& self, std::size_t length) -> void {
    ASSERT_EQ(IsUtf8Line(text), IsUtf8(text) && !HoldsControlCharacter(text)) << Visible(text);
    if (length == 4) return;
    for (const unsigned char b : bytes) {
      text.push_back(static_cast<char>(b));
      self(self, length + 1);
      text.pop_back();
    }
  };
  each(each, 0);
  // Longer texts, read eight bytes at a time: runs of characters of one and two bytes, one byte
  // of them now and then replaced by a byte of the set above.
  const char* const pieces[] = {"a", " ", "~", "7", "П",  "я", "ё",
                                "ρ", "Ø", "°", "µ", "߿", "€", "😀"};
  std::mt19937 random(20270102);
  for (int i = 0; i < 100000; ++i) {
    text.clear();
    const std::size_t length = 8 + random() % 33;
    while (text.size() < length) text += pieces[random() % std::size(pieces)];
    if (random() % 2 != 0)
      text[random() % text.size()] = static_cast<char>(bytes[random() % std::size(bytes)]);
    ASSERT_EQ(IsUtf8Line(text), IsUtf8(text) && !HoldsControlCharacter(text)) << Visible(text);
  }
  for (const char* line : {"Переход 12", "Ø60 вал", "\u00a0\u202a", "\U0001F600 \u07ff"}) {
    EXPECT_TRUE(IsUtf8Line(line)) << line;
  }
  for (const char* line : {"Переход\t12", "вал\u2028", "вал\u0085", "вал\xd0"}) {
    EXPECT_FALSE(IsUtf8Line(line)) << Visible(line);
  }
}

// The limit counts code points, not bytes: "вал" is six bytes yet fits a limit of 3, and the
// ellipsis needs a further character.
TEST(Visible, CutAfterSoManyCharacters) {
  EXPECT_EQ(Visible("вал-12", 3), "вал…");
  EXPECT_EQ(Visible("вал", 3), "вал");
  EXPECT_EQ(Visible(std::string("\0\0\0\0", 4), 2), "\\u0000\\u0000…");
  EXPECT_EQ(Visible("a\u2028b", 2), "a\\u2028…");
  EXPECT_EQ(Visible("", 0), "");
}

// A list item's runs of blanks as prose shows them; a text appended to goes on as it was.
TEST(Collapsed, RunsOfBlanksAreOneBlankAndNoneAtTheEnds) {
  const std::pair<const char*, const char*> cases[] = {
      {"Точ/фрез черн.   IT 14", "Точ/фрез черн. IT 14"},
      {"Св.     500  до  1250 ", "Св. 500 до 1250"},
      {"  Прокат", "Прокат"},
      {"   ", ""},
      {"", ""},
      {"a\tb", "a\tb"},  // only blanks
  };
  for (const auto& [text, collapsed] : cases) EXPECT_EQ(Collapsed(text), collapsed) << text;
  std::string out = "«";
  AppendCollapsed(out, " Шлиф.  тонк. ");
  EXPECT_EQ(out, "«Шлиф. тонк.");
}

}  // namespace
}  // namespace route
