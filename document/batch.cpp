#include "document/batch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "document/batch_answer.h"
#include "document/document.h"
#include "document/line_reader.h"
#include "document/refusals.h"

namespace document {
namespace {

struct PendingLine {
  std::size_t number = 0;
  std::string text;
  bool too_long = false;
};

bool IsBlank(const std::string& line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// Buffers kept from one chunk to the next hold at most this much each.
constexpr std::size_t kKeptBufferBytes = 64 * 1024;

void Release(std::string& buffer) {
  if (buffer.capacity() > kKeptBufferBytes) std::string().swap(buffer);
}

// Runs work(0) to work(count - 1) on `threads` threads, this one among them, and rethrows the
// first exception any of them raised.
template <class Work>
void RunParallel(unsigned threads, std::size_t count, const Work& work) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_mutex;
  const auto run = [&] {
    try {
      for (std::size_t i = next++; i < count; i = next++) work(i);
    } catch (...) {
      const std::lock_guard lock(failure_mutex);
      if (!failure) failure = std::current_exception();
      next = count;
    }
  };
  std::vector<std::thread> helpers;
  const std::size_t helper_count = std::min<std::size_t>(threads, count) - (count > 0 ? 1 : 0);
  for (std::size_t t = 0; t < helper_count; ++t) {
    try {
      helpers.emplace_back(run);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running do all the work
    }
  }
  run();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void RunBatch(std::istream& in, std::ostream& out, unsigned threads) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // Anything over the document limit is refused unread; Read tells the rest by its own rules.
  LineReader reader(in, kMaxDocumentBytes);
  // The lines of a chunk and their answers; each keeps its buffer from one chunk to the next.
  std::vector<PendingLine> chunk;
  std::vector<std::string> answers;
  std::size_t line_number = 0;
  bool more = true;
  while (more) {
    std::size_t count = 0;
    std::size_t bytes = 0;
    while (count < kBatchChunkLines && bytes < kBatchChunkBytes) {
      if (chunk.size() == count) chunk.emplace_back();
      PendingLine& pending = chunk[count];
      if (!reader.Next(pending.text, pending.too_long)) {
        more = false;
        break;
      }
      pending.number = ++line_number;
      if (!pending.too_long && IsBlank(pending.text)) continue;
      bytes += pending.text.size();
      ++count;
    }
    if (answers.size() < count) answers.resize(count);
    RunParallel(threads, count, [&](std::size_t i) {
      const PendingLine& pending = chunk[i];
      std::string& answer = answers[i];
      answer.clear();
      if (pending.too_long) {
        AppendRefusal(pending.number, refusal::TooLarge(), answer);
      } else {
        AppendAnswer(pending.number, pending.text, answer);
      }
      answer += '\n';
    });
    for (std::size_t i = 0; i < count; ++i) {
      out.write(answers[i].data(), static_cast<std::streamsize>(answers[i].size()));
      // A long line's buffers go, so the memory of the next chunk stays bounded by its own lines.
      Release(chunk[i].text);
      Release(answers[i]);
    }
    if (!out) return;  // nobody is reading the answers any more
  }
  out.flush();
}

}  // namespace document
