// The reader of document lines against nlohmann's DOM: for every text, the same refusal or the
// same values, whether the plain reader took the text or nlohmann's parser did.
#include "document/flat_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/plain_json.h"
#include "testing/flat_json_testing.h"

namespace document {
namespace {

// The refusal of a parse, or "" when it read the text.
template <class Into>
std::string Outcome(std::string_view text, Into&& parse) {
  try {
    parse(text);
    return "";
  } catch (const DocumentError& e) {
    return e.what();
  }
}

std::string Nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

std::string Zeros(std::size_t count) {
  std::string text = "[0";
  for (std::size_t i = 1; i < count; ++i) text += ",0";
  return text + "]";
}

TEST(FlatJson, ReadsEveryTextAsTheDomDoes) {
  const struct {
    std::string text;
    bool plain;  // whether the plain reader takes it rather than nlohmann's parser
  } cases[] = {
      // What programs write, and the blanks JSON allows anywhere.
      {R"({"allowance":0,"fixing":2,"forging":"free","format":"varelon","kind":"forging",)"
       R"("length":"150","mass-class":5,"steps":[0,8,9,10],"separator":".","size":"85.5"})",
       true},
      {" {\t\"a\" :\r\n[ 1 , -2 , 0 ] , \"b\" : { } , \"c\" : [ ] , \"d\":\"\" }\n", true},
      {R"([true,false,null,"x",7,-0,0])", true},
      {R"("only a string")", true},
      {"42", true},
      // A key written twice, keys out of order, nesting to the limit and values to the limit.
      {R"({"a":1,"b":{"c":2},"a":[3],"b":4})", true},
      {R"({"z":1,"b":2,"a":3,"10":4,"9":5})", true},
      {Nested(kMaxJsonDepth), true},
      {Nested(kMaxJsonDepth + 1), false},
      {Zeros(kMaxJsonValues - 1), true},
      {Zeros(kMaxJsonValues), false},
      // Integers at the edge of 18 digits and of the 64-bit types.
      {"[999999999999999999,-999999999999999999]", true},
      {"1000000000000000000", false},
      {"-9223372036854775808", false},
      {"18446744073709551615", false},
      {"18446744073709551616", false},
      // Numbers with a fraction or an exponent, and numbers JSON does not allow.
      {"[1.5,1e3,1E+2,-0.0,0.1e-5]", false},
      {"[01]", false},
      {"[-]", false},
      {"[1.]", false},
      {"[+1]", false},
      {"[1x]", false},
      // Strings with escapes, beyond ASCII, with control bytes or not UTF-8.
      {R"(["a\"b","\u0416","\\"])", false},
      {"[\"Иванов\"]", false},
      {"[\"a\x7f\"]", false},
      {"[\"a\tb\"]", false},
      {"[\"30\xB0\"]", false},
      // Broken texts.
      {R"({"a":1} x)", false},
      {R"({"a":)", false},
      {std::string("{\"a\":1}\0{", 9), false},
      {"[1,]", false},
      {"{,}", false},
      {R"({"a" 1})", false},
      {R"({"a":1,})", false},
      {"[tru]", false},
      {"nul", false},
      {"\xEF\xBB\xBF{}", false},
      {"", false},
      {" \n", false},
  };
  for (const auto& c : cases) {
    const std::string shown = c.text.substr(0, 60);
    nlohmann::json dom;
    const std::string dom_refusal = Outcome(c.text, [&](auto text) { dom = ParseBounded(text); });
    FlatJson flat;
    const std::string flat_refusal = Outcome(c.text, [&](auto text) { ParseBounded(text, flat); });
    EXPECT_EQ(flat_refusal, dom_refusal) << shown;
    if (dom_refusal.empty() && flat_refusal.empty()) {
      EXPECT_EQ(testing_json::FlatJsonMismatch(flat.Root(), dom), "") << shown;
    }

    FlatJson plain;
    EXPECT_EQ(ReadPlainJson(c.text, plain), c.plain) << shown;
    if (c.plain) {
      EXPECT_EQ(testing_json::FlatJsonMismatch(plain.Root(), dom), "") << shown;
    }
  }
}

}  // namespace
}  // namespace document
