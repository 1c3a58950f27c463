#include "report/csv.h"

#include <gtest/gtest.h>

#include "report/note.h"
#include "report/tests/routes.h"
#include "testing/csv_reader.h"

namespace report {
namespace {

using testing::NamedDocument;
using testing::ReadCsv;

// The heading over the column groups, the grid's rows 0 to the final row, then the totals line,
// as a reader of the CSV sees them: the dashes of a cell without a value after the TAB that keeps
// a spreadsheet from reading them as a formula.
testing::CsvRecords Expected(const document::ShownResult& shown) {
  testing::CsvRecords records = {testing::ColumnGroupHeadings()};
  for (const route::RouteTable::Row& row : shown.rows) {
    records.emplace_back(row.begin(), row.begin() + 11);  // the 11 columns of the short method
    for (std::string& cell : records.back()) {
      if (cell == "---") cell = "\t---";
    }
  }
  std::vector<std::string> totals(11);
  totals[0] = "Суммарные припуски, мкм";
  totals[9] = shown.totals.max_allowance;
  totals[10] = shown.totals.min_allowance;
  records.push_back(totals);
  return records;
}

class CsvOfRoute : public ::testing::TestWithParam<NamedDocument> {};

TEST_P(CsvOfRoute, ReadsBackAsTheGridAndItsTotals) {
  const document::Document& doc = GetParam().doc;
  const char decimal = document::PartOf(doc.input).format.decimal_separator;
  const std::string text = CsvText(*doc.result, decimal);
  const char separator = decimal == ',' ? ';' : ',';
  EXPECT_EQ(ReadCsv(text, separator), Expected(*doc.result));
}

INSTANTIATE_TEST_SUITE_P(Routes, CsvOfRoute, ::testing::ValuesIn(testing::Routes()),
                         [](const auto& info) { return info.param.name; });

// The text starts with the byte-order mark and the heading row; the blank's "---" is a text that
// a spreadsheet would run, so it stands after a TAB.
TEST(Csv, SeparatorFollowsTheDecimalSeparatorAndTitlesAreQuotedWhenTheyHoldIt) {
  const document::Document doc = testing::FindRoute("rolled_sectional_centres_comma").doc;
  const std::string comma = CsvText(*doc.result, ',');
  EXPECT_TRUE(comma.starts_with(
      "\xEF\xBB\xBF;;;;Расчётные;;;Предельный размер, мм;;Предельные значения припусков, мкм;\r\n"
      ";Rz, мкм;h, мкм;Погр., мкм;2z(min),мкм;d(min),мм;Td, мкм;"
      "d(max),мм;d(min),мм;2z(max),мкм;2z(min),мкм\r\nПрокат;"))
      << comma;
  EXPECT_NE(comma.find("\r\nПрокат;125;150;250;\"\t---\";"), std::string::npos) << comma;
  const std::string point = CsvText(*doc.result, '.');
  EXPECT_TRUE(
      point.starts_with("\xEF\xBB\xBF,,,,Расчётные,,,\"Предельный размер, мм\",,"
                        "\"Предельные значения припусков, мкм\",\r\n"
                        ",\"Rz, мкм\",\"h, мкм\",\"Погр., мкм\",\"2z(min),мкм\","))
      << point;
  EXPECT_TRUE(comma.ends_with("\r\nСуммарные припуски, мкм;;;;;;;;;" +
                              doc.result->totals.max_allowance + ";" +
                              doc.result->totals.min_allowance + "\r\n"));
}

TEST(Csv, QuotesSeparatorsQuotesAndLineBreaksAndNothingElse) {
  document::ShownResult shown;
  shown.rows.resize(2);
  shown.rows[0] = {"",         "a;b", "a,b",   "say \"hi\"", "line\nbreak",
                   "cr\rhere", "\"",  " lead", "trail ",     "Точ/фрез черн.   IT 14",
                   "12,5"};
  shown.rows[1][0] = "Отливка";
  shown.totals = {"1,5", "2"};
  for (char decimal : {',', '.'}) {
    const char separator = decimal == ',' ? ';' : ',';
    EXPECT_EQ(ReadCsv(CsvText(shown, decimal), separator), Expected(shown)) << decimal;
  }
  EXPECT_EQ(CsvField("Точ/фрез черн.   IT 14", ';', ','), "Точ/фрез черн.   IT 14");
  EXPECT_EQ(CsvField("12,5", ';', ','), "12,5");
  EXPECT_EQ(CsvField("12,5", ',', '.'), "\"12,5\"");
  EXPECT_EQ(CsvField("say \"hi\"", ';', ','), "\"say \"\"hi\"\"\"");
}

// A text a spreadsheet would run as a formula is written after a TAB inside quotes; a number,
// signed or not, stays a number; which texts are numbers follows the decimal separator.
TEST(Csv, TextsThatWouldRunAsFormulasStandAfterATab) {
  struct Case {
    const char* text;
    char decimal;
    const char* field;
  };
  const Case cases[] = {
      {"=HYPERLINK(\"x\")", ',', "\"\t=HYPERLINK(\"\"x\"\")\""},
      {"+Точение", ',', "\"\t+Точение\""},
      {"-Шлиф. тонк.   IT 5", ',', "\"\t-Шлиф. тонк.   IT 5\""},
      {"@SUM(A1)", '.', "\"\t@SUM(A1)\""},
      {"---", ',', "\"\t---\""},
      {"-", ',', "\"\t-\""},
      {"=a;b", ',', "\"\t=a;b\""},
      {"-0,3", ',', "-0,3"},
      {"+5", ',', "+5"},
      {"-1,5E-5", ',', "-1,5E-5"},
      {"-0.3", '.', "-0.3"},
      {"-0,3", '.', "\"\t-0,3\""},  // no number where the point is the separator
      {"Ø60 =", ',', "Ø60 ="},
      {"", ',', ""},
  };
  for (const Case& c : cases) {
    const char separator = CsvFieldSeparator(c.decimal);
    EXPECT_EQ(CsvField(c.text, separator, c.decimal), c.field) << c.text;
  }
  // A name is a text even where it reads as a number: «+5» would be shown as 5.
  for (const char* name : {"+5", "-0,3", "=1+1"}) {
    EXPECT_EQ(CsvField(name, ';', ',', CsvCell::kName), "\"\t" + std::string(name) + "\"") << name;
  }
  EXPECT_EQ(CsvField("5", ';', ',', CsvCell::kName), "5");

  // In a whole text: the step's name read back after its TAB, its numbers as they were.
  document::ShownResult shown;
  shown.rows.resize(3);
  shown.rows[0][0] = "=1+1";
  shown.rows[1] = {"-Отливка", "-0,5", "@", "", "", "", "", "", "", "", ""};
  shown.rows[2] = {"+5", "+5", "", "", "", "", "", "", "", "", ""};
  shown.totals = {"-3", "+4"};
  const testing::CsvRecords records = ReadCsv(CsvText(shown, ','), ';');
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1][0], "\t=1+1");
  EXPECT_EQ(std::vector<std::string>(records[2].begin(), records[2].begin() + 3),
            (std::vector<std::string>{"\t-Отливка", "-0,5", "\t@"}));
  EXPECT_EQ(std::vector<std::string>(records[3].begin(), records[3].begin() + 2),
            (std::vector<std::string>{"\t+5", "+5"}));
  EXPECT_EQ(records[4][9], "-3");
  EXPECT_EQ(records[4][10], "+4");
}

}  // namespace
}  // namespace report

namespace report {
namespace {

// By the refined method the CSV holds the 12 columns shown, ε after the spatial deviation, and
// the totals under the last two.
TEST(Csv, RefinedResultHasTwelveColumns) {
  const document::Outcome outcome = document::Compute(testing::RefinedDieForging());
  ASSERT_TRUE(outcome.Completed());
  const testing::CsvRecords records = ReadCsv(CsvText(outcome.Shown(), ','), ';');
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"", "", "", "", "", "Расчётные", "", "",
                                                  "Предельный размер, мм", "",
                                                  "Предельные значения припусков, мкм", ""}));
  EXPECT_EQ(records[1],
            (std::vector<std::string>{"", "Rz, мкм", "h, мкм", "Погр., мкм", "ε, мкм",
                                      "2z(min),мкм", "d(min),мм", "Td, мкм", "d(max),мм",
                                      "d(min),мм", "2z(max),мкм", "2z(min),мкм"}));
  EXPECT_EQ(records[3],
            (std::vector<std::string>{std::string(forging::kDieSteps[0].text), "100", "100", "16,2",
                                      "250", "1455,93477971896", "101,072538555093", "870",
                                      "101,97", "101,1", "2830", "1500"}));
  EXPECT_EQ(records[6], (std::vector<std::string>{"Суммарные припуски, мкм", "", "", "", "", "", "",
                                                  "", "", "", "4200", "2100"}));
}

}  // namespace
}  // namespace report
