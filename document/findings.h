#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "route/number_text.h"

// The route's findings («Замечания»): what an engineer checks a calculated route for, found once
// from the result shown and the inputs it was calculated from, and shown by every output (the
// window, the note, varelon-calc's standard error, the batch answers). No Qt.
namespace document {

// Σ2z(max) − Σ2z(min) against Td₀ − Tdₙ, from the texts shown (the totals and the tolerances of
// the stock row and the final row). The two sides are always equal in exact arithmetic; the
// limit allowances are differences of sizes written with 15 significant digits, so the last
// digits of the sides can differ.
struct SumsCheck {
  std::string left_value;   // Σ(max) − Σ(min), "2165"; "?" when a text is no number
  std::string right_value;  // Td₀ − Tdₙ
  bool equal = false;       // the two values print the same
  std::string difference;   // |left − right| in µm when they do not; the error when "?"
  // The sides differ by half a unit of the last digit the tolerances Td₀ and Tdₙ are printed
  // with, or more: more than the 15-digit sizes can explain.
  bool differs_beyond_printed_digit = false;
};

// `result` must have the title and stock rows.
SumsCheck CheckSums(const ShownResult& result, const route::NumberFormat& format);

// What a finding is about; a batch answer names it by FindingKindWord.
enum class FindingKind {
  kToleranceNotReached,      // the last step's own tolerance is wider than the part's
  kAccuracyReachedEarly,     // an earlier step's tolerance already is no wider than the part's
  kNegativeAllowance,        // a limit allowance below zero
  kSizeNotPositive,          // a calculated or accepted size of 0 or less
  kSumsCheck,                // Σ2z(max) − Σ2z(min) differs from Td₀ − Tdₙ
  kLimitAllowancesInverted,  // a step's 2z(max) below its 2z(min)
  kAllowanceBelowMinimum,    // a step's accepted 2z(min) below its calculated 2z(min)
  kRangeMismatch             // the blank's accepted size outside the size range chosen for it
};

// "tolerance-not-reached", "accuracy-reached-early", "negative-allowance", "size-not-positive",
// "sums-check", "limit-allowances-inverted", "allowance-below-minimum", "range-mismatch".
std::string_view FindingKindWord(FindingKind kind);

struct Finding {
  FindingKind kind;
  int row;           // the route-table row it is about; 0 for the route as a whole
  std::string text;  // one Russian sentence

  bool operator==(const Finding&) const = default;
};

// The rows of a result: 0 to the final row.
using Rows = std::span<const route::RouteTable::Row>;

// «allowance-below-minimum» of the step in row `row` (≥ 2) of `rows`: its accepted minimum limit
// allowance (the last column, the difference of the accepted sizes) lies below the minimum
// allowance calculated for it (2z(min) of column 4) by more than the binary noise of those sizes.
// The sentence names the step, its name's runs of blanks collapsed, and both values, and ends
// with `why` (the cause and what to do, without the full stop). None when the row keeps its
// minimum, when its accepted minimum is below zero (that is a negative allowance) or when a cell
// it reads is no number.
std::optional<Finding> AllowanceBelowMinimum(Rows rows, int row, const route::NumberFormat& format,
                                             std::string_view why);

// The findings of `result`, calculated from `input`, each a Russian sentence naming the step by
// its row text (its runs of blanks collapsed) and giving the cell texts involved, in this order:
// - the last step's own tolerance (its grade's value at the part's size, which the part's
//   tolerance replaces in the final row) is wider than the part's: the route does not reach the
//   part's accuracy;
// - an earlier step's tolerance already is no wider than the part's: the steps after it serve the
//   surface finish only;
// - the blank's accepted size is outside the rolled bar's chosen diameter range, or above the
//   upper bound of the chosen range of a casting's or a free forging's largest size;
// then row by row: a negative limit allowance with its cause (a tolerance wider than the row
// above's; accepted sizes out of order), or else a maximum limit allowance below the minimum one
// with its cause, and an accepted minimum allowance below the calculated one
// (AllowanceBelowMinimum: by the short method's rounding to the nearest digit, or by the refined
// method's toward more material); then row by row a calculated or accepted size of 0 or less;
// last the sums check above. A limit allowance is a difference of sizes written with 15
// significant digits: what lies within the last digit of those sizes is no finding. A route with
// none gives none. Never throws: a cell that is no number (a document edited by hand) only leaves
// out the findings that read it.
std::vector<Finding> RouteFindings(const KindInput& input, const ShownResult& result);
// The same of a completed calculation's table, rows 0 to `final_row`, and its totals; the numbers
// the calculation wrote are taken as the table remembers them rather than read from their texts.
// The findings are written into `slots` from the first on, each text into the buffer its slot
// already has (a batch reuses them answer after answer); returns how many there are. Slots
// after them are left as they are, and more are added when needed.
std::size_t RouteFindings(const KindInput& input, const route::RouteTable& table, int final_row,
                          const route::Totals& totals, std::vector<Finding>& slots);

// The sentences of RouteFindings, as the window, the note and standard error show them.
std::vector<std::string> Findings(const KindInput& input, const ShownResult& result);

}  // namespace document
