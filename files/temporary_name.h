#pragma once

#include <string>
#include <string_view>

// The name of the temporary file a save writes beside its target before it takes the target's
// place: hidden, named after the target and marked by a tag of its own,
// ".вал-12.varelon.k3x9q0aa~". The next save of the same target recognises what a killed save left
// under such a name.
namespace files {

// The tag's length and letters: lower-case Latin letters and digits.
inline constexpr std::size_t kTagLength = 8;

// The temporary name for the file named `target_name` (a name alone, no folder). A long name is
// cut, at a whole UTF-8 character, so that the temporary name stays within 255 bytes.
std::string TemporaryName(std::string_view target_name, std::string_view tag);

// Whether `entry` (a name in the target's folder) is a temporary name of `target_name`, whatever
// its tag.
bool IsTemporaryOf(std::string_view entry, std::string_view target_name);

// A fresh tag: kTagLength letters, different for each call in a process and across processes.
std::string FreshTag();

}  // namespace files
