#pragma once

#include <string>
#include <string_view>

#include "document/document.h"
#include "report/diagram_formats.h"

namespace cli {

// How varelon-note is run, as it says on a wrong command line (and its manual page shows).
inline constexpr std::string_view kNoteUsage =
    "usage: varelon-note NAME < DOCUMENT > PDF\n"
    "       varelon-note --diagram svg|png < DOCUMENT > FILE\n";

// The calculation note of a calculated document (its text, of any kind) as PDF bytes, headed
// with `name`: painted by the program varelon-note beside varelon-calc (the same folder), which
// gets the document on its standard input, so that varelon-calc itself never loads Qt. Throws
// std::runtime_error with the reason when varelon-note is missing or fails.
std::string RunNoteProgram(const std::string& document_text, const std::string& name);

// The allowance diagram of a calculated document as SVG (`svg`) or PNG bytes, painted by
// varelon-note in the same way.
std::string RunDiagramProgram(const document::Document& doc, report::DiagramFormat format);

}  // namespace cli
