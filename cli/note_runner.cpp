#include "cli/note_runner.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "cli/child_program.h"
#include "route/visible_text.h"

namespace cli {
namespace {

// What varelon-note wrote to its standard error, as a part of one message: its lines joined by a
// blank, the blanks around them left out.
std::string ReasonWritten(std::string_view text) {
  std::string reason;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty()) continue;
    if (!reason.empty()) reason += ' ';
    reason += line;
  }
  return route::Visible(reason);
}

// Runs varelon-note with `args`, the document's text on its standard input; its standard output.
std::string RunPainter(const std::string& text, const std::vector<std::string>& args,
                       const char* what) {
  const ChildOutcome outcome = RunBeside("varelon-note", args, text);
  if (!outcome.found) {
    throw std::runtime_error(std::string("varelon-note, which paints the ") + what +
                             ", is not beside varelon-calc");
  }
  if (outcome.status != 0) {
    // Its reason for the failure, told in varelon-calc's own one line.
    const std::string reason = ReasonWritten(outcome.errors);
    throw std::runtime_error(std::string("varelon-note did not paint the ") + what +
                             (reason.empty() ? "" : ": " + reason));
  }
  return outcome.output;
}

}  // namespace

std::string RunNoteProgram(const std::string& document_text, const std::string& name) {
  return RunPainter(document_text, {name}, "note");
}

std::string RunDiagramProgram(const document::Document& doc, report::DiagramFormat format) {
  return RunPainter(document::Write(doc), {"--diagram", std::string(report::DiagramSuffix(format))},
                    "diagram");
}

}  // namespace cli
