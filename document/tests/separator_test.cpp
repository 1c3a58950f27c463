// WithSeparator: a document re-expressed under another decimal separator.
#include "document/separator.h"

#include <gtest/gtest.h>

#include "document/compute.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

TEST(Separator, NumbersTakeTheNewSeparatorAndOtherTextsStay) {
  rolled::Input in = testing::RolledInput();
  in.part.length = " +2,4E2 ";
  in.part.tolerance = "1.5";  // not a number under ',': stays as typed
  Document doc = testing::Calculated(testing::RolledInput());
  doc.input = in;
  const Document point = WithSeparator(doc, '.');

  const auto& part = std::get<rolled::Input>(point.input).part;
  EXPECT_EQ(part.length, " +2.4E2 ");
  EXPECT_EQ(part.size, "62.5");
  EXPECT_EQ(part.tolerance, "1.5");
  EXPECT_EQ(part.format.decimal_separator, '.');

  const auto& rows = point.result->rows;
  EXPECT_EQ(rows[0][route::kCalculatedSize], "d(min),мм");
  EXPECT_EQ(rows[1][route::kMinAllowance], "---");
  EXPECT_EQ(rows[2][route::kName], doc.result->rows[2][route::kName]);
  EXPECT_EQ(rows.back()[route::kAcceptedSize], "62.5");
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (std::size_t c = 1; c < route::RouteTable::kColumns; ++c) {
      EXPECT_EQ(rows[r][c].find(','), std::string::npos) << r << " " << c;
    }
  }
}

// The engine's digits do not depend on the separator: the result recomputed under the new one
// is the old result re-expressed, cell for cell.
TEST(Separator, RecomputedResultIsTheReexpressedOne) {
  // A tolerance in tenths of a micrometre gives totals with a fraction.
  rolled::Input fractional = testing::RolledInput();
  fractional.part.tolerance = "19,5";
  ASSERT_NE(testing::Calculated(fractional).result->totals.max_allowance.find(','),
            std::string::npos);
  for (const KindInput& input :
       {KindInput(testing::RolledInput()), KindInput(testing::ForgingInput()),
        KindInput(testing::CastingInput()), KindInput(fractional)}) {
    for (char separator : {'.', '/', ','}) {
      const Document changed = WithSeparator(testing::Calculated(input), separator);
      const Outcome again = Compute(changed);
      ASSERT_TRUE(again.Completed()) << *again.error;
      EXPECT_EQ(again.Shown(), *changed.result) << input.index() << " " << separator;
    }
  }
}

TEST(Separator, RoundTripThroughAnotherSeparatorRestoresTheDocument) {
  const Document doc = testing::Calculated(testing::CastingInput());
  EXPECT_TRUE(WithSeparator(WithSeparator(doc, '.'), ',') == doc);
}

TEST(Separator, UnusableSeparatorIsRefused) {
  const Document doc = testing::Calculated(testing::ForgingInput());
  for (char separator : {'7', '-', 'e', ' ', '\n', '\xC3'}) {
    EXPECT_THROW(WithSeparator(doc, separator), DocumentError) << int{separator};
  }
}

}  // namespace
}  // namespace document
