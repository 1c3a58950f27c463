// A die forging by GOST 7505-89 as a document: what the file holds, read by nlohmann-json on its
// own, what comes back, and what is refused.
#include "document/gost_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document/document.h"

namespace document {
namespace {

using nlohmann::json;

GostDocument Calculated(bool envelope) {
  GostDocument doc;
  gost7505::Input& in = doc.input;
  in.mass = "0,62";
  in.kr = "1";
  in.steel_group = 1;
  in.complexity = 2;
  if (envelope) in.envelope = gost7505::Envelope{gost7505::Figure::kBox, {"70", "70", "40"}};
  in.accuracy_class = 2;
  in.round = true;
  in.format.decimal_separator = ',';
  in.dimensions = {{"Ø60", gost7505::Kind::kOuter, "60", {"6,3", "6,3"}, ""},
                   {"Ø20 \"отв\"", gost7505::Kind::kInner, "20", {"6,3", "—"}, "0,15"},
                   {"h", gost7505::Kind::kThickness, "31", {"6,3", "0,8"}, ""}};
  doc.result = gost7505::ResultLines(in, gost7505::Calculate(in));
  return doc;
}

TEST(GostDocument, RoundTripThroughTheFile) {
  for (const bool envelope : {false, true}) {
    const GostDocument doc = Calculated(envelope);
    const std::string text = WriteGost(doc);
    const json file = json::parse(text);
    EXPECT_EQ(file["format"], "varelon");
    EXPECT_EQ(file["version"], "1.2");
    EXPECT_EQ(file["kind"], "gost7505");
    EXPECT_EQ(file["mass"], "0,62");
    EXPECT_EQ(file["kr"], "1");
    EXPECT_EQ(file["steel-group"], 2);
    EXPECT_EQ(file["class"], 3);
    EXPECT_EQ(file["round"], true);
    EXPECT_EQ(file["separator"], ",");
    if (envelope) {
      EXPECT_FALSE(file.contains("complexity"));
      EXPECT_EQ(file["envelope"], json::parse(R"({"figure": "box", "sizes": ["70", "70", "40"]})"));
    } else {
      EXPECT_EQ(file["complexity"], 3);
      EXPECT_FALSE(file.contains("envelope"));
    }
    EXPECT_EQ(file["dimensions"][1], json::parse(R"({"name": "Ø20 \"отв\"", "kind": "inner",
        "size": "20", "ra": ["6,3", "—"], "extra": "0,15"})"));
    ASSERT_EQ(file["result"]["rows"].size(), doc.result->size());
    for (std::size_t r = 0; r < doc.result->size(); ++r) {
      EXPECT_EQ(file["result"]["rows"][r].get<std::vector<std::string>>(), (*doc.result)[r]);
    }
    EXPECT_TRUE(IsGostDocument(text));
    const GostDocument back = ReadGost(text);
    EXPECT_TRUE(back == doc);
    EXPECT_EQ(WriteGost(back), text);
  }
}

TEST(GostDocument, TheOtherKindsAreNoneOfIt) {
  EXPECT_FALSE(IsGostDocument(R"({"format": "varelon", "version": "1.0", "kind": "rolled"})"));
  EXPECT_FALSE(IsGostDocument("{"));
  EXPECT_FALSE(IsGostDocument(R"(["gost7505"])"));
  // The reader of the route kinds refuses it by its kind.
  EXPECT_THROW(Read(WriteGost(Calculated(false))), DocumentError);
}

TEST(GostDocument, RefusedWithOneSentence) {
  const json good = json::parse(WriteGost(Calculated(false)));
  struct Case {
    const char* pointer;  // the value replaced, or removed when `value` is null
    const char* value;
    const char* reason;
  };
  const Case cases[] = {
      {"/mass", nullptr, "В документе нет ключа «mass»."},
      {"/kr", "1.5", "Значение «kr» должно быть строкой, а в документе число 1.5."},
      {"/steel-group", "4", "Значение «steel-group» равно 4, а допустимы целые числа от 1 до 3."},
      {"/complexity", nullptr, "В документе нет ключа «complexity»."},
      {"/class", "0", "Значение «class» равно 0, а допустимы целые числа от 1 до 5."},
      {"/round", "1", "Значение «round» должно быть логическим значением, а в документе число 1."},
      {"/dimensions/0/kind", R"("diameter")",
       "Значение «dimensions[0].kind» должно быть «outer», «inner» или «thickness»."},
      {"/dimensions/1/ra", R"(["6,3"])",
       "В значении «dimensions[1].ra» ячеек: 1, а в строке маршрута их 2."},
      {"/separator", R"("5")",
       "Значение «separator» должно быть одним символом ASCII, кроме цифр, знаков + и -, букв E "
       "и e, пробела и управляющих символов."},
      // A name is one line: its TSV row and every message show it whole.
      {"/dimensions/2/name", R"("a\nb\tc")",
       "Значение «dimensions[2].name» содержит управляющий символ (табуляцию, перевод строки или "
       "другой), а обозначение размера пишется в одну строку."},
      {"/dimensions/0/name", R"("\u0000")",
       "Значение «dimensions[0].name» содержит управляющий символ (табуляцию, перевод строки или "
       "другой), а обозначение размера пишется в одну строку."},
      {"/dimensions/0/name", R"("Ø60\r")",
       "Значение «dimensions[0].name» содержит управляющий символ (табуляцию, перевод строки или "
       "другой), а обозначение размера пишется в одну строку."},
      {"/dimensions/0/name", R"("Ø60\u2028")",
       "Значение «dimensions[0].name» содержит управляющий символ (табуляцию, перевод строки или "
       "другой), а обозначение размера пишется в одну строку."},
      {"/dimensions/0/name", R"("Ø60 \"вал\" \u00a0")", nullptr},
      {"/result/rows/5", R"(["Ø60", "1,1"])", nullptr},
      {"/result/rows/6", R"(["Ø60", "1,1", "1,1"])",
       "В значении «result.rows[6]» ячеек: 3, а в строке маршрута их 8."},
  };
  for (const Case& c : cases) {
    json doc = good;
    const json::json_pointer pointer(c.pointer);
    if (c.value) {
      doc[pointer] = json::parse(c.value);
    } else {
      doc[pointer.parent_pointer()].erase(pointer.back());
    }
    if (!c.reason) {
      EXPECT_NO_THROW(ReadGost(doc.dump())) << c.pointer;
      continue;
    }
    try {
      ReadGost(doc.dump());
      ADD_FAILURE() << c.pointer << ": read";
    } catch (const DocumentError& e) {
      EXPECT_EQ(std::string(e.what()), c.reason) << c.pointer;
    }
  }
}

TEST(GostDocument, TheWriterRefusesWhatTheReaderWould) {
  GostDocument doc = Calculated(false);
  doc.input.dimensions[0].name = "\xff";
  EXPECT_THROW(WriteGost(doc), DocumentError);
  doc.input.dimensions[0].name = "a\tb";
  try {
    WriteGost(doc);
    ADD_FAILURE() << "a name with a TAB was written";
  } catch (const DocumentError& e) {
    EXPECT_EQ(
        std::string(e.what()),
        "Значение «dimensions[0].name» содержит управляющий символ (табуляцию, перевод строки "
        "или другой), а обозначение размера пишется в одну строку.");
  }
  doc = Calculated(false);
  doc.input.accuracy_class = 5;
  EXPECT_THROW(WriteGost(doc), DocumentError);
  doc = Calculated(false);
  (*doc.result)[0].push_back("x");
  EXPECT_THROW(WriteGost(doc), DocumentError);
}

// The largest document the program writes, in JSON values: the most dimensions, an enclosing box
// and the result of every dimension. It opens again, and one dimension more is refused by the
// writer and the reader alike.
TEST(GostDocument, TheLargestDocumentOpensAgain) {
  GostDocument doc = Calculated(true);
  gost7505::Input& in = doc.input;
  in.envelope = gost7505::Envelope{gost7505::Figure::kBox, {"700", "700", "400"}};
  const gost7505::Dimension longest = {std::string(200, 'x'),
                                       gost7505::Kind::kOuter,
                                       "60,000000",
                                       {"6,300000", "6,300000"},
                                       "0,000000"};
  in.dimensions.assign(gost7505::kMaxDimensions, longest);
  doc.result = gost7505::ResultLines(in, gost7505::Calculate(in));
  const std::string text = WriteGost(doc);
  EXPECT_TRUE(ReadGost(text) == doc);
  EXPECT_EQ(json::parse(text)["dimensions"].size(), gost7505::kMaxDimensions);

  const std::string reason =
      "В значении «dimensions» размеров: 1001, а их может быть не больше 1000.";
  in.dimensions.push_back(longest);
  doc.result.reset();
  try {
    WriteGost(doc);
    ADD_FAILURE() << "one dimension too many was written";
  } catch (const DocumentError& e) {
    EXPECT_EQ(std::string(e.what()), reason);
  }
  json file = json::parse(text);
  file["dimensions"].push_back(file["dimensions"][0]);
  try {
    ReadGost(file.dump());
    ADD_FAILURE() << "one dimension too many was read";
  } catch (const DocumentError& e) {
    EXPECT_EQ(std::string(e.what()), reason);
  }
}

}  // namespace
}  // namespace document
