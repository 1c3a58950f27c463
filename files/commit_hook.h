#pragma once

#include <cstddef>
#include <string_view>

#include "files/whole_file.h"

// What the shared part of the writer and each system's writer give one another.
namespace files::detail {

// The errno (on Windows the error code) the tests' hook injects before `step`, 0 when the step
// is to run.
int Injected(testing::CommitStep step);

// Whether the writer may put the bytes in an unnamed file where the system has them (the tests
// turn it off to take the path of a file system without them).
bool UnnamedTemporaries();

// Where the file's name begins in `path`: after the last folder separator of the system.
std::size_t NameStart(std::string_view path);

}  // namespace files::detail
