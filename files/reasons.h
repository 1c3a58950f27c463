#pragma once

#include <string>
#include <string_view>

// The Russian reasons the writer gives, one set for every system: each goes after a colon in
// «Файл «…» не сохранён: …». The system's writer (whole_file_posix.cpp, whole_file_windows.cpp)
// tells which one applies from its own error codes.
namespace files::reasons {

inline constexpr char kFolderHere[] = "под этим именем уже есть папка";
inline constexpr char kNotAFile[] = "под этим именем уже есть не файл, а устройство или канал";
inline constexpr char kWriteProtected[] = "файл защищён от записи";
inline constexpr char kNoRoom[] = "на диске не хватает места";
inline constexpr char kWriteFailed[] = "запись на диск не удалась";

// A name from outside in «», its control characters shown as escapes so the reason stays one line.
std::string Quoted(std::string_view text);

std::string NoRightToFolder(std::string_view folder);
std::string CannotCreateIn(std::string_view folder);
std::string NoSuchFolder(std::string_view folder);
std::string FileNotFolder(std::string_view path);
std::string BrokenLink(std::string_view path);
// Another program holds the file open and lets no one replace it (Windows).
std::string OpenElsewhere();

}  // namespace files::reasons
