// Documents through Write and Read: what the file holds, read by nlohmann-json on its own, and
// what comes back, for each kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document/compute.h"
#include "document/document.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

using nlohmann::json;
using testing::Calculated;

struct KindCase {
  const char* name;
  KindInput input;
  // The kind's keys as the file must hold them.
  const char* kind_keys;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

std::vector<KindCase> Kinds() {
  return {
      {"rolled", testing::RolledInput(),
       R"({"kind": "rolled", "rolling": "cross-helical", "accuracy": 1, "diameter-range": 4,
           "steps": [1, 3, 8, 12], "length": "240", "size": "62,5", "tolerance": "19",
           "allowance": 0, "fixing": 1, "separator": ","})"},
      {"forging", testing::ForgingInput(),
       R"({"kind": "forging", "forging": "die", "method": 2, "size-class": 3, "mass-class": 1,
           "steps": [0, 2, 9], "length": "150", "size": "100", "tolerance": "22",
           "allowance": 1, "fixing": 0, "separator": ","})"},
      {"casting", testing::CastingInput(),
       R"({"kind": "casting", "material": "2", "method": 0, "class": 1, "casting-range": 1,
           "steps": [0, 2, 5, 9], "length": "320", "size": "85,4", "tolerance": "35",
           "allowance": 0, "fixing": 1, "separator": ","})"},
  };
}

class KindRoundTrip : public ::testing::TestWithParam<KindCase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, KindRoundTrip, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(KindRoundTrip, FileHoldsTheChoicesTextsAndCellsUnderTheirKeys) {
  const Document doc = Calculated(GetParam().input);
  const std::string text = Write(doc);
  ASSERT_EQ(text.back(), '\n');
  const json file = json::parse(text);

  EXPECT_EQ(file["format"], "varelon");
  EXPECT_EQ(file["version"], "1.0");
  const json kind_keys = json::parse(GetParam().kind_keys);
  for (const auto& [key, value] : kind_keys.items()) {
    EXPECT_EQ(file[key], value) << key;
  }
  const json& result = file["result"];
  ASSERT_EQ(result["rows"].size(), doc.result->rows.size());
  for (std::size_t r = 0; r < doc.result->rows.size(); ++r) {
    EXPECT_EQ(result["rows"][r], json(testing::ShownCells(*doc.result, r))) << r;
  }
  EXPECT_EQ(result["totals"]["max"], doc.result->totals.max_allowance);
  EXPECT_EQ(result["totals"]["min"], doc.result->totals.min_allowance);
  EXPECT_EQ(result["not-made"], false);
}

TEST_P(KindRoundTrip, ReadBackIsTheSameDocumentAndComputesTheSavedCells) {
  const Document doc = Calculated(GetParam().input);
  const Document back = Read(Write(doc));
  EXPECT_TRUE(back == doc);
  ASSERT_TRUE(back.result);
  EXPECT_EQ(back.result->rows, doc.result->rows);
  EXPECT_EQ(back.result->totals, doc.result->totals);

  const Outcome again = Compute(back);
  ASSERT_TRUE(again.Completed()) << *again.error;
  EXPECT_EQ(again.Shown(), *back.result);
}

TEST_P(KindRoundTrip, DocumentWithoutResultHasNoResultKey) {
  const Document doc{GetParam().input, std::nullopt};
  const std::string text = Write(doc);
  EXPECT_FALSE(json::parse(text).contains("result"));
  const Document back = Read(text);
  EXPECT_FALSE(back.result);
  EXPECT_TRUE(back == doc);
}

// The spot checks of the stored fields that operator== itself relies on.
TEST(RoundTrip, ReadBackFieldsOfAForging) {
  const Document back = Read(Write(Calculated(testing::ForgingInput())));
  const auto& in = std::get<forging::Input>(back.input);
  EXPECT_EQ(in.forging, forging::Forging::kDie);
  EXPECT_EQ(in.method, 2);
  EXPECT_EQ(in.size_class, 3);
  EXPECT_EQ(in.mass_class, 1);
  EXPECT_EQ(in.die_steps, testing::Ticks(forging::kDieSteps.size(), {0, 2, 9}));
  EXPECT_EQ(in.part.tolerance, "22");
  EXPECT_EQ(in.part.allowance_kind, 1);
  EXPECT_EQ(in.part.format.decimal_separator, ',');
  EXPECT_EQ(back.result->rows[1][0], "Поковка");
}

TEST(RoundTrip, EditTextsAreKeptExactlyAsTyped) {
  rolled::Input in = testing::RolledInput();
  in.part.length = "длина \"L\" \\ 1\t2\n3 \x01 €";
  in.part.size = "";
  in.part.tolerance = " 1E5 ";
  const std::string text = Write(Document{in, std::nullopt});
  const json file = json::parse(text);
  EXPECT_EQ(file["length"], in.part.length);
  EXPECT_EQ(file["size"], "");
  EXPECT_EQ(file["tolerance"], " 1E5 ");
  const Document doc = Read(text);
  const auto& back = std::get<rolled::Input>(doc.input);
  EXPECT_EQ(back.part.length, in.part.length);
  EXPECT_EQ(back.part.size, "");
  EXPECT_EQ(back.part.tolerance, " 1E5 ");
}

// The file holds only what the chosen kind's calculation reads.
TEST(RoundTrip, ControlsOfTheOtherKindAndListsNotInUseAreLeftOut) {
  rolled::Input rolled_in = testing::RolledInput();
  rolled_in.sectional_accuracy = 2;
  rolled_in.sectional_diameter = 3;
  const Document rolled_doc = Read(Write({rolled_in, {}}));
  const auto& rolled_back = std::get<rolled::Input>(rolled_doc.input);
  EXPECT_EQ(rolled_back.sectional_accuracy, 0);
  EXPECT_EQ(rolled_back.sectional_diameter, 0);
  EXPECT_EQ(rolled_back.cross_helical_diameter, 4);

  casting::Input casting_in = testing::CastingInput();
  casting_in.steps[0] = testing::Ticks(casting::kSandClassISteps.size(), {4});
  const Document casting_doc = Read(Write({casting_in, {}}));
  const auto& casting_back = std::get<casting::Input>(casting_doc.input);
  EXPECT_EQ(casting_back.steps[0], std::vector<bool>());
  EXPECT_EQ(casting_back.steps[1], casting_in.steps[1]);
}

TEST(RoundTrip, CombosTypedOverAreKeptAsMinusOne) {
  forging::Input in = testing::ForgingInput();
  in.size_class = -1;
  in.mass_class = -1;
  const Document doc = Read(Write({in, {}}));
  const auto& back = std::get<forging::Input>(doc.input);
  EXPECT_EQ(back.size_class, -1);
  EXPECT_EQ(back.mass_class, -1);
}

TEST(RoundTrip, NotMadeCastingKeepsItsFlagAndTable) {
  casting::Input in = testing::CastingInput();
  in.material = casting::Material::kNonFerrous;
  in.casting_range = 4;
  const Document doc = Calculated(in);
  ASSERT_TRUE(doc.result->not_made);
  const std::string text = Write(doc);
  EXPECT_EQ(json::parse(text)["result"]["not-made"], true);
  const Document back = Read(text);
  EXPECT_TRUE(back.result->not_made);
  EXPECT_EQ(back.result->rows[1][1], "0");
  EXPECT_EQ(Compute(back).Shown(), *back.result);
}

// An edit may hold a number written with a million digits; it is read, calculated and saved,
// and the route is the one of the short number but for the two cells that show the text.
TEST(RoundTrip, MegabyteEditTextIsAccepted) {
  rolled::Input in = testing::RolledInput();
  in.part.size = std::string(1'000'000, '0') + "030";
  const Document back = Read(Write(Calculated(in)));
  EXPECT_EQ(std::get<rolled::Input>(back.input).part.size, in.part.size);

  rolled::Input short_in = in;
  short_in.part.size = "30";
  std::vector<route::RouteTable::Row> expected = Calculated(short_in).result->rows;
  expected.back()[route::kCalculatedSize] = in.part.size;
  expected.back()[route::kAcceptedSize] = in.part.size;
  EXPECT_EQ(back.result->rows, expected);
}

// The largest document of the route kinds: the longest step list with every step ticked, each
// with its setup error and refinement coefficient, and its result. It opens as it was written.
TEST(RoundTrip, TheLongestRouteOpensAgain) {
  std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  casting::Input in = testing::SandClassIII(all, "85,4", "35");
  ASSERT_EQ(all.size(), casting::kSandClassIIISteps.size());
  in.part.refined.on = true;
  for (const int step : all) in.part.refined.steps[step] = {"12,5", "0,05"};
  const Document doc = Calculated(in);
  ASSERT_EQ(doc.result->rows.size(), all.size() + 2);
  const std::string text = Write(doc);
  EXPECT_EQ(Read(text), doc);
  EXPECT_EQ(Write(Read(text)), text);
}

// Write refuses what Read would refuse, with Read's reason: a saved file always opens.
TEST(RoundTrip, WriteRefusesWhatReadRefuses) {
  const auto refusal = [](const KindInput& input) -> std::string {
    try {
      Write(Document{input, std::nullopt});
      return "";
    } catch (const DocumentError& e) {
      return e.what();
    }
  };
  rolled::Input accuracy = testing::RolledInput();
  accuracy.cross_helical_accuracy = 2;
  EXPECT_EQ(refusal(accuracy), "Значение «accuracy» равно 2, а допустимы целые числа от 0 до 1.");

  rolled::Input radio = testing::RolledInput();
  radio.part.fixing_method = -1;
  EXPECT_EQ(refusal(radio), "Значение «fixing» равно -1, а допустимы целые числа от 0 до 2.");

  rolled::Input ticks = testing::RolledInput();
  ticks.steps.resize(20);
  ticks.steps[15] = true;
  EXPECT_EQ(refusal(ticks),
            "Значение «steps» называет пункт 15, а в используемом списке переходов пункты от 0 "
            "до 12.");

  rolled::Input latin1 = testing::RolledInput();
  latin1.part.size = "30\xB0";
  EXPECT_EQ(refusal(latin1), "Значение «size» не в кодировке UTF-8.");

  rolled::Input separator = testing::RolledInput();
  separator.part.format.decimal_separator = ' ';
  EXPECT_NE(refusal(separator).find("«separator» должно быть одним символом ASCII"),
            std::string::npos);

  forging::Input kind = testing::ForgingInput();
  kind.forging = static_cast<forging::Forging>(2);
  EXPECT_EQ(refusal(kind), "Значение «forging» должно быть «free» или «die».");

  rolled::Input huge = testing::RolledInput();
  huge.part.length = std::string(kMaxTextBytes + 1, '1');
  EXPECT_EQ(refusal(huge), "Значение «length» длиннее 2 МиБ, а это предел для текста.");
}

}  // namespace
}  // namespace document
