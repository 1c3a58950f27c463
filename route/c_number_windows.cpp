#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "route/c_number.h"

namespace route {

// MinGW-w64's strtold converts to the x87 format exactly, with the decimal point of the C
// library's current locale, which stays "C" unless something set another: then the point is
// given as that locale spells it.
Extended CStrtold(const char* text, char** end) {
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || std::strcmp(point, ".") == 0) return std::strtold(text, end);
  std::string local(text);
  const std::size_t at = local.find('.');
  if (at != std::string::npos) local.replace(at, 1, point);
  char* local_end = nullptr;
  const Extended value = std::strtold(local.c_str(), &local_end);
  // The end in `text`: as far in as the local copy was read, less what the point grew by.
  std::size_t read = static_cast<std::size_t>(local_end - local.c_str());
  if (at != std::string::npos && read > at) read -= std::strlen(point) - 1;
  if (end) *end = const_cast<char*>(text) + read;
  return value;
}

}  // namespace route
