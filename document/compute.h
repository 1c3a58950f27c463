#pragma once

#include <optional>
#include <string>

#include "document/document.h"

namespace document {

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

// Runs the kind's calculation on a fresh table; never throws route::CalcError.
Outcome Compute(const KindInput& input);
// The same into `outcome`, whose table is cleared and reused: its cells keep their buffers, so
// one calculation after another allocates next to nothing.
void Compute(const KindInput& input, Outcome& outcome);
inline Outcome Compute(const Document& doc) { return Compute(doc.input); }

}  // namespace document
