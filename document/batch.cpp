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
  std::size_t number;
  std::string text;
  bool too_long;
};

bool IsBlank(const std::string& line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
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
  std::vector<PendingLine> chunk;
  std::vector<std::string> answers;
  std::size_t line_number = 0;
  std::string line;
  bool too_long = false;
  bool more = true;
  while (more) {
    chunk.clear();
    std::size_t bytes = 0;
    while (chunk.size() < kBatchChunkLines && bytes < kBatchChunkBytes) {
      if (!reader.Next(line, too_long)) {
        more = false;
        break;
      }
      ++line_number;
      if (!too_long && IsBlank(line)) continue;
      bytes += line.size();
      chunk.push_back({line_number, std::move(line), too_long});
    }
    answers.assign(chunk.size(), std::string());
    RunParallel(threads, chunk.size(), [&](std::size_t i) {
      const PendingLine& pending = chunk[i];
      answers[i] = pending.too_long ? RefusalLine(pending.number, refusal::TooLarge())
                                    : AnswerLine(pending.number, pending.text);
    });
    for (const std::string& answer : answers) {
      out.write(answer.data(), static_cast<std::streamsize>(answer.size()));
      out.put('\n');
    }
    if (!out) return;  // nobody is reading the answers any more
  }
  out.flush();
}

}  // namespace document
