#pragma once

#include <istream>
#include <ostream>

namespace document {

// Lines of input taken at a time: the memory of a batch is bounded by two chunks' lines and their
// answers (one being answered while the next is read and the one before written), however long
// the input.
inline constexpr std::size_t kBatchChunkLines = 256;
inline constexpr std::size_t kBatchChunkBytes = 16 * 1024 * 1024;

// Computes documents given as JSON Lines, one document a line (its result part is ignored), and
// writes one answer a line in input order, each naming the line it answers: the rows and totals
// of the route, or the calculation's error, or the reason the line was refused. Blank lines are
// passed over without an answer. `threads` 0 uses every core. Stops early when `out` fails; only
// failures outside any one line (such as running out of memory) escape as exceptions.
void RunBatch(std::istream& in, std::ostream& out, unsigned threads);

}  // namespace document
