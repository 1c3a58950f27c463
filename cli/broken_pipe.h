#pragma once

namespace cli {

// Makes a write into a pipe that nobody reads any more fail as any other write does, rather than
// end the program: varelon-calc then says that its output could not be written and exits with
// kExitWriteFailed (`varelon-calc --batch F | head -c1`). Where the system has no such signal
// there is nothing to do.
void TakeBrokenPipeAsWriteFailure();

}  // namespace cli
