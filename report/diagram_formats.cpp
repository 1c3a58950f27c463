#include "report/diagram_formats.h"

namespace report {

std::string_view DiagramSuffix(DiagramFormat format) {
  switch (format) {
    case DiagramFormat::kSvg:
      return "svg";
    case DiagramFormat::kPng:
      return "png";
    case DiagramFormat::kPdf:
      return "pdf";
  }
  return "";
}

std::string_view DiagramFormatName(DiagramFormat format) {
  switch (format) {
    case DiagramFormat::kSvg:
      return "SVG";
    case DiagramFormat::kPng:
      return "PNG";
    case DiagramFormat::kPdf:
      return "PDF";
  }
  return "";
}

std::optional<DiagramFormat> DiagramFormatOf(std::string_view path) {
  for (const DiagramFormat format : DiagramFormats()) {
    const std::string_view suffix = DiagramSuffix(format);
    // At least one character before ".svg".
    if (path.size() < suffix.size() + 2 || path[path.size() - suffix.size() - 1] != '.') continue;
    const std::string_view end = path.substr(path.size() - suffix.size());
    bool same = true;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
      const char c =
          end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
      same = same && c == suffix[i];
    }
    if (same) return format;
  }
  return std::nullopt;
}

std::string DiagramSuffixList() {
  std::string list;
  const std::span<const DiagramFormat> formats = DiagramFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) list += i + 1 == formats.size() ? " or " : ", ";
    list += ".";
    list += DiagramSuffix(formats[i]);
  }
  return list;
}

}  // namespace report
