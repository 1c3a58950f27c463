#pragma once

#include <string>

// Opening a file to read it by its UTF-8 path, as the system wants it: on Windows as Unicode and
// in binary (no CR taken away). Each system has its own file (open_file_posix.cpp,
// open_file_windows.cpp).
namespace files {

// A descriptor open for reading the file at `path`, not passed on to programs started; -1 with
// errno set when it cannot be opened (EISDIR for a folder).
int OpenForReading(const std::string& path);

}  // namespace files
