#include <QtGlobal>

#include "paint/headless_platform.h"

namespace report {

void UseHeadlessPlatform() { qunsetenv("QT_QPA_PLATFORM"); }

}  // namespace report
