#include "part/part_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "part/part_batch.h"
#include "part/tests/part_testing.h"

namespace part {
namespace {

using nlohmann::json;

// Parts of every blank, a bar's, a die forging's with and without a mass from its drawing, a
// casting's, written, read back equal, and written again to the same bytes.
TEST(PartDocumentTest, EveryBlankMakesARoundTrip) {
  std::vector<Part> parts = {testing::BarPart(), testing::ForgingPart()};
  parts.push_back(testing::ForgingPart());
  parts.back().blank.mass = "1,25";
  parts.push_back(testing::BarPart());
  parts.back().blank.kind = BlankKind::kCasting;
  parts.back().blank.mass = "3,5";
  parts.back().fields.name = "Корпус \"А\"\n2";  // a quote and a line break in a text
  parts.back().format.decimal_separator = '.';
  for (const Part& p : parts) {
    const std::string text = WritePart(p);
    const Part read = ReadPart(text);
    EXPECT_TRUE(read == p) << text;
    EXPECT_EQ(WritePart(read), text);
    EXPECT_TRUE(IsPartDocument(text));
  }
}

// nlohmann-json reads the file as the format note has it: the part's keys, the blank, each
// surface's whole document with its own kind and result.
TEST(PartDocumentTest, HoldsEachSurfacesWholeDocumentAsAnIndependentReaderSeesIt) {
  const Part p = testing::ForgingPart();
  const json root = json::parse(WritePart(p));
  EXPECT_EQ(root["format"], "varelon");
  EXPECT_EQ(root["version"], "1.3");
  EXPECT_EQ(root["kind"], "part");
  EXPECT_EQ(root["name"], "Вал");
  EXPECT_EQ(root["mass"], "0,5");
  EXPECT_EQ(root["separator"], ",");
  EXPECT_EQ(root["blank"]["kind"], "gost7505");
  EXPECT_EQ(root["blank"]["document"]["kind"], "gost7505");
  EXPECT_EQ(root["blank"]["document"]["dimensions"][1]["name"], "Ø20 отв.");
  ASSERT_EQ(root["surfaces"].size(), 2u);
  EXPECT_EQ(root["surfaces"][0]["designation"], "Ø60h8");
  EXPECT_EQ(root["surfaces"][0]["link"], "Ø60");
  const json& shaft = root["surfaces"][0]["document"];
  EXPECT_EQ(shaft["kind"], "forging");
  EXPECT_EQ(shaft["size"], "60");
  EXPECT_EQ(shaft["result"]["rows"][1][5], "61,82");
  EXPECT_EQ(shaft, json::parse(document::Write(p.surfaces[0].document)));
  EXPECT_EQ(root["surfaces"][1]["document"]["refined"]["surface"], "hole");
}

struct RefusalCase {
  const char* name;
  void (*change)(json&);
  const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PartDocumentRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PartDocumentRefusalTest, SaysWhatAndWhereInOneSentence) {
  json root = json::parse(WritePart(testing::ForgingPart()));
  GetParam().change(root);
  try {
    ReadPart(root.dump());
    FAIL() << "not refused";
  } catch (const document::DocumentError& e) {
    EXPECT_EQ(e.what(), std::string(GetParam().reason));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PartDocumentRefusalTest,
    ::testing::Values(
        RefusalCase{"NoMass", [](json& r) { r.erase("mass"); }, "В документе нет ключа «mass»."},
        RefusalCase{"BlankWordUnknown", [](json& r) { r["blank"]["kind"] = "pipe"; },
                    "Значение «blank.kind» должно быть «bar», «gost7505», «casting» или «other»."},
        RefusalCase{"BarWithoutLength",
                    [](json& r) {
                      r["blank"] = {{"kind", "bar"}, {"diameter", "55"}};
                    },
                    "В документе нет ключа «blank.length»."},
        RefusalCase{"NoSurfaces", [](json& r) { r["surfaces"] = json::array(); },
                    "В детали нет ни одной поверхности: нужна хотя бы одна."},
        RefusalCase{"SurfaceNotAnObject", [](json& r) { r["surfaces"][1] = 5; },
                    "Значение «surfaces[1]» должно быть объектом, а в документе число 5."},
        RefusalCase{"SurfaceDocumentLacksAKey",
                    [](json& r) { r["surfaces"][1]["document"].erase("tolerance"); },
                    "Поверхность «Ø20H7 отв.» (surfaces[1].document): В документе нет ключа "
                    "«tolerance»."},
        // The part's and the forging's version, as the calculations' documents say it.
        RefusalCase{"PartOfANewerMajorVersion", [](json& r) { r["version"] = "2.0"; },
                    "Документ в формате версии 2.0 новее этой программы, которая читает версии "
                    "1.x."},
        RefusalCase{"PartOfMajorVersionZero", [](json& r) { r["version"] = "0.9"; },
                    "Формат версии 0.9 этой программе неизвестен: она читает версии 1.x."},
        RefusalCase{"PartVersionWithoutANumber", [](json& r) { r["version"] = "1.x"; },
                    "Значение «version» должно быть строкой вида «1.0»: основная и дополнительная "
                    "версии через точку."},
        RefusalCase{"PartVersionAsANumber", [](json& r) { r["version"] = 1.3; },
                    "Значение «version» должно быть строкой вида «1.0»: основная и дополнительная "
                    "версии через точку."},
        RefusalCase{"ForgingOfANewerMajorVersion",
                    [](json& r) { r["blank"]["document"]["version"] = "2.0"; },
                    "Заготовка «Штамповка по ГОСТ 7505-89» (blank.document): Документ в формате "
                    "версии 2.0 новее этой программы, которая читает версии 1.x."},
        RefusalCase{"ForgingVersionWithoutANumber",
                    [](json& r) { r["blank"]["document"]["version"] = "1."; },
                    "Заготовка «Штамповка по ГОСТ 7505-89» (blank.document): Значение «version» "
                    "должно быть строкой вида «1.0»: основная и дополнительная версии через "
                    "точку."},
        RefusalCase{"SurfaceDocumentOfAnotherMajorVersion",
                    [](json& r) { r["surfaces"][0]["document"]["version"] = "2.0"; },
                    "Поверхность «Ø60h8» (surfaces[0].document): Документ в формате версии 2.0 "
                    "новее этой программы, которая читает версии 1.x."},
        RefusalCase{"ForgingDocumentWrong", [](json& r) { r["blank"]["document"]["class"] = 9; },
                    "Заготовка «Штамповка по ГОСТ 7505-89» (blank.document): Значение «class» "
                    "равно 9, а допустимы целые числа от 1 до 5."},
        RefusalCase{"LinkToANameTheForgingLacks",
                    [](json& r) { r["surfaces"][0]["link"] = "Ø70\n"; },
                    "Поверхность «Ø60h8» (surfaces[0].link): в поковке нет размера «Ø70\\n»."},
        RefusalCase{"LinkWithoutForging",
                    [](json& r) {
                      r["blank"] = {{"kind", "other"}, {"mass", "1"}};
                    },
                    "Поверхность «Ø60h8» (surfaces[0].link): размер поковки задают только у "
                    "заготовки «Штамповка по ГОСТ 7505-89»."},
        RefusalCase{"BadSeparator", [](json& r) { r["separator"] = "1"; },
                    "Значение «separator» должно быть одним символом ASCII, кроме цифр, знаков + "
                    "и -, букв E и e, пробела и управляющих символов."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PartDocumentTest, TheWriterRefusesWhatTheReaderWould) {
  Part p = testing::ForgingPart();
  p.surfaces[1].link = "нет такого";
  EXPECT_THROW(WritePart(p), document::DocumentError);
  p = testing::BarPart();
  p.surfaces.clear();
  EXPECT_THROW(WritePart(p), document::DocumentError);
  p = testing::BarPart();
  p.surfaces[0].document.input = [] {
    rolled::Input in = testing::Shaft();
    in.sectional_diameter = 40;  // no such range
    return in;
  }();
  try {
    WritePart(p);
    FAIL() << "written";
  } catch (const document::DocumentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Поверхность «Ø50h7» (surfaces[0].document): ", 0), 0u)
        << e.what();
  }
}

// The most a part holds: kMaxSurfaces surfaces, each a route of one's own of route::kMaxSteps
// steps with every text typed, and a die forging of gost7505::kMaxDimensions dimensions, all
// calculated. Far more JSON values than one calculation's document takes.
Part LargestPart() {
  own_route::Input route;
  route.part = testing::CommaPart("", "100", "");
  route.part.refined.on = true;
  route.blank = {"Поковка", "160", "200", "270", {}, "2200", ""};
  for (std::size_t s = 0; s < route::kMaxSteps; ++s) {
    const bool last = s + 1 == route::kMaxSteps;
    route.steps.push_back({"Переход " + std::to_string(s + 1), "10", "10", last ? "25" : "100",
                           "10", "", "0,05", ""});
  }
  const document::Document surface = testing::Calculated(route);
  gost7505::Input forging = testing::Forging().input;
  forging.dimensions.clear();
  for (std::size_t d = 0; d < gost7505::kMaxDimensions; ++d) {
    forging.dimensions.push_back(
        {"Ø" + std::to_string(d + 1), gost7505::Kind::kOuter, "60", {"6,3", "6,3"}, "0,5"});
  }
  Part part = testing::BasePart();
  part.blank.kind = BlankKind::kDieForging;
  part.blank.forging = {forging, gost7505::ResultLines(forging, gost7505::Calculate(forging))};
  part.blank.mass = "1,5";
  for (std::size_t s = 0; s < kMaxSurfaces; ++s) {
    part.surfaces.push_back({"Ø100h7 № " + std::to_string(s + 1), surface, "Ø1"});
  }
  return part;
}

std::size_t JsonValues(const json& value) {
  std::size_t count = 1;
  if (value.is_structured()) {
    for (const json& child : value) count += JsonValues(child);
  }
  return count;
}

TEST(PartDocumentTest, TheLargestPartWrittenOpensAgainAndOneSurfaceMoreIsRefused) {
  Part p = LargestPart();
  ASSERT_TRUE(p.surfaces[0].document.result.has_value());
  ASSERT_EQ(p.surfaces[0].document.result->rows.size(), route::kMaxSteps + 2);
  const std::string text = WritePart(p);
  // An independent reader counts what the document holds: more than one calculation's document
  // takes, each document inside within the count its writer's bound is reckoned by.
  const json root = json::parse(text);
  EXPECT_GT(JsonValues(root), document::kMaxJsonValues);
  EXPECT_LE(JsonValues(root["surfaces"][0]["document"]), document::kMostRouteValues);
  EXPECT_LE(JsonValues(root["blank"]["document"]), document::kMostGostValues);
  const Part read = ReadPart(text);
  EXPECT_TRUE(read == p);
  EXPECT_EQ(read.surfaces.size(), kMaxSurfaces);
  // A batch answers it as a part, each surface calculated.
  std::string answer;
  AppendAnswer(0, root.dump(), answer);
  const json answered = json::parse(answer);
  EXPECT_FALSE(answered.contains("refused")) << answered.value("refused", "");
  EXPECT_EQ(answered["surfaces"].size(), kMaxSurfaces);

  const auto refused = [](const auto& action) {
    try {
      action();
    } catch (const document::DocumentError& e) {
      return std::string(e.what());
    }
    return std::string("not refused");
  };
  json more = root;
  more["surfaces"].push_back(more["surfaces"][0]);
  EXPECT_EQ(refused([&] { ReadPart(more.dump()); }),
            "В значении «surfaces» поверхностей: 101, а в детали их не больше 100.");
  p.surfaces.push_back(p.surfaces[0]);
  EXPECT_EQ(refused([&] { WritePart(p); }),
            "В значении «surfaces» поверхностей: 101, а в детали их не больше 100.");
}

// A route of one's own's components of ρ₀ are bounded by its document's count alone: surfaces
// of many components may make a part of more values than the reader takes, which its writer
// refuses rather than write a file that would not open.
TEST(PartDocumentTest, TheWriterRefusesAPartOfMoreValuesThanTheReaderTakes) {
  own_route::Input route = testing::RouteHole();
  route.blank.deviation.clear();
  for (int c = 0; c < 21000; ++c) route.blank.components.push_back({"ρ", "1"});
  const document::Document surface = testing::Calculated(route);
  ASSERT_NO_THROW(document::Write(surface));
  Part p = testing::BarPart();
  p.surfaces.assign(5, {"Ø20H7 отв.", surface, ""});
  try {
    WritePart(p);
    FAIL() << "written";
  } catch (const document::DocumentError& e) {
    EXPECT_STREQ(e.what(), "В документе больше 262144 значений JSON.");
  }
  p.surfaces.resize(4);
  EXPECT_TRUE(ReadPart(WritePart(p)) == p);
}

TEST(PartDocumentTest, OtherKindsAreNoPartDocuments) {
  EXPECT_FALSE(IsPartDocument(document::Write(testing::BarPart().surfaces[0].document)));
  EXPECT_FALSE(IsPartDocument(document::WriteGost(testing::Forging())));
  EXPECT_FALSE(IsPartDocument("{"));
}

}  // namespace
}  // namespace part
