#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace document {

// Splits a stream into lines at '\n' without ever holding more of one line than a limit (and one
// byte), so a batch whose input has no newline in gigabytes still runs in bounded memory.
class LineReader {
 public:
  LineReader(std::istream& in, std::size_t limit);

  // Appends the next line to `text`, without its end ("\n" or "\r\n"; the input's last line may
  // have none); false at the end of the input. A line longer than the limit without its end is
  // passed over to its end: `too_long` is set and nothing appended.
  bool Next(std::string& text, bool& too_long);

 private:
  bool Fill();

  std::streambuf* source_;
  std::size_t limit_;
  std::vector<char> block_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace document
