#pragma once

#include <string>
#include <string_view>

// Windows only: the program's texts and paths are UTF-8, the system's are UTF-16.
namespace files {

// `utf8` in UTF-16; a byte that is not UTF-8 becomes U+FFFD, which no file name holds.
std::wstring Wide(std::string_view utf8);

// `wide` in UTF-8.
std::string Utf8(std::wstring_view wide);

}  // namespace files
