#include "document/line_reader.h"

#include <cstring>

namespace document {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

}  // namespace

LineReader::LineReader(std::istream& in, std::size_t limit)
    : source_(in.rdbuf()), limit_(limit), block_(kBlockBytes) {}

bool LineReader::Fill() {
  if (!source_) return false;
  const std::streamsize got =
      source_->sgetn(block_.data(), static_cast<std::streamsize>(block_.size()));
  begin_ = 0;
  end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  return end_ > 0;
}

bool LineReader::Next(std::string& text, bool& too_long) {
  too_long = false;
  const std::size_t line = text.size();  // where the line starts in `text`
  bool started = false;
  // One byte over the limit is held, which may be the '\r' of a "\r\n" rather than the line's.
  const std::size_t held = limit_ + 1;
  while (true) {
    if (begin_ == end_ && !Fill()) break;
    started = true;
    const char* start = block_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
    if (!too_long && text.size() - line + length > held) {
      too_long = true;
      text.resize(line);
    }
    if (!too_long) text.append(start, length);
    begin_ += length;
    if (newline) {
      ++begin_;
      if (text.size() > line && text.back() == '\r') text.pop_back();
      break;
    }
  }
  if (!too_long && text.size() - line > limit_) {
    too_long = true;
    text.resize(line);
  }
  return started;
}

}  // namespace document
