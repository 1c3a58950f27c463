#include <locale.h>

#include <cstdlib>

#include "route/c_number.h"

namespace route {

Extended CStrtold(const char* text, char** end) {
  // The toolkit sets LC_NUMERIC from the environment, so the conversion names its locale.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(text, end, c_locale);
}

}  // namespace route
