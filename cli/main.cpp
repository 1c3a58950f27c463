#include <cstdio>
#include <iostream>
#include <istream>
#include <string>
#include <vector>

#include "cli/broken_pipe.h"
#include "cli/calc_run.h"
#include "cli/console.h"
#include "cli/document_files.h"
#include "cli/note_runner.h"
#include "route/system_separator.h"

int main(int argc, char** argv) {
  cli::UseConsole();
  cli::TakeBrokenPipeAsWriteFailure();
  const std::vector<std::string> args = cli::CommandLineArguments(argc, argv);
  // Standard input read so that a failed read is told from its end (a batch).
  cli::DescriptorReader input_reader(0, false);
  std::istream input(&input_reader);
  // The separator the system's settings give, by the rule the program follows.
  int status = cli::RunCalc(args, route::SystemSeparator(), input, std::cout, std::cerr,
                            cli::RunNoteProgram, cli::RunDiagramProgram);
  // std::cout writes through C stdio, which RunCalc's flush empties; what stdio holds or failed
  // to write after that is lost output too.
  if (status != cli::kExitWriteFailed && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
    std::cerr << cli::kWriteFailedMessage;
    status = cli::kExitWriteFailed;
  }
  return status;
}
