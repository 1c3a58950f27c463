#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "casting/casting_calculation.h"
#include "cli/route_options.h"
#include "document/document.h"
#include "document/format_words.h"
#include "forging/forging_calculation.h"
#include "rolled/rolled_calculation.h"

// The command line of varelon-calc, read into the input of one calculation.
namespace cli {

// A command line that names no calculation or gives it something it cannot take.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The file an option names: `name` itself, refused when it is empty.
const std::string& FileNamed(std::string_view option, const std::string& name);

// The words that choose the rolling kind, the forging kind and the material, in the order of
// the window's radio buttons RB1, RB2 (, RB3): the same words a document file uses.
inline constexpr const auto& kRollingNames = document::kRollingWords;
inline constexpr const auto& kForgingNames = document::kForgingWords;
inline constexpr const auto& kMaterialNames = document::kMaterialWords;
// The words of --surface, in the order of route::Surface.
inline constexpr const auto& kSurfaceNames = document::kSurfaceWords;

// The step lists --steps ticks items of, all labelled route::kStepListLabel in the windows, as the
// help and the messages tell them apart: rolled stock's one (CListB1), forging's in the order of
// kForgingNames (CListB1, clistb2), casting's in the order of casting::kStepLists (CListB1 to
// CListB5).
inline constexpr std::string_view kRolledStepList = "";
inline constexpr std::array<std::string_view, 2> kForgingStepLists = {"free forging",
                                                                      "die forging"};
inline constexpr std::array<std::string_view, 5> kCastingStepLists = {
    "sand moulds of class 0", "sand moulds of class 1", "sand moulds of class 2", "methods 1 and 2",
    "method 3"};

using document::KindInput;

// Where the calculation comes from: the options (and, with --save, goes to a document too), a
// document (--open) or JSON Lines of documents (--batch).
enum class Mode { kOptions, kOpen, kBatch };

struct Options {
  bool help = false;
  bool tsv = false;
  Mode mode = Mode::kOptions;
  KindInput input;                          // kOptions
  std::optional<std::string> save_file;     // kOptions with --save
  std::optional<std::string> csv_file;      // kOptions or kOpen with --csv
  std::optional<std::string> note_file;     // kOptions or kOpen with --note
  std::optional<std::string> diagram_file;  // kOptions or kOpen with --diagram (.svg or .png)
  std::string open_file;                    // kOpen
  std::optional<std::string> batch_file;    // kBatch; standard input when absent
  // kOptions with --save-route: the kind's calculation carried over into a route of one's own.
  std::optional<std::string> save_route_file;
  RouteGiven route_given;  // a route of one's own: its options as given
};

// Reads the arguments after the program name. Choices left out take item 0 and edits the
// window's default texts; the separator defaults to `default_separator`. --open and --batch
// take no kind and no option of a kind. Throws UsageError.
Options ParseOptions(std::span<const std::string> args, char default_separator);

}  // namespace cli
