#include <windows.h>

#include "route/decimal_separator.h"
#include "route/system_separator.h"

namespace route {

char SystemSeparator() {
  wchar_t decimal[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
  // The length counts the closing zero: one character and its zero.
  if (length == 2 && decimal[0] < 0x80 && IsUsableSeparator(static_cast<char>(decimal[0]))) {
    return static_cast<char>(decimal[0]);
  }
  return '.';
}

}  // namespace route
