#include "document/refusals.h"

#include <algorithm>
#include <charconv>

#include "document/document.h"
#include "document/format_words.h"
#include "route/route_table.h"
#include "route/visible_text.h"

namespace document::refusal {
namespace {

std::string Named(std::string_view path) {
  std::string text = "«";
  text += path;
  text += "»";
  return text;
}

std::string Number(std::size_t n) { return std::to_string(n); }

std::string Mebibytes(std::size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " МиБ"; }

std::string Where(std::size_t line, std::size_t column) {
  return "строка " + Number(line) + ", столбец " + Number(column);
}

// "major.minor", each a run of at most 9 digits.
bool ParseVersion(std::string_view text, int& major, int& minor) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return false;
  auto number = [](std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 9) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return true;
  };
  return number(text.substr(0, dot), major) && number(text.substr(dot + 1), minor);
}

}  // namespace

std::string Empty() { return "Документ пуст."; }

std::string TooLarge() {
  return "Документ больше " + Mebibytes(kMaxDocumentBytes) + ", а это предел для документа.";
}

std::string NotJson(std::size_t line, std::size_t column) {
  return "Документ не в формате JSON: ошибка в тексте (" + Where(line, column) + ").";
}

std::string NotUtf8(std::size_t line, std::size_t column) {
  return "Документ не в кодировке UTF-8: неверный байт (" + Where(line, column) + ").";
}

std::string Truncated() { return "Документ оборван: текст кончается внутри значения JSON."; }

std::string TooDeep() {
  return "Вложенность значений JSON в документе глубже " + Number(kMaxJsonDepth) + " уровней.";
}

std::string TooManyValues(std::size_t most) {
  return "В документе больше " + Number(most) + " значений JSON.";
}

std::string NotAnObject(std::string_view found) {
  return "Документ должен быть объектом JSON, а в нём " + std::string(found) + ".";
}

std::string NotVarelon() {
  return "Это не документ Varelon: значение «format» должно быть «" + std::string(kFormatName) +
         "».";
}

std::string NoFormatKey() { return "Это не документ Varelon: в нём нет ключа «format»."; }

std::string BadVersion() {
  return "Значение «version» должно быть строкой вида «1.0»: основная и дополнительная версии "
         "через точку.";
}

std::string NewerVersion(std::string_view version) {
  return "Документ в формате версии " + std::string(version) +
         " новее этой программы, которая читает версии " + Number(kFormatMajor) + ".x.";
}

std::string UnknownVersion(std::string_view version) {
  return "Формат версии " + std::string(version) +
         " этой программе неизвестен: она читает версии " + Number(kFormatMajor) + ".x.";
}

std::optional<std::string> OfVersion(std::optional<std::string_view> version) {
  int major = 0;
  int minor = 0;
  if (!version || !ParseVersion(*version, major, minor)) return BadVersion();
  if (major == kFormatMajor) return std::nullopt;
  const std::string shown = std::to_string(major) + "." + std::to_string(minor);
  if (major > kFormatMajor) return NewerVersion(shown);
  return UnknownVersion(shown);
}

std::string MissingKey(std::string_view path) {
  return "В документе нет ключа " + Named(path) + ".";
}

std::string WrongType(std::string_view path, std::string_view expected, std::string_view found) {
  return "Значение " + Named(path) + " должно быть " + std::string(expected) + ", а в документе " +
         std::string(found) + ".";
}

std::string NotOneOf(std::string_view path, std::span<const std::string_view> words) {
  std::string text = "Значение " + Named(path) + " должно быть ";
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " или " : ", ";
    text += Named(words[i]);
  }
  return text + ".";
}

std::string OutOfRange(std::string_view path, std::string_view value, int first, int last) {
  return "Значение " + Named(path) + " равно " + std::string(value) +
         ", а допустимы целые числа от " + std::to_string(first) + " до " + std::to_string(last) +
         ".";
}

std::string StepOutOfList(std::string_view path, std::string_view value, std::size_t list_size) {
  return "Значение " + Named(path) + " называет пункт " + std::string(value) +
         ", а в используемом списке переходов пункты от 0 до " + Number(list_size - 1) + ".";
}

std::string StepRepeated(std::string_view path, int step) {
  return "Значение " + Named(path) + " называет пункт " + std::to_string(step) + " дважды.";
}

std::string BadSeparator(std::string_view path) {
  return "Значение " + Named(path) +
         " должно быть одним символом ASCII, кроме цифр, знаков + и -, букв E и e, пробела и "
         "управляющих символов.";
}

std::string TextTooLong(std::string_view path) {
  return "Значение " + Named(path) + " длиннее " + Mebibytes(kMaxTextBytes) +
         ", а это предел для текста.";
}

std::string NotUtf8Text(std::string_view path) {
  return "Значение " + Named(path) + " не в кодировке UTF-8.";
}

std::string RowCount(std::string_view path, std::size_t rows, std::size_t first, std::size_t last) {
  return "В значении " + Named(path) + " строк: " + Number(rows) +
         ", а у маршрута этого вида их от " + Number(first) + " до " + Number(last) + ".";
}

std::string RowWidth(std::string_view path, std::size_t cells, std::size_t expected) {
  return "В значении " + Named(path) + " ячеек: " + Number(cells) + ", а в строке маршрута их " +
         Number(expected) + ".";
}

std::string RowWidthUnknown(std::string_view path, std::size_t cells) {
  return "В значении " + Named(path) + " ячеек: " + Number(cells) +
         ", а в строке маршрута их 11, или 12 при уточнённом расчёте.";
}

std::string TooManyDimensions(std::string_view path, std::size_t count, std::size_t most) {
  return "В значении " + Named(path) + " размеров: " + Number(count) +
         ", а их может быть не больше " + Number(most) + ".";
}

std::string NameNotOneLine(std::string_view path) {
  return "Значение " + Named(path) +
         " содержит управляющий символ (табуляцию, перевод строки или другой), а обозначение "
         "размера пишется в одну строку.";
}

std::string StepKeyNotIndex(std::string_view path, std::string_view key, std::size_t list_size) {
  return "Ключ «" + route::Visible(key) + "» в значении " + Named(path) +
         " должен быть номером пункта используемого списка переходов, от 0 до " +
         Number(list_size - 1) + ".";
}

std::string RolledHole(std::string_view path) {
  return "Значение " + Named(path) +
         " у проката может быть только «shaft»: у прутка нет отверстия.";
}

std::string NegativeStepText(std::string_view path, std::string_view text) {
  return "Значение " + Named(path) + " равно «" + route::Visible(text, 40) +
         "»: отрицательные ε и K_y недопустимы.";
}

std::string TooManySteps(std::string_view path, std::size_t steps, std::size_t most) {
  return "В значении " + Named(path) + " переходов: " + Number(steps) +
         ", а в маршруте их не больше " + Number(most) + ".";
}

std::string BadRounding(std::string_view path, int most) {
  return "Значение " + Named(path) + " должно быть «" + std::string(kRoundingByToleranceWord) +
         "» или целым числом знаков после запятой от 0 до " + std::to_string(most) + ".";
}

}  // namespace document::refusal
