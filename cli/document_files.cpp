#include "cli/document_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/descriptor.h"
#include "files/open_file.h"

namespace cli {
namespace {

using files::Descriptor;

int OpenForReading(const std::string& path) {
  const int fd = files::OpenForReading(path);
  if (fd < 0) throw FileError::FromErrno(errno);
  return fd;
}

ssize_t ReadSome(int fd, char* data, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(fd, data, size);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw FileError::FromErrno(errno);
  return got;
}

}  // namespace

FileError FileError::FromErrno(int error_number) { return FileError(std::strerror(error_number)); }

std::string ReadFileText(const std::string& path, std::size_t limit) {
  const Descriptor file(OpenForReading(path));
  std::string text;
  std::size_t size = 0;
  while (size <= limit) {
    if (size == text.size()) {
      text.resize(std::min(limit + 1, std::max<std::size_t>(2 * size, 1 << 16)));
    }
    const ssize_t got = ReadSome(file.get(), text.data() + size, text.size() - size);
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  text.resize(size);
  return text;
}

DescriptorReader::DescriptorReader(const std::string& path)
    : fd_(OpenForReading(path)), owned_(true) {}

DescriptorReader::~DescriptorReader() {
  if (owned_) ::close(fd_);
}

DescriptorReader::int_type DescriptorReader::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const ssize_t got = ReadSome(fd_, buffer_.data(), buffer_.size());
  if (got == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(buffer_[0]);
}

}  // namespace cli
