#pragma once

#include <string>
#include <string_view>

namespace cli {

// A text the user gave, for a message: at most 40 characters (cut between UTF-8 sequences) and
// "…", control characters as escapes (route::Visible) so the message stays on one line.
std::string Shown(std::string_view text);

// "--option value" for a message, the value as Shown gives it; an empty value shows as "".
std::string Given(std::string_view option, std::string_view value);

// A file name for a message: whole, since the name is what tells the user which file is meant,
// but with control characters as escapes; the empty name shows as "".
std::string ShownFile(std::string_view path);

}  // namespace cli
