#include "cli/document_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cli {
namespace {

// Closes a descriptor when it goes out of scope, unless it was closed by hand.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  // Closes it now; the error of a close is the last word on what was written.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError::FromErrno(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error_number = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw FileError::FromErrno(error_number);
  }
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

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The file a save replaces: `path` itself, or the file a link there names.
std::string SaveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) throw FileError::FromErrno(errno);
  std::string target = resolved;
  std::free(resolved);
  return target;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw FileError::FromErrno(errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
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

void SaveFileAtomically(const std::string& path, std::string_view text) {
  const std::string target = SaveTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) throw FileError::FromErrno(errno);
  if (exists && !S_ISREG(existing.st_mode)) throw FileError("not a regular file");
  // A file the user may not write stays as it is, as it would if it were written in place.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    throw FileError::FromErrno(errno);
  }

  const std::string folder = FolderOf(target);
  std::string temporary = (folder == "/" ? "" : folder) + "/.varelon-XXXXXX";
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) throw FileError::FromErrno(errno);
  try {
    if (exists) {
      // The owner of the file replaced, where we may give it; otherwise it becomes ours.
      if (::fchown(file.get(), existing.st_uid, existing.st_gid) != 0) {
      }
    }
    const mode_t mode = exists ? existing.st_mode & 07777 : 0666 & ~CurrentUmask();
    if (::fchmod(file.get(), mode) != 0) throw FileError::FromErrno(errno);
    WriteAll(file.get(), text);
    if (::fsync(file.get()) != 0 || file.Close() != 0) throw FileError::FromErrno(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) throw FileError::FromErrno(errno);
  } catch (const FileError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // The rename itself to the disk. The file is in place whatever this says, and some file
  // systems cannot sync a folder.
  const Descriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_fd.get() >= 0) ::fsync(folder_fd.get());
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
