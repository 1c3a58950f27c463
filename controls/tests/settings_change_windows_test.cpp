// Windows says that the regional settings changed by WM_SETTINGCHANGE naming the section "intl",
// broadcast to every top-level window (as the control panel does once it has stored them); the
// running program reads its decimal separator again from them. Only Qt's windows platform gives
// a window a window procedure to hear it: elsewhere the test is skipped (under Wine it runs on
// the windows platform under Xvfb, scripts/windows_test.sh).
#include <gtest/gtest.h>
#include <windows.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "controls/system_number_format.h"

namespace controls {
namespace {

// The user's decimal separator set and told to every window, as the control panel does.
void SetDecimalSeparator(const wchar_t* separator) {
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, &answer);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(RegionalSettingsChange, TheSeparatorFollowsTheRegionalSettings) {
  if (QGuiApplication::platformName() != QStringLiteral("windows")) {
    GTEST_SKIP() << "needs the windows platform, whose windows hear Windows' messages";
  }
  wchar_t saved[8] = {};
  ASSERT_GT(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8), 0);
  WatchSystemLocale(*qApp);
  QWidget window;  // a top-level window, as the program always has one
  window.show();

  SetDecimalSeparator(L",");
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, ',');
  SetDecimalSeparator(L".");
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, '.');
  SetDecimalSeparator(L",");
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, ',');

  SetDecimalSeparator(saved);
}

}  // namespace
}  // namespace controls
