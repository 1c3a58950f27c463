#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/document.h"

// The one calculation entry of every kind: the calculator windows, varelon-calc and documents
// (a batch line, a note) run a kind's input through it, so the kinds are told apart once.
namespace document {

// Called at the moment the casting calculation finds that such a casting is not made, while it
// goes on: the window opens its notice, varelon-calc prints it.
using NotMadeReport = std::function<void()>;

// Runs the calculation of the input's kind into `table` and returns the totals and the final
// row. Throws route::CalcError, leaving in `table` the cells written before the error; a casting
// found not made is reported to `on_not_made` (when given) as the check runs.
route::Result Calculate(const KindInput& input, route::RouteTable& table,
                        const NotMadeReport& on_not_made = {});

// A calculation run on a document's input, as the window runs it.
struct Outcome {
  // The table the calculation wrote: on an error, the cells written before it.
  route::RouteTable table;
  // Totals and final row; meaningful when the calculation completed.
  route::Result result{};
  // The casting calculation reported that such a casting is not made (it still completes).
  bool not_made = false;
  // The error box text (route::ErrorBoxText) when the calculation stopped with an error.
  std::optional<std::string> error;
  // Calculated by the refined method (12 columns shown).
  bool refined = false;

  bool Completed() const { return !error; }
  // What the window shows after the calculation; only when it completed.
  ShownResult Shown() const { return MakeShownResult(table, result, not_made, refined); }
};

// Calculate on a fresh table, its error caught into the outcome; never throws route::CalcError.
// The not-made report goes to `on_not_made` too, at its moment.
Outcome Compute(const KindInput& input, const NotMadeReport& on_not_made = {});
// The same into `outcome`, whose table is cleared and reused: its cells keep their buffers, so
// one calculation after another allocates next to nothing.
void Compute(const KindInput& input, Outcome& outcome, const NotMadeReport& on_not_made = {});
inline Outcome Compute(const Document& doc) { return Compute(doc.input); }

}  // namespace document
