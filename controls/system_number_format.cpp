#include "controls/system_number_format.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include "controls/settings_change.h"
#include "route/decimal_separator.h"
#include "route/system_separator.h"

namespace controls {
namespace {

class LocaleWatcher : public QObject {
 public:
  LocaleWatcher(QCoreApplication& app, DecimalPointReader reader)
      : QObject(&app), reader_(std::move(reader)) {
    Read();
    app.installEventFilter(this);
    ForwardRegionalSettingsChanges(app, *this);
  }

  route::NumberFormat format() const { return format_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The platform tells the application object; the widgets hear of it from there.
    if (watched == parent() && event->type() == QEvent::LocaleChange) Read();
    return false;
  }

 private:
  void Read() { format_.decimal_separator = DecimalSeparatorOf(reader_()); }

  DecimalPointReader reader_;
  route::NumberFormat format_;
};

QPointer<LocaleWatcher> watcher;

}  // namespace

char DecimalSeparatorOf(const QString& decimal_point) {
  if (decimal_point.size() == 1 && decimal_point[0].unicode() < 0x80) {
    const char c = static_cast<char>(decimal_point[0].unicode());
    if (route::IsUsableSeparator(c)) return c;
  }
  return '.';
}

void WatchSystemLocale(QCoreApplication& app, DecimalPointReader reader) {
  // The system's settings (on Linux the locale the environment names, read as QLocale::system()
  // reads it), by the rule varelon-calc follows too.
  if (!reader) reader = [] { return QString(QChar(route::SystemSeparator())); };
  delete watcher;
  watcher = new LocaleWatcher(app, std::move(reader));
}

route::NumberFormat CurrentNumberFormat() {
  return watcher ? watcher->format() : route::NumberFormat{};
}

}  // namespace controls
