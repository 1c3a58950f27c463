#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc_run.h"

namespace {

// The decimal separator of the system locale; "." when it is not a single ASCII character.
char LocaleSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  if (point && std::strlen(point) == 1 && static_cast<unsigned char>(point[0]) < 0x80) {
    return point[0];
  }
  return '.';
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = cli::RunCalc(args, LocaleSeparator(), std::cout, std::cerr);
  // std::cout writes through C stdio, which RunCalc's flush empties; what stdio holds or failed
  // to write after that is lost output too.
  if (status != cli::kExitWriteFailed && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
    std::cerr << cli::kWriteFailedMessage;
    status = cli::kExitWriteFailed;
  }
  return status;
}
