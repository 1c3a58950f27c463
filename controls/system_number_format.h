#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "route/number_text.h"

namespace controls {

// The separator a locale's decimal point gives the engine: the decimal point itself when it is
// one character route::IsUsableSeparator takes, "." otherwise (the engine reads and writes single
// bytes, and a digit, sign or 'E' would make number texts ambiguous).
char DecimalSeparatorOf(const QString& decimal_point);

// Where the decimal point comes from; the program reads the system's settings
// (route::SystemSeparator).
using DecimalPointReader = std::function<QString()>;

// Reads the decimal point now and again on every QEvent::LocaleChange the application receives,
// which Windows' message of changed regional settings becomes (ForwardRegionalSettingsChanges).
// A second call replaces the first watcher (tests pass their own reader).
void WatchSystemLocale(QCoreApplication& app, DecimalPointReader reader = {});

// The number format every calculation is given: the one place that holds the separator.
// "." until WatchSystemLocale has run.
route::NumberFormat CurrentNumberFormat();

}  // namespace controls
