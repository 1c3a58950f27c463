#include "route/locale_separator.h"

#include <algorithm>
#include <span>

#include "route/decimal_separator.h"
#include "route/locale_decimal_points.h"

namespace route {
namespace {

// The tags of a locale name as Qt splits it: at '_', '-', '.' or '@', up to the first tag that
// is not all letters and digits ("ru_RU.UTF-8@euro": ru, RU, UTF, 8, euro).
class Tags {
 public:
  explicit Tags(std::string_view name) : rest_(name) {}

  // The next tag, "" at the end.
  std::string_view Next() {
    if (done_) return {};
    const std::size_t end = rest_.find_first_of("_-.@");
    const std::string_view tag = rest_.substr(0, end);
    const bool valid = std::all_of(tag.begin(), tag.end(), [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    done_ = !valid || end == std::string_view::npos;
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return valid ? tag : std::string_view();
  }

 private:
  std::string_view rest_;
  bool done_ = false;
};

std::string Cased(std::string_view text, bool upper) {
  std::string cased(text);
  for (char& c : cased) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return cased;
}

const LocaleDecimalPoint* Find(std::span<const LocaleDecimalPoint> table, std::string_view name) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [&](const LocaleDecimalPoint& row) { return row.name == name; });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace

std::string NumericLocaleName(const EnvironmentLookup& getenv) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = getenv(variable);
    if (value && *value) return value;
  }
  return "";
}

char LocaleSeparator(std::string_view locale_name) {
  // Qt reads a language code case-blind and of two or three letters; "C", "POSIX" and "" name
  // none. A script code (four letters, "sr_Latn_RS") stands between language and territory.
  Tags tags(locale_name);
  const std::string language = Cased(tags.Next(), false);
  if (language.size() != 2 && language.size() != 3) return '.';
  std::string_view territory = tags.Next();
  if (territory.size() == 4) territory = tags.Next();

  const LocaleDecimalPoint* row =
      Find(kTerritoryDecimalPoints, language + '_' + Cased(territory, true));
  if (!row) row = Find(kLanguageDecimalPoints, language);
  return row && IsUsableSeparator(row->point) ? row->point : '.';
}

char EnvironmentSeparator(const EnvironmentLookup& getenv) {
  return LocaleSeparator(NumericLocaleName(getenv));
}

}  // namespace route
