#include "files/reasons.h"

#include "route/visible_text.h"

namespace files::reasons {

std::string Quoted(std::string_view text) { return "«" + route::Visible(text) + "»"; }

std::string NoRightToFolder(std::string_view folder) {
  return "нет права на запись в папку " + Quoted(folder);
}

std::string CannotCreateIn(std::string_view folder) {
  return "файл не удалось создать в папке " + Quoted(folder);
}

std::string NoSuchFolder(std::string_view folder) {
  return "папки " + Quoted(folder) + " не существует";
}

std::string FileNotFolder(std::string_view path) {
  return Quoted(path) + " — это файл, а не папка";
}

std::string BrokenLink(std::string_view path) {
  return "ссылка " + Quoted(path) + " не ведёт ни к какому файлу";
}

std::string OpenElsewhere() { return "файл открыт в другой программе"; }

}  // namespace files::reasons
