#include "report/csv.h"

#include <gtest/gtest.h>

#include "report/note.h"
#include "report/tests/routes.h"
#include "testing/csv_reader.h"

namespace report {
namespace {

using testing::NamedDocument;
using testing::ReadCsv;

// The grid's rows 0 to the final row, then the totals line, as a reader of the CSV sees them.
testing::CsvRecords Expected(const document::ShownResult& shown) {
  testing::CsvRecords records;
  for (const route::RouteTable::Row& row : shown.rows) {
    records.emplace_back(row.begin(), row.begin() + 11);  // the 11 columns of the short method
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

TEST(Csv, SeparatorFollowsTheDecimalSeparatorAndTitlesAreQuotedWhenTheyHoldIt) {
  const document::Document doc = testing::FindRoute("rolled_sectional_centres_comma").doc;
  const std::string comma = CsvText(*doc.result, ',');
  EXPECT_TRUE(
      comma.starts_with(";Rz, мкм;h, мкм;Погр., мкм;2z(min),мкм;d(min),мм;Td, мкм;"
                        "d(max),мм;d(min),мм;2z(max),мкм;2z(min),мкм\r\nПрокат;"))
      << comma;
  const std::string point = CsvText(*doc.result, '.');
  EXPECT_TRUE(point.starts_with(",\"Rz, мкм\",\"h, мкм\",\"Погр., мкм\",\"2z(min),мкм\","))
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
  EXPECT_EQ(CsvField("Точ/фрез черн.   IT 14", ';'), "Точ/фрез черн.   IT 14");
  EXPECT_EQ(CsvField("12,5", ';'), "12,5");
  EXPECT_EQ(CsvField("12,5", ','), "\"12,5\"");
  EXPECT_EQ(CsvField("say \"hi\"", ';'), "\"say \"\"hi\"\"\"");
}

}  // namespace
}  // namespace report

namespace report {
namespace {

// By the refined method the CSV holds the 12 columns shown, ε after the spatial deviation, and
// the totals under the last two.
TEST(Csv, RefinedResultHasTwelveColumns) {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.mass_class = 1;
  in.die_steps = std::vector<bool>(forging::kDieSteps.size(), false);
  for (int i : {0, 2, 9}) in.die_steps[static_cast<std::size_t>(i)] = true;
  in.part.size = "100,5";
  in.part.format.decimal_separator = ',';
  in.part.refined = {true, route::Surface::kShaft, {{0, {"250", "0,06"}}, {2, {"16", "0,05"}}}};
  const document::Outcome outcome = document::Compute(in);
  ASSERT_TRUE(outcome.Completed());
  const testing::CsvRecords records = ReadCsv(CsvText(outcome.Shown(), ','), ';');
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"", "Rz, мкм", "h, мкм", "Погр., мкм", "ε, мкм",
                                      "2z(min),мкм", "d(min),мм", "Td, мкм", "d(max),мм",
                                      "d(min),мм", "2z(max),мкм", "2z(min),мкм"}));
  EXPECT_EQ(records[2],
            (std::vector<std::string>{std::string(forging::kDieSteps[0].text), "100", "100", "16,2",
                                      "250", "1455,93477971896", "101,072538555093", "870",
                                      "101,97", "101,1", "2830", "1500"}));
  EXPECT_EQ(records[5], (std::vector<std::string>{"Суммарные припуски, мкм", "", "", "", "", "", "",
                                                  "", "", "", "4200", "2100"}));
}

}  // namespace
}  // namespace report
