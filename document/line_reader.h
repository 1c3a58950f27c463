#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace document {

// Splits a stream into lines at '\n' without ever holding more of one line than a limit, so a
// batch whose input has no newline in gigabytes still runs in bounded memory.
class LineReader {
 public:
  LineReader(std::istream& in, std::size_t limit);

  // The next line, without its '\n' (a '\r' before it stays: JSON reads it as a blank); false at
  // the end of the input. A line over the limit is passed over to its end: `too_long` is set and
  // `line` left empty.
  bool Next(std::string& line, bool& too_long);

 private:
  bool Fill();

  std::streambuf* source_;
  std::size_t limit_;
  std::vector<char> block_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace document
