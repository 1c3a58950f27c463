#pragma once

#include <string>

#include "document/document.h"

namespace cli {

// The calculation note of a calculated document as PDF bytes, headed with `name`: painted by the
// program varelon-note beside varelon-calc (the same folder), which gets the document on its
// standard input, so that varelon-calc itself never loads Qt. Throws std::runtime_error with the
// reason when varelon-note is missing or fails.
std::string RunNoteProgram(const document::Document& doc, const std::string& name);

// The allowance diagram of a calculated document as SVG (`svg`) or PNG bytes, painted by
// varelon-note in the same way.
std::string RunDiagramProgram(const document::Document& doc, bool svg);

}  // namespace cli
