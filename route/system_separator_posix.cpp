#include <cstdlib>

#include "route/locale_separator.h"
#include "route/system_separator.h"

namespace route {

char SystemSeparator() { return EnvironmentSeparator(std::getenv); }

}  // namespace route
