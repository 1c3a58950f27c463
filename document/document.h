#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "casting/casting_calculation.h"
#include "forging/forging_calculation.h"
#include "own_route/own_route_calculation.h"
#include "rolled/rolled_calculation.h"
#include "route/route_steps.h"
#include "route/route_table.h"

// A calculation as a document: the inputs of one calculator window and, when it has been
// calculated, the result it showed. Saved as a `.varelon` file (docs/document-format.md).
namespace document {

inline constexpr std::string_view kFormatName = "varelon";
inline constexpr int kFormatMajor = 1;
inline constexpr int kFormatMinor = 0;
// The minor version of a document with the refined method on (in its input or its result): its
// key "refined" and result rows of 12 cells. A document without it is written as version 1.0.
inline constexpr int kRefinedFormatMinor = 1;
// The minor version that added the kind "route", a route of one's own; its documents are always
// written with it.
inline constexpr int kOwnRouteFormatMinor = 4;

// Reading a document never holds much more than the document itself: these bound the text, each
// string in it and the JSON values a reader builds. An edit holding a 1 MB number still fits.
inline constexpr std::size_t kMaxDocumentBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxTextBytes = 2 * 1024 * 1024;  // an edit text, cell or total
inline constexpr std::size_t kMaxJsonValues = 65536;
inline constexpr std::size_t kMaxJsonDepth = 32;
// The most JSON values a calculation's document at route::kMaxSteps steps holds: each row 13, each
// step 4 more in its tick and its refined texts, or 9 in a route of one's own, the rest fewer than
// 64 (a route of one's own's components of ρ₀ are bounded by the reader's count alone).
inline constexpr std::size_t kMostRouteValues =
    (route::kMaxSteps + 2) * 13 + route::kMaxSteps * 9 + 64;
// A part (part/part_document.h), the one kind that holds whole documents inside it, its surfaces'
// and its die forging's, takes this many values in all; part_document.cpp holds it above what a
// part of the most surfaces writes.
inline constexpr std::size_t kMaxPartJsonValues = 262144;

// A document refused: what() is one Russian sentence saying why, without the file name, which
// the caller puts in front («Файл «вал-12.varelon» не открыт: <what()>»).
class DocumentError : public std::runtime_error {
 public:
  explicit DocumentError(const std::string& message) : std::runtime_error(message) {}
};

// The input of one kind's window; `part` carries the edit texts, RG3, RG4 and the separator.
// Only what the calculation of the chosen kind reads is stored: the choices of the other rolling
// kind and the ticks of the lists not in use are left out, and read back as 0 and unticked. A
// route of one's own stores all its rows and of its part only what it reads (own_route::Input).
using KindInput = std::variant<rolled::Input, forging::Input, casting::Input, own_route::Input>;

// The part data of the input, whatever its kind.
const route::PartInput& PartOf(const KindInput& input);
route::PartInput& PartOf(KindInput& input);

// A completed calculation as its window shows it: the route table's rows 0 to the final row as
// cell texts, the totals (Edit4, Edit5) and whether the casting was reported not made. `rows`
// are indexed by route-table column; those shown are route::ShownColumns(refined), the others
// are empty.
struct ShownResult {
  std::vector<route::RouteTable::Row> rows;
  route::Totals totals;
  bool not_made = false;
  bool refined = false;  // calculated by the refined method: 12 columns shown

  int FinalRow() const { return static_cast<int>(rows.size()) - 1; }
  // The rows as a route table, for a grid to show.
  route::RouteTable Table() const;

  bool operator==(const ShownResult&) const = default;
};

struct Document {
  KindInput input;
  // The result last shown; a document saved before any calculation has none. It need not match
  // the input: a window keeps showing its last result while its inputs are changed.
  std::optional<ShownResult> result;
};

// Equal in everything a document file holds (see KindInput for what it leaves out).
bool operator==(const Document& a, const Document& b);

// Rows 0 to result.final_row of a table a calculation completed, the columns shown by the
// method it was calculated with.
ShownResult MakeShownResult(const route::RouteTable& table, const route::Result& result,
                            bool not_made, bool refined = false);

// Whether Read takes the result part or passes over it (a batch computes its own).
enum class ResultPart { kRead, kIgnore };

// Reads a document from its UTF-8 JSON text. Throws DocumentError on anything that is not a
// document this program can open; keys it does not know are ignored.
Document Read(std::string_view text, ResultPart result_part = ResultPart::kRead);

// The document as pretty JSON in a stable key order, ending with a newline. Throws DocumentError
// when Read would refuse the text (a choice outside its list, a text that is not UTF-8 or too
// long, a document over kMaxDocumentBytes): a file the program saves is always one it opens.
std::string Write(const Document& doc);

}  // namespace document
