// docs/example.varelon: the example of the format's description stays a file this program
// writes for a fresh calculation of its input.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "document/compute.h"
#include "document/document.h"
#include "document/tests/document_testing.h"

namespace document {
namespace {

std::string ExampleText() {
  std::ifstream file(VARELON_EXAMPLE_PATH, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Example, ReadsAndItsResultIsAFreshCalculation) {
  const Document example = Read(ExampleText());
  ASSERT_TRUE(example.result);
  const Outcome fresh = Compute(example);
  ASSERT_TRUE(fresh.Completed()) << *fresh.error;
  EXPECT_EQ(fresh.Shown(), *example.result);
}

// When this fails after a change of the writer or the engine, rebuild the file with
// build/bin/document_example > docs/example.varelon and read the difference.
TEST(Example, IsWhatTheWriterMakesOfItsInput) {
  EXPECT_EQ(ExampleText(), Write(testing::Calculated(testing::CastingInput())));
}

}  // namespace
}  // namespace document
