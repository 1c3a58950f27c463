#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The reasons a document is refused, each one Russian sentence ending with a full stop. A value
// is named by its path in the document: "accuracy", "result.rows[3][5]".
namespace document::refusal {

std::string Empty();
std::string TooLarge();
std::string NotJson(std::size_t line, std::size_t column);
std::string NotUtf8(std::size_t line, std::size_t column);
std::string Truncated();
std::string TooDeep();
std::string TooManyValues(std::size_t most);
std::string NotAnObject(std::string_view found);

std::string NotVarelon();
std::string NoFormatKey();
std::string BadVersion();
std::string NewerVersion(std::string_view version);
std::string UnknownVersion(std::string_view version);
// The refusal of a document's "version" (none when it is not a string), or none for a version
// this program reads: "major.minor" of major 1. The one check of every kind's reader.
std::optional<std::string> OfVersion(std::optional<std::string_view> version);

std::string MissingKey(std::string_view path);
// `expected` is the instrumental case ("целым числом"), `found` the nominative ("строка").
std::string WrongType(std::string_view path, std::string_view expected, std::string_view found);
std::string NotOneOf(std::string_view path, std::span<const std::string_view> words);
std::string OutOfRange(std::string_view path, std::string_view value, int first, int last);
std::string StepOutOfList(std::string_view path, std::string_view value, std::size_t list_size);
std::string StepRepeated(std::string_view path, int step);
std::string BadSeparator(std::string_view path);
std::string TextTooLong(std::string_view path);
std::string NotUtf8Text(std::string_view path);
std::string RowCount(std::string_view path, std::size_t rows, std::size_t first, std::size_t last);
// `expected`: the cells of the rows before it (11 by the short method, 12 by the refined one).
std::string RowWidth(std::string_view path, std::size_t cells, std::size_t expected);
std::string RowWidthUnknown(std::string_view path, std::size_t cells);
std::string StepKeyNotIndex(std::string_view path, std::string_view key, std::size_t list_size);
std::string RolledHole(std::string_view path);
// More dimensions of a die forging than it is calculated with (`most`).
std::string TooManyDimensions(std::string_view path, std::size_t count, std::size_t most);
// A dimension's name that holds a control character: a name is one line.
std::string NameNotOneLine(std::string_view path);
// A negative ε or K_y; `text` is the value as the document holds it.
std::string NegativeStepText(std::string_view path, std::string_view text);
// A route of one's own with more steps than a route has.
std::string TooManySteps(std::string_view path, std::size_t steps, std::size_t most);
// A rounding that is neither "tolerance" nor a number of decimals from 0 to `most`.
std::string BadRounding(std::string_view path, int most);

}  // namespace document::refusal
