#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "document/batch_answer.h"

namespace document {

// Lines of input are taken in chunks: one is answered while the next is read and the one before
// written. A chunk takes lines while it holds fewer than kBatchChunkLines of them and fewer than
// kBatchChunkBytes, and the reader takes another line only while the lines read and their
// answers not yet written, of all threads together, hold fewer than kBatchBytesInFlight bytes.
// So however long the input and however many the threads, the batch holds at most that, one line
// more (up to kMaxDocumentBytes) and what the answers to the lines read grow to, besides the room
// a line takes while it is being answered.
inline constexpr std::size_t kBatchChunkLines = 256;
inline constexpr std::size_t kBatchChunkBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kBatchBytesInFlight = 48 * 1024 * 1024;

// Computes documents given as JSON Lines, one document a line (its result part is ignored), and
// writes one answer a line in input order, each naming the line it answers: the rows and totals
// of the route, or the calculation's error, or the reason the line was refused. Blank lines are
// passed over without an answer. `threads` 0 uses every core. Stops early when `out` fails; only
// failures outside any one line (such as running out of memory) escape as exceptions. On glibc
// it keeps the allocator to two pools of memory for the rest of the process (M_ARENA_MAX), which
// takes effect when it runs before the process's first threads. `answer` writes each line's
// answer; a caller that knows more kinds of document passes its own, which hands the others to
// AppendAnswer.
using LineAnswer = void (*)(std::size_t line_number, std::string_view text, std::string& out);
void RunBatch(std::istream& in, std::ostream& out, unsigned threads,
              LineAnswer answer = AppendAnswer);

}  // namespace document
