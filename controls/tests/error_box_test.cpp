#include "error_box.h"

#include <gtest/gtest.h>

#include "window_testing.h"

namespace controls {
namespace {

TEST(ApplicationTitle, CutsAtTheFirstDotAndCapitalisesTheFirstLetterOnly) {
  const struct {
    const char* file_name;
    const char* title;
  } cases[] = {
      {"varelon", "Varelon"},
      {"VARELON.EXE", "Varelon"},
      {"my.app.bin", "My"},
      {"controls_tests", "Controls_tests"},
      {"x", "X"},
      {".hidden", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.file_name)), QString::fromUtf8(c.title))
        << c.file_name;
  }
}

TEST(ErrorBox, ShowsTheMessageWithItsFullStopUnderTheProgramsTitle) {
  testing::ErrorBoxRecorder recorder;
  ShowErrorBox("'30 мм' is not a valid floating point value");
  ShowErrorBox("Ends with a stop.");
  ASSERT_EQ(recorder.boxes().size(), 2u);
  EXPECT_EQ(recorder.boxes()[0].text,
            QString::fromUtf8("'30 мм' is not a valid floating point value."));
  EXPECT_EQ(recorder.boxes()[0].caption, QStringLiteral("Controls_tests"));
  EXPECT_EQ(recorder.boxes()[1].text, QStringLiteral("Ends with a stop."));
}

}  // namespace
}  // namespace controls
