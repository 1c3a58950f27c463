// Writes docs/example.varelon: the example input of the format's description with the result
// the engine computes for it. Usage: document_example > docs/example.varelon
#include <iostream>

#include "document/tests/document_testing.h"

int main() {
  std::cout << document::Write(document::testing::Calculated(document::testing::CastingInput()));
  return 0;
}
