#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace route::testing {

// A new empty folder under the tests' temporary folder, named `stem` and a random tag, on every
// system; its path without a closing separator.
inline std::string FreshFolder(const std::string& stem) {
  static std::mt19937_64 random{std::random_device{}()};
  for (;;) {
    const std::string path =
        ::testing::TempDir() + stem + "_" + std::to_string(random() % 1000000007);
    if (std::filesystem::create_directory(path)) return path;
  }
}

// A UTF-8 path (as the program's are) for the standard library's streams, which on Windows read
// a narrow name in the system's 8-bit code page.
inline std::filesystem::path Utf8Path(const std::string& utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

}  // namespace route::testing
