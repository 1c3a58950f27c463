#include <QByteArray>
#include <QtGlobal>

#include "paint/headless_platform.h"

namespace report {

void UseHeadlessPlatform() { qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen")); }

}  // namespace report
