#include "system_number_format.h"

#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QPointer>

namespace controls {
namespace {

class LocaleWatcher : public QObject {
 public:
  LocaleWatcher(QCoreApplication& app, DecimalPointReader reader)
      : QObject(&app), reader_(std::move(reader)) {
    Read();
    app.installEventFilter(this);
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
    return static_cast<char>(decimal_point[0].unicode());
  }
  return '.';
}

void WatchSystemLocale(QCoreApplication& app, DecimalPointReader reader) {
  if (!reader) reader = [] { return QLocale::system().decimalPoint(); };
  delete watcher;
  watcher = new LocaleWatcher(app, std::move(reader));
}

route::NumberFormat CurrentNumberFormat() {
  return watcher ? watcher->format() : route::NumberFormat{};
}

}  // namespace controls
