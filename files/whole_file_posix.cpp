// The writer on Linux and other POSIX systems. The bytes go into an unnamed file in the target's
// folder where the system has one (Linux's O_TMPFILE), so a save killed while writing leaves
// nothing; the file gets a name after its target only once it is written and forced to the disk,
// and is then renamed over the target. Elsewhere the file is named from the start. Either way the
// writer holds a lock on it, and a save removes any temporary of its target that no writer holds,
// which is what a killed save left.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#include "files/commit_hook.h"
#include "files/descriptor.h"
#include "files/reasons.h"
#include "files/temporary_name.h"
#include "files/whole_file.h"

namespace files {
namespace {

using reasons::Quoted;

// The folder part of a path as written: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (folder == "/" ? "" : folder) + "/" + name;
}

bool NoRight(int error_number) {
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
}

bool NoRoom(int error_number) { return error_number == ENOSPC || error_number == EDQUOT; }

// Why writing the bytes, forcing them to the disk or closing the file failed.
std::string WriteFailure(int error_number) {
  return NoRoom(error_number) ? reasons::kNoRoom : reasons::kWriteFailed;
}

// Why a new file could not be made in `folder`.
std::string CreateFailure(int error_number, const std::string& folder) {
  if (NoRight(error_number)) return reasons::NoRightToFolder(folder);
  if (NoRoom(error_number)) return reasons::kNoRoom;
  return reasons::CannotCreateIn(folder);
}

// Why the written file could not take the target's place.
std::string RenameFailure(int error_number, const std::string& folder) {
  if (NoRight(error_number)) return reasons::NoRightToFolder(folder);
  if (error_number == EISDIR || error_number == ENOTEMPTY || error_number == EEXIST) {
    return reasons::kFolderHere;
  }
  return WriteFailure(error_number);
}

// For a target that is not there: the nearest part of its path that is there tells whether a
// folder is missing or a file stands where a folder should be. Nothing when its folder is there.
std::optional<std::string> MissingFolder(const std::string& target) {
  std::string folder = FolderOf(target);
  std::string missing;
  struct stat info {};
  while (::stat(folder.c_str(), &info) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) return CreateFailure(errno, folder);
    missing = folder;
    const std::string up = FolderOf(folder);
    if (up == folder) return reasons::NoSuchFolder(missing);
    folder = up;
  }
  if (!S_ISDIR(info.st_mode)) return reasons::FileNotFolder(folder);
  if (!missing.empty()) return reasons::NoSuchFolder(missing);
  return std::nullopt;
}

// Takes the lock that tells a save in progress from a killed one. A file system without locks
// gives none, and its temporaries are then never taken for a killed save's.
void Lock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EINTR) {
  }
}

// Removes the temporaries of `target_name` in `folder` that no save holds: what saves killed
// before their rename left. A temporary whose lock cannot be had stays.
void RemoveLeftTemporaries(const std::string& folder, const std::string& target_name) {
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryOf(entry->d_name, target_name)) continue;
    const std::string path = InFolder(folder, entry->d_name);
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
  }
  ::closedir(listing);
}

// A file open for writing in `folder`, locked, and its name once it has one.
struct Temporary {
  int fd = -1;
  std::string path;  // empty while the file has no name
};

// A new file in `folder`: readable by its owner alone while the bytes of a file that is there go
// into it, else with the mode a new file gets in that folder (the umask and any default ACL
// applied by the system). Unnamed where the system and the folder's file system allow it.
Temporary CreateTemporary(const std::string& folder, const std::string& target_name, bool replacing,
                          bool unnamed) {
  const mode_t mode = replacing ? 0600 : 0666;
  if (unnamed) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
      Lock(fd);
      return {fd, {}};
    }
    // No unnamed files here (an older kernel, a file system without them): a named one. Any
    // other error is what a named file would meet too.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return {};
  }
  for (int attempt = 0;; ++attempt) {
    std::string path = InFolder(folder, TemporaryName(target_name, FreshTag()));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      Lock(fd);
      return {fd, std::move(path)};
    }
    if (errno != EEXIST || attempt == 100) return {};
  }
}

// Gives the unnamed file a temporary name in `folder`. Returns 0, or the errno of the link that
// failed; ENOSYS when the system cannot link an open file at all (no /proc, no privilege).
int Name(Temporary& temporary, const std::string& folder, const std::string& target_name) {
  const std::string open_file = "/proc/self/fd/" + std::to_string(temporary.fd);
  for (int attempt = 0;; ++attempt) {
    std::string path = InFolder(folder, TemporaryName(target_name, FreshTag()));
    int result = ::linkat(AT_FDCWD, open_file.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    if (result != 0 && errno == ENOENT) {
      result = ::linkat(temporary.fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
      if (result != 0 && (errno == ENOENT || errno == EPERM)) return ENOSYS;
    }
    if (result == 0) {
      temporary.path = std::move(path);
      return 0;
    }
    if (errno != EEXIST || attempt == 100) return errno;
  }
}

// Writes all of `bytes`, going on after a write the system cut short or a signal interrupted.
// Returns 0 or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;  // nothing taken and no reason given: it would never end
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// What became of one attempt to put the file in place.
struct Outcome {
  std::optional<std::string> failure;
  bool unnamed_unusable = false;  // the unnamed file could not be named: try a named one
};

// Writes, forces to the disk, names (when unnamed) and renames the temporary file over `target`.
// A temporary with a name that is not in place is removed before this returns, where it can be.
Outcome Fill(Temporary temporary, const std::string& target, const std::string& target_name,
             const std::string& folder, const struct stat* existing, std::string_view bytes) {
  Descriptor fd(temporary.fd);
  const auto failed = [&](std::string reason) {
    if (!temporary.path.empty()) ::unlink(temporary.path.c_str());
    return Outcome{std::move(reason)};
  };
  if (existing) {
    // The owner of the file replaced where we may give it (root may); otherwise it becomes
    // ours. Then its mode, which a change of owner may have cut (set-user-ID).
    if (::fchown(fd.get(), existing->st_uid, existing->st_gid) != 0) {
    }
    if (::fchmod(fd.get(), existing->st_mode & 07777) != 0) {
      return failed(CreateFailure(errno, folder));
    }
  }
  if (const int error_number = WriteAll(fd.get(), bytes)) return failed(WriteFailure(error_number));

  int error_number = detail::Injected(testing::CommitStep::kSync);
  if (!error_number && ::fsync(fd.get()) != 0) error_number = errno;
  if (error_number) return failed(WriteFailure(error_number));
  if (temporary.path.empty()) {
    error_number = Name(temporary, folder, target_name);
    if (error_number == ENOSYS) return Outcome{std::nullopt, true};
    if (error_number) return failed(CreateFailure(error_number, folder));
  }

  error_number = detail::Injected(testing::CommitStep::kRename);
  if (!error_number && ::rename(temporary.path.c_str(), target.c_str()) != 0) error_number = errno;
  if (error_number) return failed(RenameFailure(error_number, folder));
  // In place: the lock goes with the descriptor. The error of a close is the last word on what
  // was written, but the file has taken the target's place by now, so it changes nothing.
  fd.Close();
  return {};
}

}  // namespace

namespace detail {

std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace detail

std::optional<std::string> WriteWhole(const std::string& path, std::string_view bytes) {
  // A link is followed to the file it names, which is replaced; the link stays.
  std::string target = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return reasons::BrokenLink(path);
    target = resolved;
    std::free(resolved);
  }
  const std::string folder = FolderOf(target);
  const std::string target_name = target.substr(detail::NameStart(target));

  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (!exists) {
    if (errno != ENOENT && errno != ENOTDIR) return CreateFailure(errno, folder);
    if (std::optional<std::string> missing = MissingFolder(target)) return missing;
  } else {
    if (S_ISDIR(info.st_mode)) return reasons::kFolderHere;
    // Only a file is replaced: never a device such as /dev/full, nor a pipe.
    if (!S_ISREG(info.st_mode)) return reasons::kNotAFile;
    // A file the user may not write stays as it is, as it would were it written in place.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      if (errno == EACCES || errno == EPERM) return reasons::kWriteProtected;
      return CreateFailure(errno, folder);
    }
  }

  RemoveLeftTemporaries(folder, target_name);
  Outcome outcome{std::nullopt, true};
  for (bool unnamed = detail::UnnamedTemporaries(); outcome.unnamed_unusable; unnamed = false) {
    Temporary temporary = CreateTemporary(folder, target_name, exists, unnamed);
    if (temporary.fd < 0) return CreateFailure(errno, folder);
    outcome = Fill(temporary, target, target_name, folder, exists ? &info : nullptr, bytes);
  }
  if (outcome.failure) return outcome.failure;
  // The rename itself to the disk. The new file is in place, and the old one gone, whatever
  // this says, so it is not a failure to report; some file systems cannot sync a folder.
  const Descriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_fd.get() >= 0) ::fsync(folder_fd.get());
  return std::nullopt;
}

}  // namespace files
