// The writer on Windows. The bytes go into a temporary file named after its target in the
// target's folder, opened so that no other program may open or remove it while it is written,
// forced to the disk and then moved over the target in one step (MoveFileExW). What a killed save
// left is a temporary that no one holds, and the next save of the same target removes it.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "files/commit_hook.h"
#include "files/reasons.h"
#include "files/temporary_name.h"
#include "files/whole_file.h"
#include "files/wide_path.h"

namespace files {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The folder part of a path as written: "." for a bare name, the root itself for a name in a
// root ("C:\", "\").
std::string FolderOf(const std::string& path) {
  const std::size_t name = detail::NameStart(path);
  if (name == 0) return ".";
  std::size_t end = name - 1;  // the separator before the name
  // A root keeps its separator: "\" or "C:\".
  if (end == 0 || (end == 2 && path[1] == ':')) return path.substr(0, end + 1);
  if (name == 2 && path[1] == ':') return path.substr(0, 2);  // "C:x": the drive's folder
  return path.substr(0, end);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return IsSeparator(folder.back()) || folder.ends_with(':') ? folder + name : folder + "\\" + name;
}

bool NoRight(DWORD code) {
  return code == ERROR_ACCESS_DENIED || code == ERROR_WRITE_PROTECT ||
         code == ERROR_PRIVILEGE_NOT_HELD;
}

bool NoRoom(DWORD code) { return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL; }

bool HeldElsewhere(DWORD code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

std::string WriteFailure(DWORD code) {
  return NoRoom(code) ? reasons::kNoRoom : reasons::kWriteFailed;
}

std::string CreateFailure(DWORD code, const std::string& folder) {
  if (NoRight(code)) return reasons::NoRightToFolder(folder);
  if (NoRoom(code)) return reasons::kNoRoom;
  return reasons::CannotCreateIn(folder);
}

DWORD Attributes(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()); }

bool IsFolder(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether another program holds the file at `path` open and lets no one replace it, as a
// spreadsheet holds its CSV. Windows refuses the move onto it as a lack of rights.
bool OpenWithoutSharing(const std::string& path) {
  const HANDLE file = CreateFileW(Wide(path).c_str(), DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return false;
  }
  return HeldElsewhere(GetLastError());
}

std::string RenameFailure(DWORD code, const std::string& target, const std::string& folder) {
  if (IsFolder(Attributes(target))) return reasons::kFolderHere;
  if (HeldElsewhere(code) || (code == ERROR_ACCESS_DENIED && OpenWithoutSharing(target))) {
    return reasons::OpenElsewhere();
  }
  if (NoRight(code)) return reasons::NoRightToFolder(folder);
  return WriteFailure(code);
}

// For a target that is not there: the nearest part of its path that is there tells whether a
// folder is missing or a file stands where a folder should be. Nothing when its folder is there.
std::optional<std::string> MissingFolder(const std::string& target) {
  std::string folder = FolderOf(target);
  std::string missing;
  DWORD attributes = Attributes(folder);
  while (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND &&
        code != ERROR_INVALID_NAME && code != ERROR_DIRECTORY) {
      return CreateFailure(code, folder);
    }
    missing = folder;
    const std::string up = FolderOf(folder);
    if (up == folder || up == ".") return reasons::NoSuchFolder(missing);
    folder = up;
    attributes = Attributes(folder);
  }
  if (!IsFolder(attributes)) return reasons::FileNotFolder(folder);
  if (!missing.empty()) return reasons::NoSuchFolder(missing);
  return std::nullopt;
}

// Removes the temporaries of `target_name` in `folder` that no save holds open: what saves killed
// before their move left. One being written cannot be removed, and stays.
void RemoveLeftTemporaries(const std::string& folder, const std::string& target_name) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Wide(InFolder(folder, ".*~")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = Utf8(found.cFileName);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsTemporaryOf(name, target_name)) {
      continue;
    }
    DeleteFileW(Wide(InFolder(folder, name)).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Writes all of `bytes`. Returns 0 or the error code of the write that failed.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 24));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    bytes.remove_prefix(written);
  }
  return 0;
}

// The final path of the file a link names; nothing when the link leads nowhere.
std::optional<std::string> LinkTarget(const std::string& path) {
  const HANDLE file =
      CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring final_path(32768, L'\0');
  const DWORD length =
      GetFinalPathNameByHandleW(file, final_path.data(), static_cast<DWORD>(final_path.size()), 0);
  CloseHandle(file);
  if (length == 0 || length >= final_path.size()) return std::nullopt;
  final_path.resize(length);
  if (final_path.starts_with(L"\\\\?\\UNC\\")) {
    final_path = L"\\\\" + final_path.substr(8);
  } else if (final_path.starts_with(L"\\\\?\\")) {
    final_path = final_path.substr(4);
  }
  return Utf8(final_path);
}

}  // namespace

namespace detail {

std::size_t NameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  if (separator != std::string_view::npos) return separator + 1;
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;  // "C:name"
}

}  // namespace detail

std::optional<std::string> WriteWhole(const std::string& path, std::string_view bytes) {
  std::string target = path;
  DWORD attributes = Attributes(path);
  // A link is followed to the file it names, which is replaced; the link stays.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    const std::optional<std::string> named = LinkTarget(path);
    if (!named) return reasons::BrokenLink(path);
    target = *named;
    attributes = Attributes(target);
  }
  const std::string folder = FolderOf(target);
  const std::string target_name = target.substr(detail::NameStart(target));
  if (target_name.empty()) return reasons::kFolderHere;

  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists) {
    const DWORD code = GetLastError();
    if (code == ERROR_SHARING_VIOLATION) return reasons::OpenElsewhere();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND &&
        code != ERROR_INVALID_NAME && code != ERROR_DIRECTORY) {
      return CreateFailure(code, folder);
    }
    if (std::optional<std::string> missing = MissingFolder(target)) return missing;
  } else {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return reasons::kFolderHere;
    // Only a file is replaced: never a device.
    if (attributes & FILE_ATTRIBUTE_DEVICE) return reasons::kNotAFile;
    if (attributes & FILE_ATTRIBUTE_READONLY) return reasons::kWriteProtected;
    if (OpenWithoutSharing(target)) return reasons::OpenElsewhere();
  }

  RemoveLeftTemporaries(folder, target_name);
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring temporary;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = Wide(InFolder(folder, TemporaryName(target_name, FreshTag())));
    // No sharing: no other program opens it, and no save removes it, while it is written.
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      if (code != ERROR_FILE_EXISTS || attempt == 100) return CreateFailure(code, folder);
    }
  }
  const auto failed = [&](std::string reason) {
    DeleteFileW(temporary.c_str());
    return std::optional<std::string>(std::move(reason));
  };

  DWORD code = WriteAll(file, bytes);
  if (!code) code = static_cast<DWORD>(detail::Injected(testing::CommitStep::kSync));
  if (!code && !FlushFileBuffers(file)) code = GetLastError();
  if (!CloseHandle(file) && !code) code = GetLastError();
  if (code) return failed(WriteFailure(code));

  code = static_cast<DWORD>(detail::Injected(testing::CommitStep::kRename));
  if (!code && !MoveFileExW(temporary.c_str(), Wide(target).c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    code = GetLastError();
  }
  if (code) return failed(RenameFailure(code, target, folder));
  return std::nullopt;
}

}  // namespace files
