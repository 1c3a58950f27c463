// Answers the JSON Lines on standard input to standard output through RunBatch on the number of
// threads its argument gives (0 or none: every core), so that a test can hold a batch to its
// memory bound on more threads than the machine has cores.
#include <iostream>
#include <string>

#include "document/batch.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const unsigned threads = argc > 1 ? static_cast<unsigned>(std::stoul(argv[1])) : 0;
  document::RunBatch(std::cin, std::cout, threads);
  std::cout.flush();
  return std::cout ? 0 : 3;
}
