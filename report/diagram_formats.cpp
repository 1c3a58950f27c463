#include "report/diagram_formats.h"

namespace report {

namespace {

// Each format's suffix and name, in the order of the enumeration.
constexpr struct {
  std::string_view suffix;
  std::string_view name;
} kFormats[] = {{"svg", "SVG"}, {"png", "PNG"}, {"pdf", "PDF"}};

}  // namespace

std::string_view DiagramSuffix(DiagramFormat format) {
  return kFormats[static_cast<int>(format)].suffix;
}

std::string_view DiagramFormatName(DiagramFormat format) {
  return kFormats[static_cast<int>(format)].name;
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
