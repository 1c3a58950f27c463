#include "controls/settings_change.h"

namespace controls {

void ForwardRegionalSettingsChanges(QCoreApplication&, QObject&) {}

}  // namespace controls
