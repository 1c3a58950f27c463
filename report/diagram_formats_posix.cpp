#include "report/diagram_formats.h"

namespace report {

std::span<const DiagramFormat> DiagramFormats() {
  static constexpr DiagramFormat kFormats[] = {DiagramFormat::kSvg, DiagramFormat::kPng};
  return kFormats;
}

}  // namespace report
