#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "files/open_file.h"
#include "files/wide_path.h"

namespace files {

int OpenForReading(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = EISDIR;
    return -1;
  }
  const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  // A name Windows cannot hold (a line break in it, say) names no file there.
  if (fd < 0 && errno == EINVAL) errno = ENOENT;
  return fd;
}

}  // namespace files
