#include "report/diagram_formats.h"

namespace report {

// No Qt SVG on Windows: PNG for a picture, PDF for a drawing that scales.
std::span<const DiagramFormat> DiagramFormats() {
  static constexpr DiagramFormat kFormats[] = {DiagramFormat::kPng, DiagramFormat::kPdf};
  return kFormats;
}

}  // namespace report
