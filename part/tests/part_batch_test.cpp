#include "part/part_batch.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "document/batch.h"
#include "part/part_document.h"
#include "part/tests/part_testing.h"

namespace part {
namespace {

using nlohmann::json;

// The document on one line, as a batch takes it.
std::string Line(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c != '\n') line += c;
  }
  return line;
}

std::vector<json> Answers(const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream out;
  document::RunBatch(in, out, 2, AppendAnswer);
  std::vector<json> answers;
  std::istringstream read(out.str());
  for (std::string line; std::getline(read, line);) answers.push_back(json::parse(line));
  return answers;
}

// A part line is answered with the summary and each surface's own answer, the lines of other
// kinds as before, in order.
TEST(PartBatchTest, AnswersAPartWithItsSummaryAndEachSurfacesOwnAnswer) {
  const Part bar = testing::BarPart();
  const Part forged = testing::ForgingPart("60", "20");
  const std::string shaft = Line(document::Write(bar.surfaces[0].document));
  const std::vector<json> answers =
      Answers(Line(WritePart(bar)) + "\n" + shaft + "\n\n" + Line(WritePart(forged)) + "\n");
  ASSERT_EQ(answers.size(), 3u);
  const json& first = answers[0];
  EXPECT_EQ(first["line"], 1);
  EXPECT_EQ(first["blank-mass"], "3,917");
  EXPECT_EQ(first["kim"], "0,536");
  EXPECT_EQ(first["summary"], json::parse(R"([["Ø50h7","50","25","53,23","4805","3230"]])"));
  EXPECT_EQ(first["surfaces"][0]["designation"], "Ø50h7");
  // The surface's own answer, the one its document alone gets on line 2.
  json own = answers[1];
  own.erase("line");
  json in_part = first["surfaces"][0];
  in_part.erase("designation");
  EXPECT_EQ(in_part, own);
  EXPECT_FALSE(first.contains("forging"));
  EXPECT_EQ(first["findings"], json::array());

  const json& third = answers[2];
  EXPECT_EQ(third["line"], 4);
  EXPECT_EQ(third["summary"][0],
            json::parse(R"(["Ø60h8","60","30","61,8","3670","1800","63","63 +0,9 −0,5"])"));
  EXPECT_EQ(third["forging"]["rows"][4][0], "Ø60");
  ASSERT_EQ(third["findings"].size(), 1u);
  EXPECT_EQ(third["findings"][0]["kind"], "forging-below-analytic");
  EXPECT_EQ(third["findings"][0]["surface"], 1);
}

TEST(PartBatchTest, AnswersAPartThatFailsOrIsRefusedInOneLineEach) {
  Part failing = testing::BarPart();
  failing.fields.mass = "тяжёлая";
  json refused = json::parse(WritePart(testing::BarPart()));
  refused["surfaces"][0]["document"].erase("size");
  const std::vector<json> answers =
      Answers(Line(WritePart(failing)) + "\n" + refused.dump() + "\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], json::parse(R"({"line":1,"error":"Поле «Масса детали, кг»: «тяжёлая» )"
                                    R"(не является числом.","findings":[]})"));
  EXPECT_EQ(answers[1],
            json::parse(R"({"line":2,"refused":"Поверхность «Ø50h7» (surfaces[0].document): )"
                        R"(В документе нет ключа «size».","findings":[]})"));
}

}  // namespace
}  // namespace part
