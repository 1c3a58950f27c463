#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The file formats the allowance diagram is saved in on this system: SVG and PNG on Linux, PNG
// and PDF on Windows, where there is no Qt SVG. The file's name says the format. The system's
// list is in a file of its own (diagram_formats_posix.cpp, diagram_formats_windows.cpp).
namespace report {

enum class DiagramFormat { kSvg, kPng, kPdf };

// This system's formats; the first is given to a name that says none.
std::span<const DiagramFormat> DiagramFormats();

std::string_view DiagramSuffix(DiagramFormat format);      // "svg", as a file name ends
std::string_view DiagramFormatName(DiagramFormat format);  // "SVG", as the user reads it

// The format a file name ends in (".svg", any letter case) among this system's; nothing for a
// name that ends in none of them.
std::optional<DiagramFormat> DiagramFormatOf(std::string_view path);

// The suffixes for a message: ".svg or .png".
std::string DiagramSuffixList();

}  // namespace report
