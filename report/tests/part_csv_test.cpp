// The part's summary as CSV, read back by a CSV reader.
#include <gtest/gtest.h>

#include "part/tests/part_testing.h"
#include "report/csv.h"
#include "report/part_note.h"
#include "testing/csv_reader.h"

namespace report {
namespace {

// A designation is a name: one that a spreadsheet would take for a number or a formula stays a
// text after the TAB that keeps it one, as the route table's step names do.
TEST(PartCsv, DesignationsStayTextsWhateverTheyReadAs) {
  part::Part p = part::testing::BarPart();
  p.surfaces.assign(3, p.surfaces[0]);
  p.surfaces[0].designation = "+5";
  p.surfaces[1].designation = "-0,3";
  p.surfaces[2].designation = "=1+1";
  const std::string text = PartCsvText(part::Calculate(p), ',');
  const testing::CsvRecords records = testing::ReadCsv(text, ';');
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[1], (std::vector<std::string>{"КИМ", "0,536"}));
  for (std::size_t s = 0; s < 3; ++s) {
    EXPECT_EQ(records[4 + s][0], "\t" + p.surfaces[s].designation);
    EXPECT_EQ(records[4 + s][1], "50");
  }
}

}  // namespace
}  // namespace report
