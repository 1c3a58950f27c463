// A route of one's own as a document of kind "route": written, read back, refused, re-expressed
// under another separator and answered in a batch.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>

#include "document/batch.h"
#include "document/compute.h"
#include "document/document.h"
#include "document/findings.h"
#include "document/separator.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

using nlohmann::json;

TEST(OwnRouteDocument, HoldsTheRowsUnderTheirKeysAndReadsBackTheSame) {
  const Document doc = testing::Calculated(testing::OwnRouteInput());
  const std::string text = Write(doc);
  const json file = json::parse(text);
  EXPECT_EQ(file["version"], "1.4");
  EXPECT_EQ(file["kind"], "route");
  EXPECT_EQ(file["surface"], "shaft");
  EXPECT_EQ(file["allowance"], 0);
  EXPECT_EQ(file["size"], "52");
  EXPECT_EQ(file["blank"], (json{{"name", "Штамповка"},
                                 {"rz", "150"},
                                 {"h", "250"},
                                 {"deviation", ""},
                                 {"tolerance", "2200"},
                                 {"accepted", ""}}));
  EXPECT_EQ(
      file["blank-deviation"],
      json::parse(R"([{"name": "ρ_см", "value": "1000"}, {"name": "ρ_кор", "value": "500"}])"));
  ASSERT_EQ(file["steps"].size(), 3u);
  EXPECT_EQ(file["steps"][0], (json{{"name", "Точение черновое"},
                                    {"rz", "50"},
                                    {"h", "50"},
                                    {"tolerance", "IT12"},
                                    {"setup-error", "120"},
                                    {"deviation", ""},
                                    {"refinement", "0,06"},
                                    {"accepted", "53,5"}}));
  EXPECT_EQ(file["rounding"], "tolerance");
  EXPECT_EQ(file["separator"], ",");
  ASSERT_EQ(file["result"]["rows"].size(), 5u);
  EXPECT_EQ(file["result"]["rows"][1][3], "1118,03398874989");
  for (const json& row : file["result"]["rows"]) EXPECT_EQ(row.size(), 12u);
  // No key of the kinds' part.
  for (const char* key : {"length", "tolerance", "fixing", "refined"}) {
    EXPECT_FALSE(file.contains(key)) << key;
  }

  EXPECT_EQ(Read(text), doc);
  EXPECT_EQ(Write(Read(text)), text);
  EXPECT_EQ(Compute(Read(text)).Shown(), *doc.result);

  // A fixed rounding is a number; a route saved before it has a step opens.
  Document unfinished{testing::OwnRouteInput(), std::nullopt};
  auto& route = std::get<own_route::Input>(unfinished.input);
  route.rounding = 2;
  route.steps.clear();
  route.part.refined.surface = route::Surface::kHole;
  const std::string empty = Write(unfinished);
  EXPECT_EQ(json::parse(empty)["rounding"], 2);
  EXPECT_EQ(json::parse(empty)["steps"], json::array());
  EXPECT_EQ(Read(empty), unfinished);
}

std::string RefusalOf(const std::function<void(json&)>& edit) {
  json doc = json::parse(Write(testing::Calculated(testing::OwnRouteInput())));
  edit(doc);
  try {
    Read(doc.dump());
  } catch (const DocumentError& e) {
    return e.what();
  }
  return "";
}

TEST(OwnRouteDocument, RefusesWhatIsNoRouteNamingThePath) {
  const struct {
    const char* name;
    std::function<void(json&)> edit;
    std::string reason;
  } cases[] = {
      {"an unknown surface", [](json& d) { d["surface"] = "inner"; },
       "Значение «surface» должно быть «shaft» или «hole»."},
      {"no blank", [](json& d) { d.erase("blank"); }, "В документе нет ключа «blank»."},
      {"a blank's Rz as a number", [](json& d) { d["blank"]["rz"] = 150; },
       "Значение «blank.rz» должно быть строкой, а в документе число 150."},
      {"a component without its value", [](json& d) { d["blank-deviation"][1].erase("value"); },
       "В документе нет ключа «blank-deviation[1].value»."},
      {"steps that are no array", [](json& d) { d["steps"] = "3"; },
       "Значение «steps» должно быть массивом, а в документе строка."},
      {"a step that is no object", [](json& d) { d["steps"][2] = json::array(); },
       "Значение «steps[2]» должно быть объектом, а в документе массив."},
      {"a step without its ε", [](json& d) { d["steps"][0].erase("setup-error"); },
       "В документе нет ключа «steps[0].setup-error»."},
      {"more steps than a route has",
       [](json& d) {
         while (d["steps"].size() <= route::kMaxSteps) d["steps"].push_back(d["steps"][0]);
       },
       "В значении «steps» переходов: 101, а в маршруте их не больше 100."},
      {"an unknown rounding", [](json& d) { d["rounding"] = "nearest"; },
       "Значение «rounding» должно быть «tolerance» или целым числом знаков после запятой от 0 "
       "до 6."},
      {"a rounding of 7 decimals", [](json& d) { d["rounding"] = 7; },
       "Значение «rounding» должно быть «tolerance» или целым числом знаков после запятой от 0 "
       "до 6."},
      {"a rounding of 1.5", [](json& d) { d["rounding"] = 1.5; },
       "Значение «rounding» должно быть «tolerance» или целым числом знаков после запятой от 0 "
       "до 6."},
      {"a result of the short method's width",
       [](json& d) {
         for (json& row : d["result"]["rows"]) row.erase(4);
       },
       "В значении «result.rows[0]» ячеек: 11, а в строке маршрута их 12."},
      {"a result without a step",
       [](json& d) {
         json& rows = d["result"]["rows"];
         rows.erase(rows.begin() + 2, rows.end());
       },
       "В значении «result.rows» строк: 2, а у маршрута этого вида их от 3 до 102."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(c.edit), c.reason) << c.name;
  }
}

// The die forging's route of one's own with sizes taken: one below its calculated size on a
// shaft (above it in a hole) leaves the next step less than its minimum allowance, said of the
// row taken; one taken toward the part leaves its own step less, said with that cause; one on
// the side of less material whose next step keeps its minimum, the size after it taken so too,
// is none.
TEST(OwnRouteDocument, FindingsTellASizeTakenOnTheSideOfLessMaterial) {
  const auto route = [](route::Surface surface, std::string blank, std::string first,
                        std::string second = "") {
    own_route::Input in;
    in.part.size = "100,5";
    in.part.format.decimal_separator = ',';
    in.part.refined.surface = surface;
    in.rounding = 1;
    in.blank = {"Поковка", "160", "200", "270", {}, "2200", std::move(blank)};
    in.steps = {{"Точ/фрез черн.", "100", "100", "870", "250", "", "0,06", std::move(first)},
                {"Точ/фрез  чис.", "25", "25", "220", "16", "", "0,05", std::move(second)},
                {"Шлиф. тонк.", "2,5", "5", "100", "", "", "", ""}};
    const Document doc = testing::Calculated(in);
    return RouteFindings(doc.input, *doc.result);
  };
  const std::vector<Finding> shaft = route(route::Surface::kShaft, "102,5", "", "100,70");
  ASSERT_EQ(shaft.size(), 2u);
  EXPECT_EQ(shaft[0], (Finding{FindingKind::kAllowanceBelowMinimum, 1,
                               "«Поковка»: принятый размер 102,5 мм задан технологом и меньше "
                               "расчётного 102,528473334812 мм: у перехода «Точ/фрез черн.» "
                               "припуск меньше минимального 2z(min) = 1455,93477971896 мкм."}));
  EXPECT_EQ(shaft[1], (Finding{FindingKind::kAllowanceBelowMinimum, 3,
                               "«Точ/фрез чис.»: принятый 2z(min) = 400 мкм меньше расчётного "
                               "2z(min) = 445,538555093459 мкм: принятый размер этого перехода "
                               "задан технологом с запасом металла, который уменьшает его "
                               "припуск."}));
  // Taken toward more material: the blank's 103 is no finding, nor a hole's 98,4 under 98,47.
  for (const Finding& f : route(route::Surface::kShaft, "103", "")) EXPECT_NE(f.row, 1);
  for (const Finding& f : route(route::Surface::kHole, "98,4", "")) EXPECT_NE(f.row, 1);
  // The blank 0,03 below its calculated size, the first step 0,07 below its own: the first step
  // keeps 1500 µm of its 1455,9, the second has 300 of its 445,5 (a hole: the same, above).
  for (const auto& [surface, blank, first] : {std::tuple{route::Surface::kShaft, "102,5", "101"},
                                              {route::Surface::kHole, "98,5", "100"}}) {
    const std::vector<Finding> both = route(surface, blank, first);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].row, 2);
    EXPECT_TRUE(both[0].text.starts_with("«Точ/фрез черн.»: принятый размер " + std::string(first) +
                                         " мм задан технологом"))
        << both[0].text;
  }
  // The blank taken as its calculated size is not below it (a hole's not above it): the first
  // step, taken toward more material, is short of its minimum by its own size.
  for (const auto& [surface, blank, first] :
       {std::tuple{route::Surface::kShaft, "102,528473334812", "101,2"},
        {route::Surface::kHole, "98,4715266651875", "99,8"}}) {
    const std::vector<Finding> equal = route(surface, blank, first);
    ASSERT_EQ(equal.size(), 1u);
    EXPECT_EQ(equal[0].row, 2);
    EXPECT_TRUE(
        equal[0].text.ends_with("задан технологом с запасом металла, который уменьшает его "
                                "припуск."))
        << equal[0].text;
  }
  const std::vector<Finding> hole = route(route::Surface::kHole, "98,5", "");
  ASSERT_FALSE(hole.empty());
  EXPECT_EQ(hole[0].row, 1);
  EXPECT_TRUE(
      hole[0].text.starts_with("«Поковка»: принятый размер 98,5 мм задан технологом и "
                               "больше расчётного 98,4715266651875 мм"))
      << hole[0].text;
}

// Every number text of the route takes the new separator; a name, a grade and an empty text stay.
TEST(OwnRouteDocument, TakesAnotherSeparator) {
  const Document doc = testing::Calculated(testing::OwnRouteInput());
  const Document point = WithSeparator(doc, '.');
  const auto& route = std::get<own_route::Input>(point.input);
  EXPECT_EQ(route.part.format.decimal_separator, '.');
  EXPECT_EQ(route.steps[0].refinement, "0.06");
  EXPECT_EQ(route.steps[0].accepted, "53.5");
  EXPECT_EQ(route.steps[0].tolerance, "IT12");
  EXPECT_EQ(route.steps[1].deviation, "12.5");
  EXPECT_EQ(route.steps[0].name, "Точение черновое");
  EXPECT_EQ(route.blank.deviation, "");
  EXPECT_EQ(point.result->rows[1][route::kDeviation], "1118.03398874989");
  EXPECT_EQ(Compute(point).Shown(), *point.result);
}

// A batch answers a route line as every kind's: its rows of 12 cells, its totals and findings;
// an input the route refuses is the error the window shows.
TEST(OwnRouteDocument, ABatchAnswersWithRowsAndFindings) {
  own_route::Input refused = testing::OwnRouteInput();
  refused.steps[1].h = "-20";
  const std::string lines = json::parse(Write({testing::OwnRouteInput(), {}})).dump() + "\n" +
                            json::parse(Write({refused, {}})).dump() + "\n";
  std::istringstream in(lines);
  std::ostringstream out;
  RunBatch(in, out, 2);
  std::istringstream answers(out.str());
  std::string line;
  ASSERT_TRUE(std::getline(answers, line));
  const json done = json::parse(line);
  const ShownResult shown = Compute(testing::OwnRouteInput()).Shown();
  ASSERT_EQ(done["rows"].size(), shown.rows.size());
  for (std::size_t r = 0; r < shown.rows.size(); ++r) {
    EXPECT_EQ(done["rows"][r], json(testing::ShownCells(shown, r))) << r;
  }
  EXPECT_EQ(done["totals"],
            (json{{"max", shown.totals.max_allowance}, {"min", shown.totals.min_allowance}}));
  EXPECT_TRUE(done["findings"].is_array());
  ASSERT_TRUE(std::getline(answers, line));
  EXPECT_EQ(json::parse(line)["error"],
            "Переход 2, поле «h, мкм»: отрицательное значение «-20» недопустимо.");
}

}  // namespace
}  // namespace document
