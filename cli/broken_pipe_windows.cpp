#include "cli/broken_pipe.h"

namespace cli {

// Windows has no signal for it: a write into a pipe nobody reads fails as any other write does.
void TakeBrokenPipeAsWriteFailure() {}

}  // namespace cli
