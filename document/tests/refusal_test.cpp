// Documents Read refuses, each with its reason, and the slips it lets pass.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "document/batch_answer.h"
#include "document/document.h"
#include "document/document_kind.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

using Json = nlohmann::ordered_json;

std::string RefusalOf(std::string_view text) {
  try {
    Read(text);
    return "";
  } catch (const DocumentError& e) {
    return e.what();
  }
}

// A saved cross-helical rolled bar with its result, the base every edited case starts from.
Json Base() { return Json::parse(Write(testing::Calculated(testing::RolledInput()))); }

std::string Edited(const std::function<void(Json&)>& edit) {
  Json doc = Base();
  edit(doc);
  return doc.dump(2);
}

// Texts that are no document at all.
TEST(Refusal, TextsThatAreNotJson) {
  const std::string good = Base().dump(2);
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"", "Документ пуст."},
      {" \n\t\r\n", "Документ пуст."},
      {good.substr(0, good.size() / 2), "Документ оборван: текст кончается внутри значения JSON."},
      {"{\"format\": \"varelon\"", "Документ оборван: текст кончается внутри значения JSON."},
      {"{\n  \"format\": \"varelon\",\n  \"version\" \"1.0\"\n}",
       "Документ не в формате JSON: ошибка в тексте (строка 3, столбец 17)."},
      {"{\"длина\": 1,, }", "Документ не в формате JSON: ошибка в тексте (строка 1, столбец 13)."},
      {good + "\nx", "Документ не в формате JSON: ошибка в тексте (строка 108, столбец 1)."},
      // A NUL after the document is text after it like any other, and so is one alone.
      {good + "\n" + std::string("\0garbage", 8),
       "Документ не в формате JSON: ошибка в тексте (строка 108, столбец 1)."},
      {good + std::string(1, '\0'),
       "Документ не в формате JSON: ошибка в тексте (строка 107, столбец 2)."},
      {std::string("{}\0", 3),
       "Документ не в формате JSON: ошибка в тексте (строка 1, столбец 3)."},
      {std::string("{\"a\": 1\0}", 9),
       "Документ не в формате JSON: ошибка в тексте (строка 1, столбец 8)."},
      {"{\"a\": \"ok\",\n \"size\": \"30\xB0\"}",
       "Документ не в кодировке UTF-8: неверный байт (строка 2, столбец 13)."},
      {"[1, 2]", "Документ должен быть объектом JSON, а в нём массив."},
      {"7", "Документ должен быть объектом JSON, а в нём число 7."},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.text), c.reason) << c.text.substr(0, 60);
}

TEST(Refusal, BoundsOfSizeNestingAndValues) {
  std::string large = Base().dump();
  large.append(kMaxDocumentBytes + 1 - large.size(), ' ');
  EXPECT_EQ(RefusalOf(large), "Документ больше 16 МиБ, а это предел для документа.");

  const std::string deep = Edited([](Json& doc) {
    Json nest = Json::array();
    for (std::size_t level = 1; level < kMaxJsonDepth; ++level) nest = Json::array({nest});
    doc["later"] = nest;  // the document itself is the outermost level
  });
  EXPECT_EQ(RefusalOf(deep), "Вложенность значений JSON в документе глубже 32 уровней.");

  const std::string many = Edited([](Json& doc) { doc["later"] = std::vector<int>(65536, 0); });
  EXPECT_EQ(RefusalOf(many), "В документе больше 65536 значений JSON.");
}

TEST(Refusal, EditedDocuments) {
  const std::string long_text(kMaxTextBytes + 1, '7');
  const struct {
    const char* what;
    std::function<void(Json&)> edit;
    std::string reason;
  } cases[] = {
      {"no format", [](Json& d) { d.erase("format"); },
       "Это не документ Varelon: в нём нет ключа «format»."},
      {"other format", [](Json& d) { d["format"] = "varelon2"; },
       "Это не документ Varelon: значение «format» должно быть «varelon»."},
      {"no version", [](Json& d) { d.erase("version"); }, "В документе нет ключа «version»."},
      {"version as number", [](Json& d) { d["version"] = 1.0; },
       "Значение «version» должно быть строкой вида «1.0»: основная и дополнительная версии "
       "через точку."},
      {"version without minor", [](Json& d) { d["version"] = "1"; },
       "Значение «version» должно быть строкой вида «1.0»: основная и дополнительная версии "
       "через точку."},
      {"newer major", [](Json& d) { d["version"] = "2.0"; },
       "Документ в формате версии 2.0 новее этой программы, которая читает версии 1.x."},
      {"major 0", [](Json& d) { d["version"] = "0.9"; },
       "Формат версии 0.9 этой программе неизвестен: она читает версии 1.x."},
      {"no kind", [](Json& d) { d.erase("kind"); }, "В документе нет ключа «kind»."},
      {"unknown kind", [](Json& d) { d["kind"] = "bar"; },
       "Значение «kind» должно быть «rolled», «forging», «casting» или «route»."},
      {"unknown rolling", [](Json& d) { d["rolling"] = "round"; },
       "Значение «rolling» должно быть «sectional» или «cross-helical»."},
      {"no accuracy", [](Json& d) { d.erase("accuracy"); }, "В документе нет ключа «accuracy»."},
      {"index as text", [](Json& d) { d["accuracy"] = "1"; },
       "Значение «accuracy» должно быть целым числом, а в документе строка."},
      {"index as fraction", [](Json& d) { d["accuracy"] = 1.5; },
       "Значение «accuracy» должно быть целым числом, а в документе число 1.5."},
      {"radio beyond its group", [](Json& d) { d["accuracy"] = 2; },
       "Значение «accuracy» равно 2, а допустимы целые числа от 0 до 1."},
      {"radio at -1", [](Json& d) { d["allowance"] = -1; },
       "Значение «allowance» равно -1, а допустимы целые числа от 0 до 1."},
      {"combo below -1", [](Json& d) { d["diameter-range"] = -2; },
       "Значение «diameter-range» равно -2, а допустимы целые числа от -1 до 6."},
      {"combo far beyond", [](Json& d) { d["diameter-range"] = 18446744073709551615u; },
       "Значение «diameter-range» равно 18446744073709551615, а допустимы целые числа от -1 до "
       "6."},
      {"steps as text", [](Json& d) { d["steps"] = "1,3"; },
       "Значение «steps» должно быть массивом, а в документе строка."},
      {"step as flag",
       [](Json& d) {
         d["steps"] = {1, true};
       },
       "Значение «steps[1]» должно быть целым числом, а в документе логическое значение."},
      {"step beyond the list",
       [](Json& d) {
         d["steps"] = {1, 13};
       },
       "Значение «steps» называет пункт 13, а в используемом списке переходов пункты от 0 до "
       "12."},
      {"negative step", [](Json& d) { d["steps"] = {-1}; },
       "Значение «steps» называет пункт -1, а в используемом списке переходов пункты от 0 до "
       "12."},
      {"step repeated",
       [](Json& d) {
         d["steps"] = {3, 5, 3};
       },
       "Значение «steps» называет пункт 3 дважды."},
      {"edit as number", [](Json& d) { d["length"] = 240; },
       "Значение «length» должно быть строкой, а в документе число 240."},
      {"edit missing", [](Json& d) { d.erase("tolerance"); }, "В документе нет ключа «tolerance»."},
      {"edit too long", [&](Json& d) { d["size"] = long_text; },
       "Значение «size» длиннее 2 МиБ, а это предел для текста."},
      {"no separator", [](Json& d) { d.erase("separator"); }, "В документе нет ключа «separator»."},
      {"result not an object", [](Json& d) { d["result"] = "none"; },
       "Значение «result» должно быть объектом, а в документе строка."},
      {"one row", [](Json& d) { d["result"]["rows"] = Json::array({d["result"]["rows"][0]}); },
       "В значении «result.rows» строк: 1, а у маршрута этого вида их от 2 до 15."},
      {"more rows than a route",
       [](Json& d) {
         auto& rows = d["result"]["rows"];
         while (rows.size() < 16) rows.push_back(rows[1]);
       },
       "В значении «result.rows» строк: 16, а у маршрута этого вида их от 2 до 15."},
      {"short row", [](Json& d) { d["result"]["rows"][1].erase(10u); },
       "В значении «result.rows[1]» ячеек: 10, а в строке маршрута их 11."},
      {"row as text", [](Json& d) { d["result"]["rows"][2] = "a"; },
       "Значение «result.rows[2]» должно быть массивом, а в документе строка."},
      {"cell as number", [](Json& d) { d["result"]["rows"][1][3] = 5; },
       "Значение «result.rows[1][3]» должно быть строкой, а в документе число 5."},
      {"cell too long", [&](Json& d) { d["result"]["rows"][4][6] = long_text; },
       "Значение «result.rows[4][6]» длиннее 2 МиБ, а это предел для текста."},
      {"no total", [](Json& d) { d["result"]["totals"].erase("min"); },
       "В документе нет ключа «result.totals.min»."},
      {"total as null", [](Json& d) { d["result"]["totals"]["max"] = nullptr; },
       "Значение «result.totals.max» должно быть строкой, а в документе null."},
      {"flag as text", [](Json& d) { d["result"]["not-made"] = "no"; },
       "Значение «result.not-made» должно быть логическим значением, а в документе строка."},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(Edited(c.edit)), c.reason) << c.what;
}

TEST(Refusal, SeparatorsNotUsableByTheNumberGrammar) {
  const std::string reason =
      "Значение «separator» должно быть одним символом ASCII, кроме цифр, знаков + и -, букв E и "
      "e, пробела и управляющих символов.";
  for (const char* separator : {"", ",.", "5", "+", "-", "E", "e", " ", "\t", "\x7f", "€"}) {
    EXPECT_EQ(RefusalOf(Edited([&](Json& d) { d["separator"] = separator; })), reason) << separator;
  }
  for (const char* separator : {",", ".", "'", "/", "_", "x", "\\", "\""}) {
    const std::string text = Edited([&](Json& d) { d["separator"] = separator; });
    EXPECT_EQ(RefusalOf(text), "") << separator;
  }
}

// Each kind's choices and step list are checked against its own lists.
TEST(Refusal, ChoicesOfForgingAndCastingAgainstTheirLists) {
  const auto casting = [](const std::function<void(Json&)>& edit) {
    Json doc = Json::parse(Write(Document{testing::CastingInput(), std::nullopt}));
    edit(doc);
    return RefusalOf(doc.dump());
  };
  EXPECT_EQ(casting([](Json& d) { d["material"] = 1; }),
            "Значение «material» должно быть строкой, а в документе число 1.");
  EXPECT_EQ(casting([](Json& d) { d["material"] = "4"; }),
            "Значение «material» должно быть «1», «2» или «3».");
  EXPECT_EQ(casting([](Json& d) { d["class"] = 3; }),
            "Значение «class» равно 3, а допустимы целые числа от 0 до 2.");
  EXPECT_EQ(casting([](Json& d) { d["casting-range"] = 5; }),
            "Значение «casting-range» равно 5, а допустимы целые числа от -1 до 4.");
  // Chill moulds use CListB4 of 12 items, whatever the class.
  EXPECT_EQ(casting([](Json& d) {
              d["method"] = 1;
              d["steps"] = {12};
            }),
            "Значение «steps» называет пункт 12, а в используемом списке переходов пункты от 0 "
            "до 11.");
  EXPECT_EQ(casting([](Json& d) {
              d["class"] = 2;
              d["steps"] = {16};
            }),
            "");

  const auto forging = [](const std::function<void(Json&)>& edit) {
    Json doc = Json::parse(Write(Document{testing::ForgingInput(), std::nullopt}));
    edit(doc);
    return RefusalOf(doc.dump());
  };
  EXPECT_EQ(forging([](Json& d) { d["steps"] = {10}; }),
            "Значение «steps» называет пункт 10, а в используемом списке переходов пункты от 0 "
            "до 9.");
  EXPECT_EQ(forging([](Json& d) {
              d["forging"] = "free";
              d["steps"] = {14};
            }),
            "");
  EXPECT_EQ(forging([](Json& d) { d["method"] = 3; }),
            "Значение «method» равно 3, а допустимы целые числа от 0 до 2.");
  EXPECT_EQ(forging([](Json& d) { d["mass-class"] = 6; }),
            "Значение «mass-class» равно 6, а допустимы целые числа от -1 до 5.");
}

// What a later version may add, or a reader of a batch passes over, does not stop a read.
TEST(Refusal, NewerMinorVersionAndUnknownKeysAreRead) {
  const Document expected = Read(Base().dump());
  const std::string text = Edited([](Json& d) {
    d["version"] = "1.12";
    d["comment"] = {{"author", "Иванов"}, {"tags", {1, 2, 3}}};
    d["result"]["chart"] = nullptr;
  });
  const Document doc = Read(text);
  EXPECT_TRUE(doc == expected);
}

// Each thread reads its documents into one table it reuses: what a document before left there,
// grown large, cut off inside an object or refused on a value, changes nothing in the next.
TEST(Refusal, ADocumentReadsAsAloneAfterAnyOther) {
  const std::string text = Base().dump();
  const Document expected = Read(text);
  const struct {
    std::string text;
    std::string reason;
  } before[] = {
      {Edited([](Json& d) { d["later"] = std::vector<int>(60000, 7); }), ""},
      {text.substr(0, text.size() / 2), "Документ оборван: текст кончается внутри значения JSON."},
      {Edited([](Json& d) { d["accuracy"] = 2; }),
       "Значение «accuracy» равно 2, а допустимы целые числа от 0 до 1."},
      {"[[[[1]]]]", "Документ должен быть объектом JSON, а в нём массив."},
  };
  for (const auto& other : before) {
    EXPECT_EQ(RefusalOf(other.text), other.reason) << other.text.substr(0, 80);
    EXPECT_TRUE(Read(text) == expected) << other.text.substr(0, 80);
  }
}

TEST(Refusal, BatchReadPassesOverTheResultPart) {
  const std::string text = Edited([](Json& d) { d["result"]["rows"] = 5; });
  EXPECT_NE(RefusalOf(text), "");
  const Document doc = Read(text, ResultPart::kIgnore);
  EXPECT_FALSE(doc.result);
  EXPECT_TRUE(doc == (Document{testing::RolledInput(), std::nullopt}));
}

// Where every kind is opened (a file, a batch line), a kind that no reader takes is refused among
// every kind; a kind some other reader takes, or any other fault, keeps the reader's own words.
TEST(Refusal, AKindNoReaderTakesIsNamedAmongEveryKind) {
  const std::string every =
      "Значение «kind» должно быть «rolled», «forging», «casting», «route», «gost7505» или "
      "«part».";
  const std::string calculations =
      "Значение «kind» должно быть «rolled», «forging», «casting» или «route».";
  const struct {
    const char* name;
    std::function<void(Json&)> edit;
    std::string reason;
    // The batch line's refusal where a reader of another kind answers it.
    std::string batch_reason = "";
  } cases[] = {
      {"unknown kind", [](Json& d) { d["kind"] = "bar"; }, every},
      {"a kind in another case", [](Json& d) { d["kind"] = "Rolled"; }, every},
      {"a part's kind", [](Json& d) { d["kind"] = "part"; }, calculations},
      {"a die forging's kind", [](Json& d) { d["kind"] = "gost7505"; }, calculations,
       "В документе нет ключа «mass»."},
      {"no kind", [](Json& d) { d.erase("kind"); }, "В документе нет ключа «kind»."},
      {"kind as a number", [](Json& d) { d["kind"] = 3; },
       "Значение «kind» должно быть строкой, а в документе число 3."},
      {"newer major before the kind",
       [](Json& d) {
         d["version"] = "2.0";
         d["kind"] = "bar";
       },
       "Документ в формате версии 2.0 новее этой программы, которая читает версии 1.x."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Edited(c.edit);
    EXPECT_EQ(AmongEveryKind(text, RefusalOf(text)), c.reason);
    std::string answer;
    AppendAnswer(1, Json::parse(text).dump(), answer);
    EXPECT_EQ(nlohmann::json::parse(answer)["refused"],
              c.batch_reason.empty() ? c.reason : c.batch_reason)
        << answer;
  }
}

}  // namespace
}  // namespace document
