#include "route/decimal_separator.h"

namespace route {

bool IsUsableSeparator(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= ' ' || byte >= 0x7F) return false;  // blanks, controls, DEL, not ASCII
  if (c >= '0' && c <= '9') return false;
  return c != '+' && c != '-' && c != 'E' && c != 'e';
}

}  // namespace route
