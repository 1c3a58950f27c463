#pragma once

#include <QCoreApplication>
#include <QObject>

namespace controls {

// Tells `app` of a change of the system's regional settings as a QEvent::LocaleChange sent to
// it, for as long as `owner` lives. Qt's Windows platform does not: it leaves Windows' message
// that the regional settings changed (WM_SETTINGCHANGE for "intl") unheard, so the windows would
// keep the decimal separator they started with. Linux's settings are the environment's, which
// cannot change under a running program: nothing to watch there. Each system has its own file
// (settings_change_posix.cpp, settings_change_windows.cpp).
void ForwardRegionalSettingsChanges(QCoreApplication& app, QObject& owner);

}  // namespace controls
