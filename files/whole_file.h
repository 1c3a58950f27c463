#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The one way the program and varelon-calc write a user's file: through a temporary file in the
// target's folder that takes the old file's place only once every byte is written and forced to
// the disk, so a failed write leaves the old file as it was and nothing beside it. Where the
// system has unnamed files (Linux) the bytes go into one, so a save killed while writing leaves
// nothing either; a temporary with a name is named after its target, and the next save of that
// target removes what a killed save left. No Qt: the windows and the command line share it, and
// with it one set of reasons. Each system has its own file behind this interface
// (whole_file_posix.cpp, whole_file_windows.cpp); paths are UTF-8 on every system.
namespace files {

// Writes `bytes` to the file at `path` (a link is followed to the file it names). Returns nothing
// when the file is in place, else why not, in Russian, to go after a colon: a folder on the way
// is missing, a file stands where a folder should be, a folder (or a device) has the file's name,
// the file is write-protected, the folder may not be written, the disk has no room, the disk
// refused the write. A file that was there keeps its mode and, where it may be given, its owner;
// a new file gets the mode a new file gets in its folder.
std::optional<std::string> WriteWhole(const std::string& path, std::string_view bytes);

// The file's name in `path`: what follows the last folder separator of the system ("/", and on
// Windows "\" too).
std::string_view NameOf(std::string_view path);

// «Файл «вал-12.varelon» не сохранён: <reason>.», naming the file by its name alone; the full
// stop is added unless the reason ends a sentence (the document library's reasons do).
std::string NotSaved(std::string_view path, std::string_view reason);

namespace testing {

// The two steps that put a written file in place: the bytes forced to the disk, then the file,
// named by then, renamed over the target.
enum class CommitStep { kSync, kRename };

// Tests only: `hook` is called once every byte is written, before each commit step; what it
// returns, when not 0, is the errno that step then fails with (a disk failing an fsync cannot be
// had on demand). The hook may also change the folder, for the step to meet a real failure. An
// empty hook removes it.
void SetCommitHook(std::function<int(CommitStep)> hook);

// Tests only: false makes the writer name its temporary file from the start, as it does on a
// system or file system without unnamed files; true (the default) uses them where there are.
void SetUnnamedTemporaries(bool allowed);

}  // namespace testing
}  // namespace files
