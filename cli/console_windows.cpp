#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "cli/console.h"
#include "files/wide_path.h"

namespace cli {
namespace {

UINT console_code_page = 0;

void GiveTheCodePageBack() {
  if (console_code_page != 0) SetConsoleOutputCP(console_code_page);
}

}  // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(files::Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

void UseConsole() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // A console shows what is written to it in its output code page: UTF-8 while this runs.
  const UINT previous = GetConsoleOutputCP();
  if (previous != 0 && previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
    console_code_page = previous;
    std::atexit(GiveTheCodePageBack);
  }
}

}  // namespace cli
