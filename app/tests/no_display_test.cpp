// The program started where there is no graphical display: one line that says so, status 1.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "testing/man_page.h"
#include "testing/run_program.h"

namespace {

TEST(NoDisplay, TheProgramSaysItNeedsOneAndEndsWithStatusOne) {
  const char* const platforms[] = {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=wayland"};
  for (const char* platform : platforms) {
    SCOPED_TRACE(platform);
    // No DISPLAY nor WAYLAND_DISPLAY: the platform plugin cannot connect.
    const route::testing::Outcome run = route::testing::RunProgram(
        VARELON_PATH, {}, {platform, "HOME=/nonexistent", "XDG_RUNTIME_DIR=/tmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kNoDisplayMessage);
  }
}

TEST(NoDisplay, TheManualPageQuotesTheLine) {
  const route::testing::Outcome shown =
      route::testing::ShowManPage(VARELON_MAN, VARELON_MAN_DIR "/varelon.1.gz");
  ASSERT_EQ(shown.status, 0);
  EXPECT_NE(route::testing::OneLine(shown.out).find(route::testing::OneLine(kNoDisplayMessage)),
            std::string::npos)
      << shown.out;
}

}  // namespace
