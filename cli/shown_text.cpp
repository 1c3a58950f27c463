#include "cli/shown_text.h"

#include "route/visible_text.h"

namespace cli {

std::string Shown(std::string_view text) { return route::Visible(text, 40); }

std::string Given(std::string_view option, std::string_view value) {
  return std::string(option) + " " + (value.empty() ? "\"\"" : Shown(value));
}

std::string ShownFile(std::string_view path) {
  return path.empty() ? "\"\"" : route::Visible(path);
}

}  // namespace cli
