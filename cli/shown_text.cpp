#include "cli/shown_text.h"

#include "route/visible_text.h"

namespace cli {

std::string Shown(std::string_view text) { return route::Visible(text, 40); }

std::string ShownFile(std::string_view path) {
  return path.empty() ? "\"\"" : route::Visible(path);
}

}  // namespace cli
