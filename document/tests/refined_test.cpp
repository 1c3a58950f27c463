// Documents with the refined method: the inputs under "refined", version 1.1, result rows of 12
// cells in the order shown, refusals, the separator and batches.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "document/batch.h"
#include "document/compute.h"
#include "document/document.h"
#include "document/separator.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

using Json = nlohmann::ordered_json;

// The forging of the testing inputs as a hole with ε and K_y on its first two steps and texts
// kept for item 5, which is not ticked.
forging::Input RefinedForging() {
  forging::Input in = testing::ForgingInput();
  in.part.refined = {
      true, route::Surface::kHole, {{0, {"250", "0,06"}}, {2, {"16", "0,05"}}, {5, {"7", "1,5"}}}};
  return in;
}

std::string RefusalOf(std::string_view text) {
  try {
    Read(text);
    return "";
  } catch (const DocumentError& e) {
    return e.what();
  }
}

TEST(RefinedDocument, FileHoldsTheInputsAndTwelveCellsInTheOrderShown) {
  const Document doc = testing::Calculated(RefinedForging());
  const std::string text = Write(doc);
  const Json json = Json::parse(text);
  EXPECT_EQ(json["version"], "1.1");
  EXPECT_EQ(json["refined"], Json::parse(R"({"on": true, "surface": "hole", "steps": {
                "0": {"setup-error": "250", "refinement": "0,06"},
                "2": {"setup-error": "16", "refinement": "0,05"},
                "5": {"setup-error": "7", "refinement": "1,5"}}})"));
  // The key follows the separator, before the result.
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys[keys.size() - 3], "separator");
  EXPECT_EQ(keys[keys.size() - 2], "refined");
  const Json& rows = json["result"]["rows"];
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], Json::parse(R"(["", "Rz, мкм", "h, мкм", "Погр., мкм", "ε, мкм",
      "z(min),мкм", "D(max),мм", "Td, мкм", "D(min),мм", "D(max),мм", "z(max),мкм", "z(min),мкм"])"));
  EXPECT_EQ(rows[2][3], "16,2");
  EXPECT_EQ(rows[2][4], "250");
  EXPECT_EQ(rows[1][4], "---");

  const Document back = Read(text);
  EXPECT_EQ(back, doc);
  EXPECT_EQ(std::get<forging::Input>(back.input).part.refined, RefinedForging().part.refined);
  EXPECT_TRUE(back.result->refined);
  EXPECT_EQ(Write(back), text);
}

// With the method off the document is written as before it existed, whatever texts the window
// keeps for it, and those texts are no part of the document.
TEST(RefinedDocument, MethodOffIsWrittenAsVersionOneZero) {
  forging::Input kept = RefinedForging();
  kept.part.refined.on = false;
  const std::string text = Write(testing::Calculated(kept));
  EXPECT_EQ(text, Write(testing::Calculated(testing::ForgingInput())));
  EXPECT_EQ(Json::parse(text)["version"], "1.0");
  EXPECT_FALSE(Json::parse(text).contains("refined"));
  EXPECT_EQ(Read(text), testing::Calculated(kept));

  // A result calculated refined beside inputs switched off since still needs version 1.1.
  Document mixed = testing::Calculated(RefinedForging());
  std::get<forging::Input>(mixed.input).part.refined.on = false;
  const std::string mixed_text = Write(mixed);
  EXPECT_EQ(Json::parse(mixed_text)["version"], "1.1");
  EXPECT_EQ(Read(mixed_text), mixed);

  // Documents differ in the method's inputs only while it is on.
  Document a = testing::Calculated(RefinedForging());
  Document b = a;
  std::get<forging::Input>(b.input).part.refined.steps[5].refinement = "2";
  EXPECT_FALSE(a == b);
}

TEST(RefinedDocument, RefusedValues) {
  const Json base = Json::parse(Write(testing::Calculated(RefinedForging())));
  const struct {
    const char* what;
    std::function<void(Json&)> edit;
    std::string reason;
  } cases[] = {
      {"refined not an object", [](Json& d) { d["refined"] = true; },
       "Значение «refined» должно быть объектом, а в документе логическое значение."},
      {"no on", [](Json& d) { d["refined"].erase("on"); }, "В документе нет ключа «refined.on»."},
      {"on as text", [](Json& d) { d["refined"]["on"] = "yes"; },
       "Значение «refined.on» должно быть логическим значением, а в документе строка."},
      {"unknown surface", [](Json& d) { d["refined"]["surface"] = "bore"; },
       "Значение «refined.surface» должно быть «shaft» или «hole»."},
      {"no steps", [](Json& d) { d["refined"].erase("steps"); },
       "В документе нет ключа «refined.steps»."},
      {"steps as array", [](Json& d) { d["refined"]["steps"] = Json::array(); },
       "Значение «refined.steps» должно быть объектом, а в документе массив."},
      {"step beyond the list",
       [](Json& d) { d["refined"]["steps"]["10"] = d["refined"]["steps"]["0"]; },
       "Ключ «10» в значении «refined.steps» должен быть номером пункта используемого списка "
       "переходов, от 0 до 9."},
      {"step with a leading zero",
       [](Json& d) { d["refined"]["steps"]["02"] = d["refined"]["steps"]["0"]; },
       "Ключ «02» в значении «refined.steps» должен быть номером пункта используемого списка "
       "переходов, от 0 до 9."},
      {"step not a number",
       [](Json& d) { d["refined"]["steps"]["x"] = d["refined"]["steps"]["0"]; },
       "Ключ «x» в значении «refined.steps» должен быть номером пункта используемого списка "
       "переходов, от 0 до 9."},
      {"step without K_y", [](Json& d) { d["refined"]["steps"]["2"].erase("refinement"); },
       "В документе нет ключа «refined.steps.2.refinement»."},
      {"ε as number", [](Json& d) { d["refined"]["steps"]["0"]["setup-error"] = 250; },
       "Значение «refined.steps.0.setup-error» должно быть строкой, а в документе число 250."},
      {"negative ε", [](Json& d) { d["refined"]["steps"]["0"]["setup-error"] = "-250"; },
       "Значение «refined.steps.0.setup-error» равно «-250»: отрицательные ε и K_y недопустимы."},
      {"negative K_y of a step not ticked",
       [](Json& d) { d["refined"]["steps"]["5"]["refinement"] = " -1,5E-3"; },
       "Значение «refined.steps.5.refinement» равно « -1,5E-3»: отрицательные ε и K_y "
       "недопустимы."},
      {"row of 13 cells", [](Json& d) { d["result"]["rows"][0].push_back(""); },
       "В значении «result.rows[0]» ячеек: 13, а в строке маршрута их 11, или 12 при уточнённом "
       "расчёте."},
      {"rows of two widths", [](Json& d) { d["result"]["rows"][3].erase(3); },
       "В значении «result.rows[3]» ячеек: 11, а в строке маршрута их 12."},
  };
  for (const auto& c : cases) {
    Json doc = base;
    c.edit(doc);
    EXPECT_EQ(RefusalOf(doc.dump(2)), c.reason) << c.what;
  }
  // A rolled bar has no hole: read and write refuse it alike.
  rolled::Input rolled = testing::RolledInput();
  rolled.part.refined = {true, route::Surface::kHole, {}};
  const std::string hole =
      "Значение «refined.surface» у проката может быть только «shaft»: у "
      "прутка нет отверстия.";
  try {
    Write(Document{rolled, std::nullopt});
    ADD_FAILURE() << "written";
  } catch (const DocumentError& e) {
    EXPECT_EQ(std::string(e.what()), hole);
  }
  Json shaft = Json::parse(Write(Document{[&] {
                                            rolled::Input in = rolled;
                                            in.part.refined.surface = route::Surface::kShaft;
                                            return in;
                                          }(),
                                          std::nullopt}));
  shaft["refined"]["surface"] = "hole";
  EXPECT_EQ(RefusalOf(shaft.dump()), hole);
}

// Minus zero is no negative number, and a text that is no number is the calculation's to stop
// on, as in the window.
// A document edited by hand may spell a key twice or keep keys in any order: a key holds the
// value written last, and the steps' keys are checked in their byte order, whatever the order of
// the text.
TEST(RefinedDocument, RepeatedKeysAndKeysInAnyOrder) {
  const Document doc = testing::Calculated(RefinedForging());
  const std::string text = Json::parse(Write(doc)).dump();
  // The text with `before` put right after its first `after`.
  const auto with = [&](std::string_view after, std::string_view before) {
    std::string edited = text;
    const std::size_t at = edited.find(after);
    EXPECT_NE(at, std::string::npos) << after;
    return edited.insert(at + after.size(), before);
  };
  const std::string steps = R"("steps":{)";
  const std::string bad_zero = R"("0":{"setup-error":"-1","refinement":"0"})";
  const std::string step_key_x = R"("x":{"setup-error":"1","refinement":"0"},)";
  const std::string step_key_10 = R"("10":{"setup-error":"1","refinement":"0"},)";
  const struct {
    const char* what;
    std::string text;
    std::string reason;  // empty: the document reads as the one written
  } cases[] = {
      {"a key written again later", with("{", R"("method":7,)"), ""},
      {"a key written again earlier", text.substr(0, text.size() - 1) + R"(,"method":7})",
       "Значение «method» равно 7, а допустимы целые числа от 0 до 2."},
      {"a container replaced by a number", with("{", R"("refined":[1,2],)"), ""},
      {"a step written again later", with(steps, bad_zero + ","), ""},
      {"a step written again earlier", with(R"("refinement":"0,06"})", "," + bad_zero),
       "Значение «refined.steps.0.setup-error» равно «-1»: отрицательные ε и K_y недопустимы."},
      {"the later key first in byte order", with(steps, step_key_x + step_key_10),
       "Ключ «10» в значении «refined.steps» должен быть номером пункта используемого списка "
       "переходов, от 0 до 9."},
      {"the earlier key first in byte order", with(steps, step_key_10 + step_key_x),
       "Ключ «10» в значении «refined.steps» должен быть номером пункта используемого списка "
       "переходов, от 0 до 9."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(c.text), c.reason) << c.what << "\n" << c.text;
    if (c.reason.empty()) {
      EXPECT_TRUE(Read(c.text) == doc) << c.what;
    }
  }
}

TEST(RefinedDocument, MinusZeroAndTextsThatAreNoNumberOpen) {
  Json doc = Json::parse(Write(Document{RefinedForging(), std::nullopt}));
  doc["refined"]["steps"]["0"] = {{"setup-error", "-0"}, {"refinement", "-0,0"}};
  doc["refined"]["steps"]["2"] = {{"setup-error", "-x"}, {"refinement", "-0.05"}};
  const Document read = Read(doc.dump());
  const auto& steps = std::get<forging::Input>(read.input).part.refined.steps;
  EXPECT_EQ(steps.at(0), (route::StepRefinement{"-0", "-0,0"}));
  EXPECT_EQ(steps.at(2), (route::StepRefinement{"-x", "-0.05"}));
  EXPECT_EQ(Compute(read.input).error, "'-x' is not a valid floating point value.");
}

// "on": false is the method off whatever the document holds beside it: calculated by the short
// method.
TEST(RefinedDocument, MethodOffInADocumentCalculatesTheShortWay) {
  Json doc = Json::parse(Write(Document{RefinedForging(), std::nullopt}));
  doc["refined"]["on"] = false;
  const Document read = Read(doc.dump());
  EXPECT_FALSE(std::get<forging::Input>(read.input).part.refined.on);
  const Document calculated = testing::Calculated(read.input);
  EXPECT_FALSE(calculated.result->refined);
  EXPECT_EQ(calculated.result, testing::Calculated(testing::ForgingInput()).result);
}

TEST(RefinedDocument, SeparatorReexpressesTheStepTexts) {
  const Document doc = testing::Calculated(RefinedForging());
  const Document dotted = WithSeparator(doc, '.');
  const auto& steps = std::get<forging::Input>(dotted.input).part.refined.steps;
  EXPECT_EQ(steps.at(0), (route::StepRefinement{"250", "0.06"}));
  EXPECT_EQ(steps.at(5), (route::StepRefinement{"7", "1.5"}));
  EXPECT_EQ(dotted.result->rows[2][route::kDeviation], "16.2");
  EXPECT_EQ(WithSeparator(dotted, ','), doc);
  // Recomputed under the point, the result is the re-expressed one.
  EXPECT_EQ(testing::Calculated(dotted.input).result, dotted.result);
}

TEST(RefinedDocument, BatchAnswersWithTwelveCells) {
  Json line = Json::parse(Write(Document{RefinedForging(), std::nullopt}));
  std::istringstream in(line.dump() + "\n");
  std::ostringstream out;
  RunBatch(in, out, 1);
  const Json answer = Json::parse(out.str());
  const ShownResult shown = testing::Calculated(RefinedForging()).result.value();
  ASSERT_EQ(answer["rows"].size(), shown.rows.size());
  for (std::size_t r = 0; r < shown.rows.size(); ++r) {
    std::vector<std::string> cells;
    for (int c : route::ShownColumns(true))
      cells.push_back(shown.rows[r][static_cast<std::size_t>(c)]);
    EXPECT_EQ(answer["rows"][r].get<std::vector<std::string>>(), cells) << r;
  }
}

}  // namespace
}  // namespace document
