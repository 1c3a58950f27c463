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

}  // namespace route::testing
