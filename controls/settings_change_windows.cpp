#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <cwchar>

#include "controls/settings_change.h"

namespace controls {
namespace {

// Sees every message Qt takes from Windows, in a window's procedure or from the thread's queue.
class RegionalSettingsFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  RegionalSettingsFilter(QCoreApplication& app, QObject& owner) : QObject(&owner), app_(app) {
    app_.installNativeEventFilter(this);
  }
  ~RegionalSettingsFilter() override { app_.removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "windows_generic_MSG" && type != "windows_dispatcher_MSG") return false;
    const MSG& msg = *static_cast<const MSG*>(message);
    // The control panel and SetLocaleInfo's callers broadcast the section "intl".
    if (msg.message == WM_SETTINGCHANGE && msg.lParam != 0 &&
        std::wcscmp(reinterpret_cast<const wchar_t*>(msg.lParam), L"intl") == 0) {
      QCoreApplication::postEvent(&app_, new QEvent(QEvent::LocaleChange));
    }
    return false;  // Qt handles the message as before
  }

 private:
  QCoreApplication& app_;
};

}  // namespace

void ForwardRegionalSettingsChanges(QCoreApplication& app, QObject& owner) {
  new RegionalSettingsFilter(app, owner);
}

}  // namespace controls
