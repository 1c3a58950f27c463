#include "system_number_format.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

namespace controls {
namespace {

TEST(DecimalSeparatorOf, TakesOneAsciiCharacterAndFallsBackToAPoint) {
  const struct {
    const char* decimal_point;
    char separator;
  } cases[] = {
      {",", ','}, {".", '.'},  {"٫", '.'},  // Arabic decimal separator: not ASCII
      {"", '.'},  {",,", '.'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalSeparatorOf(QString::fromUtf8(c.decimal_point)), c.separator)
        << c.decimal_point;
  }
}

// ctest runs this binary with LC_ALL=ru_RU.UTF-8, a locale whose decimal point is the comma.
TEST(SystemNumberFormat, StartsFromTheSystemLocale) {
  if (qgetenv("LC_ALL") != "ru_RU.UTF-8") GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8";
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, ',');
}

TEST(SystemNumberFormat, ReadsTheSeparatorAgainOnALocaleChange) {
  QString decimal_point = QStringLiteral(",");
  WatchSystemLocale(*qApp, [&] { return decimal_point; });
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, ',');

  decimal_point = QStringLiteral(".");
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, ',') << "read only when told";
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, '.');

  WatchSystemLocale(*qApp);
}

}  // namespace
}  // namespace controls
