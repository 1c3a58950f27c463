#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "files/descriptor.h"
#include "route/visible_text.h"

namespace files {
namespace {

std::function<int(testing::CommitStep)>& CommitHook() {
  static std::function<int(testing::CommitStep)> hook;
  return hook;
}

// The errno the hook injects before `step`, 0 when the step is to run.
int Injected(testing::CommitStep step) { return CommitHook() ? CommitHook()(step) : 0; }

// A name from outside, its control characters shown as escapes so the reason stays one line.
std::string Quoted(std::string_view text) { return "«" + route::Visible(text) + "»"; }

// The folder part of a path as written: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr char kFolderHere[] = "под этим именем уже есть папка";
constexpr char kNoRoom[] = "на диске не хватает места";

std::string NoRightToFolder(const std::string& folder) {
  return "нет права на запись в папку " + Quoted(folder);
}

bool NoRight(int error_number) {
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
}

bool NoRoom(int error_number) { return error_number == ENOSPC || error_number == EDQUOT; }

// Why writing the bytes, forcing them to the disk or closing the file failed.
std::string WriteFailure(int error_number) {
  return NoRoom(error_number) ? kNoRoom : "запись на диск не удалась";
}

// Why a new file could not be made in `folder`.
std::string CreateFailure(int error_number, const std::string& folder) {
  if (NoRight(error_number)) return NoRightToFolder(folder);
  if (NoRoom(error_number)) return kNoRoom;
  return "файл не удалось создать в папке " + Quoted(folder);
}

// Why the written file could not take the target's place.
std::string RenameFailure(int error_number, const std::string& folder) {
  if (NoRight(error_number)) return NoRightToFolder(folder);
  if (error_number == EISDIR || error_number == ENOTEMPTY || error_number == EEXIST) {
    return kFolderHere;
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
    if (up == folder) return "папки " + Quoted(missing) + " не существует";
    folder = up;
  }
  if (!S_ISDIR(info.st_mode)) return Quoted(folder) + " — это файл, а не папка";
  if (!missing.empty()) return "папки " + Quoted(missing) + " не существует";
  return std::nullopt;
}

// A new file beside the target, open for writing, and its name: readable by its owner alone
// while the bytes of a file that is there go into it, else with the mode a new file gets in
// that folder (the umask and any default ACL applied by the system).
std::pair<int, std::string> CreateTemporary(const std::string& folder, bool replacing) {
  static std::atomic<unsigned> counter{0};
  const std::string prefix = (folder == "/" ? "" : folder) + "/.varelon-";
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0;; ++attempt) {
    unsigned long long seed = static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()) ^
                              (static_cast<unsigned long long>(::getpid()) << 20) ^
                              (counter++ * 0x9E3779B97F4A7C15ull);
    std::string name = prefix;
    for (int i = 0; i < 8; ++i, seed /= 36) name += kLetters[seed % 36];
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 100) return {fd, name};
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

// Writes, forces to the disk and renames the temporary file over `target`. Returns the reason it
// could not, the temporary file then being the caller's to remove.
std::optional<std::string> Fill(int fd_number, const std::string& temporary,
                                const std::string& target, const std::string& folder,
                                const struct stat* existing, std::string_view bytes) {
  Descriptor fd(fd_number);
  if (existing) {
    // The owner of the file replaced where we may give it (root may); otherwise it becomes
    // ours. Then its mode, which a change of owner may have cut (set-user-ID).
    if (::fchown(fd.get(), existing->st_uid, existing->st_gid) != 0) {
    }
    if (::fchmod(fd.get(), existing->st_mode & 07777) != 0) return CreateFailure(errno, folder);
  }
  if (const int error_number = WriteAll(fd.get(), bytes)) return WriteFailure(error_number);

  int error_number = Injected(testing::CommitStep::kSync);
  if (!error_number && ::fsync(fd.get()) != 0) error_number = errno;
  if (!error_number && fd.Close() != 0) error_number = errno;
  if (error_number) return WriteFailure(error_number);

  error_number = Injected(testing::CommitStep::kRename);
  if (!error_number && ::rename(temporary.c_str(), target.c_str()) != 0) error_number = errno;
  if (error_number) return RenameFailure(error_number, folder);
  return std::nullopt;
}

}  // namespace

std::string NotSaved(std::string_view path, std::string_view reason) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const bool sentence = reason.ends_with('.') || reason.ends_with('!') || reason.ends_with('?');
  return "Файл " + Quoted(name) + " не сохранён: " + std::string(reason) + (sentence ? "" : ".");
}

std::optional<std::string> WriteWhole(const std::string& path, std::string_view bytes) {
  // A link is followed to the file it names, which is replaced; the link stays.
  std::string target = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return "ссылка " + Quoted(path) + " не ведёт ни к какому файлу";
    target = resolved;
    std::free(resolved);
  }
  const std::string folder = FolderOf(target);

  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (!exists) {
    if (errno != ENOENT && errno != ENOTDIR) return CreateFailure(errno, folder);
    if (std::optional<std::string> missing = MissingFolder(target)) return missing;
  } else {
    if (S_ISDIR(info.st_mode)) return kFolderHere;
    // Only a file is replaced: never a device such as /dev/full, nor a pipe.
    if (!S_ISREG(info.st_mode)) return "под этим именем уже есть не файл, а устройство или канал";
    // A file the user may not write stays as it is, as it would were it written in place.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      if (errno == EACCES || errno == EPERM) return "файл защищён от записи";
      return CreateFailure(errno, folder);
    }
  }

  const auto [fd, temporary] = CreateTemporary(folder, exists);
  if (fd < 0) return CreateFailure(errno, folder);
  std::optional<std::string> failure =
      Fill(fd, temporary, target, folder, exists ? &info : nullptr, bytes);
  if (failure) {
    ::unlink(temporary.c_str());
    return failure;
  }
  // The rename itself to the disk. The new file is in place, and the old one gone, whatever
  // this says, so it is not a failure to report; some file systems cannot sync a folder.
  const Descriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_fd.get() >= 0) ::fsync(folder_fd.get());
  return std::nullopt;
}

namespace testing {

void SetCommitHook(std::function<int(CommitStep)> hook) { CommitHook() = std::move(hook); }

}  // namespace testing
}  // namespace files
