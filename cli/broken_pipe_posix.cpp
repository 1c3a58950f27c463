#include <csignal>

#include "cli/broken_pipe.h"

namespace cli {

void TakeBrokenPipeAsWriteFailure() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace cli
