/*
 * Compares Visible's output with the expected bytes, first for what is escaped or kept without a
 * limit, then for where a limit cuts.
 */
#include "route/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace route {
namespace {

TEST(Visible, ControlCharactersAsJsonEscapes) {
  // A text holding NUL is built with its length, as a bare literal would end there.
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
      {"\xc2\xff\xe2\x80", "\xc2\xff\xe2\x80"},        // bytes that are not UTF-8 are kept
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) EXPECT_EQ(Visible(c.text), c.shown) << c.shown;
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

}  // namespace
}  // namespace route
