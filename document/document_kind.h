#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace document {

// The word a document's "kind" key holds ("rolled", "forging", "casting", "gost7505", ...), by
// which the program finds the window that opens it; none for a text that is no JSON object
// within the document limits or has no such string. It checks nothing else: the kind's reader
// says what else is wrong.
std::optional<std::string> KindOf(std::string_view text);

// Every kind the program opens, by the word of its "kind" key: the calculations' (kKindWords), a
// die forging's (kGostKind) and a whole part's (part::kPartKind).
inline constexpr std::array<std::string_view, 6> kEveryKindWord = {"rolled", "forging",  "casting",
                                                                   "route",  "gost7505", "part"};

// What the refusal `said` of the whole document `text` says where every kind is opened (a file
// opened, a batch line, a note): a kind that no reader takes is refused among every kind, not
// among those of the calculations' reader that tried it last. Any other refusal is kept.
std::string AmongEveryKind(std::string_view text, std::string said);

}  // namespace document
