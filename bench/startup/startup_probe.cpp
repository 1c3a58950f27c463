/*
 * Runs a Qt program until its window has painted once, then reports its memory and quits. An event
 * filter on the window catches the first paint, and two chained timers print the two lines and end
 * the event loop.
 */
#include "bench/startup/startup_probe.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kRestMilliseconds = 300;

// Reads the VmRSS line of the process status; -1 if the file does not open or has no such line.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      // Later repaints must not start the timers again.
      seen_ = true;
      // After this paint event is handled: the window is on screen.
      QTimer::singleShot(0, [] {
        std::printf("shown\n");
        // Output to a pipe is buffered, so without the flush the reader would time the line late.
        std::fflush(stdout);
        QTimer::singleShot(kRestMilliseconds, [] {
          std::printf("rss %ld\n", ResidentKilobytes());
          std::fflush(stdout);
          QCoreApplication::exit(0);
        });
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int RunStartupProbe(int argc, char** argv, const std::function<QWidget*(QApplication&)>& start) {
  QApplication app(argc, argv);
  QWidget* window = start(app);
  // The window is its parent and so deletes it.
  new FirstPaint(window);
  return QApplication::exec();
}
