#include "document/batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "document/batch_answer.h"
#include "document/document.h"
#include "document/line_reader.h"
#include "document/refusals.h"

namespace document {
namespace {

struct PendingLine {
  std::size_t number = 0;
  std::size_t begin = 0;  // in the chunk's text
  std::size_t size = 0;
  bool too_long = false;
};

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// Answers kept from one chunk to the next hold at most this much each.
constexpr std::size_t kKeptBufferBytes = 64 * 1024;

void Release(std::string& buffer) {
  if (buffer.capacity() > kKeptBufferBytes) std::string().swap(buffer);
}

// The threads share the allocator's pools of memory: by itself it would give each thread a pool
// of its own (up to eight a core), which keeps the room of the longest line that thread ever
// answered, so that the memory of a batch of long lines grew with the number of threads. Two
// pools serve the whole process once this has run before its first threads start: the calling
// thread's and one more. The threads allocate about once a line, so they rarely wait on a pool.
void SharePools() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
#endif
}

// The bytes of the lines read and of their answers, across all threads, until the answers are
// written: the reader takes another line only while they stay below kBatchBytesInFlight.
class BytesInFlight {
 public:
  std::size_t Bytes() const { return bytes_.load(std::memory_order_relaxed); }
  // Lines read, or answered.
  void Add(std::size_t bytes) { bytes_.fetch_add(bytes, std::memory_order_relaxed); }
  // Lines and answers written.
  void Remove(std::size_t bytes) { bytes_.fetch_sub(bytes, std::memory_order_relaxed); }

 private:
  // On a cache line of its own, away from the counters the threads take lines by.
  alignas(64) std::atomic<std::size_t> bytes_{0};
};

// The lines of a chunk, one after another in one text, and their answers. The text keeps its
// room from one chunk to the next, so that reading a line takes no memory of its own once the
// chunks have grown to fit the lines; each answer keeps a short buffer.
struct Chunk {
  std::string text;
  std::vector<PendingLine> lines;
  std::vector<std::string> answers;
  std::size_t count = 0;  // the lines in use

  std::string_view Line(std::size_t i) const {
    return std::string_view(text).substr(lines[i].begin, lines[i].size);
  }
};

// Reads into `chunk` the next lines that are not blank, up to kBatchChunkLines, while they hold
// fewer than kBatchChunkBytes and all the bytes in flight (theirs included) stay below
// kBatchBytesInFlight; false when the input has ended (the chunk may still hold lines). With
// nothing in flight it takes at least one line.
bool ReadChunk(LineReader& reader, std::size_t& line_number, Chunk& chunk,
               BytesInFlight& in_flight) {
  chunk.count = 0;
  chunk.text.clear();
  bool more = true;
  while (chunk.count < kBatchChunkLines && chunk.text.size() < kBatchChunkBytes &&
         in_flight.Bytes() + chunk.text.size() < kBatchBytesInFlight) {
    if (chunk.lines.size() == chunk.count) chunk.lines.emplace_back();
    PendingLine& pending = chunk.lines[chunk.count];
    pending.begin = chunk.text.size();
    if (!reader.Next(chunk.text, pending.too_long)) {
      more = false;
      break;
    }
    pending.size = chunk.text.size() - pending.begin;
    pending.number = ++line_number;
    if (!pending.too_long && IsBlank(chunk.Line(chunk.count))) {
      chunk.text.resize(pending.begin);
      continue;
    }
    ++chunk.count;
  }
  in_flight.Add(chunk.text.size());
  if (chunk.answers.size() < chunk.count) chunk.answers.resize(chunk.count);
  return more;
}

// Answers line `i` of the chunk with `answer_line`; gives the bytes of its answer.
std::size_t Answer(Chunk& chunk, std::size_t i, LineAnswer answer_line) {
  const PendingLine& pending = chunk.lines[i];
  std::string& answer = chunk.answers[i];
  answer.clear();
  if (pending.too_long) {
    AppendRefusal(pending.number, refusal::TooLarge(), answer);
  } else {
    answer_line(pending.number, chunk.Line(i), answer);
  }
  answer += '\n';
  return answer.size();
}

// Answers go out in blocks of about this size: one write a block rather than one an answer,
// which through standard output's small buffer would be a system call every few answers. A
// longer answer is written by itself.
constexpr std::size_t kWriteBlockBytes = 1024 * 1024;

// Writes the answers of a chunk in order, gathered in `block` (emptied, its buffer kept), lets go
// of the long answers' buffers and takes the chunk's bytes out of those in flight.
void Write(Chunk& chunk, std::string& block, std::ostream& out, BytesInFlight& in_flight) {
  const auto write = [&](const std::string& text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  };
  std::size_t written = chunk.text.size();
  for (std::size_t i = 0; i < chunk.count; ++i) {
    std::string& answer = chunk.answers[i];
    written += answer.size();
    if (answer.size() >= kWriteBlockBytes) {
      if (!block.empty()) write(block);
      block.clear();
      write(answer);
    } else {
      block += answer;
      if (block.size() >= kWriteBlockBytes) {
        write(block);
        block.clear();
      }
    }
    Release(answer);
  }
  if (!block.empty()) write(block);
  block.clear();
  in_flight.Remove(written);
}

// Threads that answer the lines of one chunk at a time, the calling thread among them: Start
// hands them a chunk and returns at once, so the calling thread can read and write meanwhile;
// Finish joins in on the chunk's lines until all are answered. The helper threads live as long as
// the batch, and are stopped and joined however it ends.
class Workers {
 public:
  Workers(unsigned threads, BytesInFlight& in_flight, LineAnswer answer)
      : in_flight_(in_flight), answer_(answer) {
    // Room first: a vector failing to grow once threads run would leave them unjoined, which ends
    // the program.
    helpers_.reserve(threads);
    for (unsigned t = 1; t < threads; ++t) {
      try {
        helpers_.emplace_back([this] { Help(); });
      } catch (const std::system_error&) {
        break;  // no more threads to be had: the ones running do all the work
      }
    }
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
      next_ = kNoMoreLines;  // a helper amid a chunk takes no other line of it
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
  }

  // The chunk must stay as it is until Finish has returned.
  void Start(Chunk& chunk) {
    std::unique_lock lock(mutex_);
    // A helper that has only just woken to the last chunk may still be looking at its lines.
    idle_.wait(lock, [&] { return busy_ == 0; });
    chunk_ = &chunk;
    next_ = 0;
    ++generation_;
    lock.unlock();
    wake_.notify_all();
  }

  // Answers the rest of the chunk's lines with the helpers and waits for theirs; rethrows the
  // first exception any thread raised on the chunk.
  void Finish() {
    Work(*chunk_);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return busy_ == 0; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  // Larger than any chunk's count, and far enough from the top that taking more lines does not
  // wrap around.
  static constexpr std::size_t kNoMoreLines = std::numeric_limits<std::size_t>::max() / 2;
  static constexpr std::size_t kLinesAtOnce = 8;
  static constexpr std::size_t kLinesAtTheEnd = 32;

  void Work(Chunk& chunk) {
    try {
      // Eight lines at a time, and one at a time near the chunk's end so that the threads
      // finish it together: threads taking turns line by line would pass the counter, and the
      // neighbouring answers' strings, back and forth between their caches at every line.
      for (;;) {
        const std::size_t step =
            next_.load(std::memory_order_relaxed) + kLinesAtTheEnd < chunk.count ? kLinesAtOnce : 1;
        const std::size_t first = next_.fetch_add(step);
        if (first >= chunk.count) break;
        const std::size_t end = std::min(first + step, chunk.count);
        std::size_t answers = 0;
        for (std::size_t i = first; i < end; ++i) answers += Answer(chunk, i, answer_);
        in_flight_.Add(answers);
      }
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      next_ = kNoMoreLines;
    }
  }

  void Help() {
    std::size_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      Chunk& chunk = *chunk_;
      ++busy_;
      lock.unlock();
      Work(chunk);
      lock.lock();
      if (--busy_ == 0) idle_.notify_all();
    }
  }

  BytesInFlight& in_flight_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a chunk to answer, or the end
  std::condition_variable idle_;  // no helper is answering lines
  Chunk* chunk_ = nullptr;
  std::size_t generation_ = 0;        // counts the chunks started
  std::atomic<std::size_t> next_{0};  // the chunk's next line to take
  unsigned busy_ = 0;                 // helpers answering the chunk's lines
  bool stop_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> helpers_;
  LineAnswer answer_;
};

}  // namespace

// The calling thread reads the next chunk while the helpers answer this one, then joins them on
// it, and writes its answers while they begin on the next: reading and writing overlap the
// computing, and at most two chunks are in memory at once. When the bytes in flight let it read
// no line ahead, it reads once this chunk's answers are written.
void RunBatch(std::istream& in, std::ostream& out, unsigned threads, LineAnswer answer) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  SharePools();
  // Anything over the document limit is refused unread; Read tells the rest by its own rules.
  LineReader reader(in, kMaxDocumentBytes);
  std::size_t line_number = 0;
  BytesInFlight in_flight;
  Chunk chunks[2];
  Chunk* current = &chunks[0];
  Chunk* next = &chunks[1];
  bool more = ReadChunk(reader, line_number, *current, in_flight);
  Workers workers(threads, in_flight, answer);
  workers.Start(*current);
  std::string block;  // the answers gathered for one write
  for (;;) {
    // The answers to the chunks before a failure to read still go out, as a batch read chunk by
    // chunk would have written them.
    std::exception_ptr read_failure;
    next->count = 0;
    try {
      if (more) more = ReadChunk(reader, line_number, *next, in_flight);
    } catch (...) {
      read_failure = std::current_exception();
      next->count = 0;
    }
    workers.Finish();
    if (next->count > 0) workers.Start(*next);
    Write(*current, block, out, in_flight);
    if (read_failure) std::rethrow_exception(read_failure);
    if (!out) return;  // nobody is reading the answers any more
    if (next->count == 0) {
      if (!more) break;
      // Nothing is in flight now: the next chunk has at least one line, or the input has ended.
      more = ReadChunk(reader, line_number, *next, in_flight);
      if (next->count == 0) break;
      workers.Start(*next);
    }
    std::swap(current, next);
  }
  out.flush();
}

}  // namespace document
