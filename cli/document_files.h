#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

// The files varelon-calc reads: a document opened, a batch's input. It writes its files with
// files::WriteWhole, as the windows do.
namespace cli {

// A file that could not be read or written: what() is the reason (the system's, strerror).
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& reason) : std::runtime_error(reason) {}
  // The system's reason for `error_number`.
  static FileError FromErrno(int error_number);
};

// Standard input and output, the other things a batch reads and writes, in messages.
inline constexpr std::string_view kStandardInputName = "standard input";

// The text of the file at `path`, at most `limit` + 1 bytes of it: enough for the reader to see
// that the file is over its limit, never the whole of a huge file or of /dev/zero. A folder is
// refused (EISDIR). Throws FileError.
std::string ReadFileText(const std::string& path, std::size_t limit);

// A file descriptor read as a stream. A failed read throws FileError out of whatever reads the
// stream, since a stream would take it for the end of the input.
class DescriptorReader : public std::streambuf {
 public:
  // Reads `fd`, which it closes when `owned`.
  DescriptorReader(int fd, bool owned) : fd_(fd), owned_(owned) {}
  // Opens the file at `path` for reading; a folder is refused. Throws FileError.
  explicit DescriptorReader(const std::string& path);
  ~DescriptorReader() override;
  DescriptorReader(const DescriptorReader&) = delete;
  DescriptorReader& operator=(const DescriptorReader&) = delete;

 protected:
  int_type underflow() override;

 private:
  int fd_;
  bool owned_;
  std::array<char, 1 << 16> buffer_;
};

}  // namespace cli
