#include "files/temporary_name.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace files {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLongestName = 255;  // bytes on Linux, UTF-16 units on Windows
// "." before the name, "." and the tag after it, "~" last.
constexpr std::size_t kAdded = 1 + 1 + kTagLength + 1;

// The target's name as the temporary name holds it: cut before a UTF-8 continuation byte.
std::string_view Stem(std::string_view target_name) {
  std::size_t length = target_name.size();
  if (length <= kLongestName - kAdded) return target_name;
  length = kLongestName - kAdded;
  while (length > 0 && (static_cast<unsigned char>(target_name[length]) & 0xC0) == 0x80) --length;
  return target_name.substr(0, length);
}

}  // namespace

std::string TemporaryName(std::string_view target_name, std::string_view tag) {
  std::string name = ".";
  name += Stem(target_name);
  name += '.';
  name += tag;
  name += '~';
  return name;
}

bool IsTemporaryOf(std::string_view entry, std::string_view target_name) {
  const std::string_view stem = Stem(target_name);
  if (entry.size() != stem.size() + kAdded) return false;
  if (!entry.starts_with('.') || entry.substr(1, stem.size()) != stem) return false;
  const std::string_view rest = entry.substr(1 + stem.size());
  if (!rest.starts_with('.') || !rest.ends_with('~')) return false;
  return rest.substr(1, kTagLength).find_first_not_of(kLetters) == std::string_view::npos;
}

std::string FreshTag() {
  static const std::uint64_t seed = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }();
  static std::atomic<std::uint64_t> counter{0};
  // splitmix64 of the seed, the time and a counter: different within a process by the counter,
  // across processes by the seed.
  std::uint64_t x =
      seed ^ (counter++ * 0x9E3779B97F4A7C15ull) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  std::string tag;
  for (std::size_t i = 0; i < kTagLength; ++i, x /= kLetters.size()) {
    tag += kLetters[x % kLetters.size()];
  }
  return tag;
}

}  // namespace files
