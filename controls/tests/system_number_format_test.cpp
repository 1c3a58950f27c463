#include "controls/system_number_format.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <string>
#include <vector>

#include "route/locale_decimal_points.h"
#include "route/locale_separator.h"

namespace controls {
namespace {

TEST(DecimalSeparatorOf, TakesOneAsciiCharacterAndFallsBackToAPoint) {
  const struct {
    const char* decimal_point;
    char separator;
  } cases[] = {
      {",", ','}, {".", '.'},  {"/", '/'}, {"٫", '.'},  // Arabic decimal separator: not ASCII
      {"", '.'},  {",,", '.'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalSeparatorOf(QString::fromUtf8(c.decimal_point)), c.separator)
        << c.decimal_point;
  }
  // Characters number texts use otherwise.
  for (const char* used : {"5", "0", "E", "e", "-", "+", " ", "\t"}) {
    EXPECT_EQ(DecimalSeparatorOf(QString::fromUtf8(used)), '.') << used;
  }
}

// route::LocaleSeparator reads a locale name with its own copy of Qt's decimal points
// (route/locale_decimal_points.h); Qt's own data must give the same separator for every name.
char QtSeparator(const QString& name) { return DecimalSeparatorOf(QLocale(name).decimalPoint()); }

TEST(LocaleSeparator, AgreesWithQtForEveryLocaleQtKnows) {
  const QList<QLocale> locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 500);
  std::vector<QString> names;
  for (const QLocale& locale : locales) {
    // The forms a locale variable takes: "de_CH", "de_CH.UTF-8", "sr_RS@latin", "de", "de.UTF-8".
    const QString language = QLocale::languageToCode(locale.language());
    for (const QString& name : {locale.name(), language}) {
      names.insert(names.end(), {name, name + ".UTF-8", name + "@latin", name + ".UTF-8@euro"});
    }
    names.push_back(language + "-" + QLocale::territoryToCode(locale.territory()).toLower());
  }
  // The table's own rows, so no row names what Qt does not know.
  for (const auto& row : route::kLanguageDecimalPoints) {
    names.push_back(QString::fromUtf8(row.name));
  }
  for (const auto& row : route::kTerritoryDecimalPoints) {
    names.push_back(QString::fromUtf8(row.name));
  }
  // Old language codes, and names of no language.
  for (const char* name : {"no_NO", "sh_RS", "mo", "in_ID", "iw_IL", "tl", "ji", "C", "POSIX",
                           "C.UTF-8", "", "_RU", "ru__CH", "de.CH", "xx_DE", "english"}) {
    names.push_back(QString::fromUtf8(name));
  }
  for (const QString& name : names) {
    EXPECT_EQ(route::LocaleSeparator(name.toStdString()), QtSeparator(name)) << name.toStdString();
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

// Without a reader of its own the program reads the locale variables as Qt does, again on a
// change; a C library without that locale changes nothing.
TEST(SystemNumberFormat, ReadsTheEnvironmentWithoutAReader) {
  const QByteArray saved = qgetenv("LC_ALL");
  qputenv("LC_ALL", "de_CH.UTF-8");
  WatchSystemLocale(*qApp);
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, '.');

  qputenv("LC_ALL", "ru_RU.UTF-8");
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  EXPECT_EQ(CurrentNumberFormat().decimal_separator, ',');

  if (saved.isNull()) {
    qunsetenv("LC_ALL");
  } else {
    qputenv("LC_ALL", saved);
  }
  WatchSystemLocale(*qApp);
}

}  // namespace
}  // namespace controls
