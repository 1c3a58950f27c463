#pragma once

#include <cstdlib>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

// The runtime folder (XDG_RUNTIME_DIR) Qt looks for, given to the tests as a private folder of
// the build's own: without one Qt warns that the variable is not set, in every test and in every
// listing of a test binary's cases; with the desktop's own a test would lean on the session it
// happens to run in.
namespace route::testing {

// Sets XDG_RUNTIME_DIR to the build's folder for the tests, made if need be, with the mode 0700
// Qt asks of it. Call before the QGuiApplication is made; programs the test starts inherit it.
inline void UsePrivateRuntimeFolder() {
#if !defined(_WIN32)
  const char* folder = VARELON_TEST_RUNTIME_DIR;
  mkdir(folder, 0700);  // fails harmlessly when another test binary made it first
  chmod(folder, 0700);
  setenv("XDG_RUNTIME_DIR", folder, 1);
#endif
}

}  // namespace route::testing
