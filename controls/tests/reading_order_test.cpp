#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "controls/tests/support/tab_order_testing.h"

namespace controls::testing {
namespace {

// The reading order the Tab tests check every window against: bands top to bottom where lines
// part them, columns left to right within a band, places on one another by their top edges.
TEST(ReadingOrder, BandsTopToBottomThenColumnsLeftToRight) {
  const struct {
    const char* what;
    std::vector<QRect> places;
    std::vector<std::size_t> order;
  } cases[] = {
      {"three columns over a band",
       {QRect(200, 30, 50, 20), QRect(0, 80, 250, 20), QRect(120, 0, 50, 60), QRect(0, 30, 100, 20),
        QRect(200, 0, 50, 20), QRect(0, 0, 100, 20)},
       {5, 3, 2, 4, 0, 1}},
      {"a grid of two rows read row by row",
       {QRect(100, 30, 80, 20), QRect(0, 30, 80, 20), QRect(100, 0, 80, 20), QRect(0, 0, 80, 20)},
       {3, 2, 1, 0}},
      {"a caption beside its edit keeps the edit in its column",
       {QRect(60, 0, 40, 20), QRect(0, 0, 55, 20), QRect(104, 30, 40, 20), QRect(0, 30, 100, 20)},
       {1, 0, 3, 2}},
      {"places on one another", {QRect(10, 10, 50, 50), QRect(0, 0, 50, 50)}, {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadingOrder(c.places), c.order);
  }
}

}  // namespace
}  // namespace controls::testing
