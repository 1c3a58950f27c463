#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/calc_options.h"
#include "document/document.h"
#include "report/diagram_formats.h"

namespace cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitCalculationError = 1;
// A wrong command line, or a file to read (--open, --batch) that cannot be read or is no
// document.
inline constexpr int kExitUsage = 2;
// The table, the answers or the help went to standard output and did not all arrive (the disk
// is full, the output closed, a pipe broken), or the --save file could not be written.
inline constexpr int kExitWriteFailed = 3;
inline constexpr std::string_view kWriteFailedMessage =
    "varelon-calc: the output could not be written\n";

// The status of a run that wrote everything it had to `out`: done when it has all arrived,
// otherwise kExitWriteFailed once kWriteFailedMessage is on `err`.
int Delivered(std::ostream& out, std::ostream& err);

// The run's end once its command line is wrong: the one line that says why on `err`; kExitUsage.
int WrongCommandLine(std::ostream& err, const UsageError& error);
// The run's end once --help is given: the help on `out`, as Delivered says.
int PrintHelp(std::ostream& out, std::ostream& err);

// The options `parse()` reads off the command line (it throws UsageError); none once the run is
// over, its exit status in `status`: a wrong command line said, or the help printed.
template <class Parse>
auto ReadOptions(const Parse& parse, std::ostream& out, std::ostream& err, int& status)
    -> std::optional<decltype(parse())> {
  try {
    auto options = parse();
    if (!options.help) return options;
    status = PrintHelp(out, err);
  } catch (const UsageError& e) {
    status = WrongCommandLine(err, e);
  }
  return std::nullopt;
}

// "varelon-calc: <file>: <reason>", the one line that says which file and what is wrong.
void FileMessage(std::ostream& err, std::string_view file, std::string_view reason);

// Writes one more output of the calculation printed (the document, its table as CSV, its note),
// the text made by `make`, to `file` whole or not at all; kExitWriteFailed once the message is on
// `err`.
int WriteOutput(const std::string& file, const std::function<std::string()>& make,
                std::ostream& err);

// Each of the route's findings (document/findings.h) is one line on standard error after this.
inline constexpr std::string_view kFindingPrefix = "замечание: ";

// Makes the calculation note of a calculated document as PDF bytes: `document_text` is the
// document as document::Write (or, for a die forging by GOST 7505-89, document::WriteGost) makes
// it, `name` its file name, empty when it has none. Throws std::exception with the reason it
// cannot. The program's is RunNoteProgram (note_runner.h).
using NotePdfMaker =
    std::function<std::string(const std::string& document_text, const std::string& name)>;

// The file name of `path`, the part after its last '/', which heads a note: that of the document
// opened, or saved; empty for an empty path.
std::string FileName(const std::string& path);

// Whether --note (`note_file`) is given to a run that has no painter of the note; the refusal
// is then on `err`.
bool RefusedWithoutPainter(const std::optional<std::string>& note_file,
                           const NotePdfMaker& make_note, std::ostream& err);

// Writes one more output to `file`, when given, as WriteOutput does, and sets `status` to
// kExitWriteFailed when it is not written.
void WriteIfGiven(const std::optional<std::string>& file, const std::function<std::string()>& make,
                  std::ostream& err, int& status);

// Makes the allowance diagram of a calculated document as the bytes of a file in `format`. Throws
// std::exception with the reason it cannot. The program's is RunDiagramProgram (note_runner.h).
using DiagramMaker =
    std::function<std::string(const document::Document& doc, report::DiagramFormat format)>;

// varelon-calc without its process: the arguments after the program name in, the exit status
// out. A batch without a file reads `in`. The table goes to `out` only when the calculation
// succeeds; messages go to `err`. `out` is flushed at the end, and a write or flush it refuses
// makes kExitWriteFailed. --note uses `make_note` and --diagram `make_diagram`, each refused
// without one.
int RunCalc(std::span<const std::string> args, char default_separator, std::istream& in,
            std::ostream& out, std::ostream& err, const NotePdfMaker& make_note = {},
            const DiagramMaker& make_diagram = {});

}  // namespace cli
