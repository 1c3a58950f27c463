#include "document/separator.h"

#include "document/format_words.h"
#include "document/refusals.h"
#include "route/number_text.h"

namespace document {
namespace {

// A number text has at most one separator (ParseNumber's grammar); any other text stays.
void Reexpress(std::string& text, const route::NumberFormat& from, char to) {
  try {
    route::ParseNumber(text, from);
  } catch (const route::CalcError&) {
    return;
  }
  const std::size_t at = text.find(from.decimal_separator);
  if (at != std::string::npos) text[at] = to;
}

}  // namespace

Document WithSeparator(const Document& doc, char separator) {
  const route::NumberFormat from = PartOf(doc.input).format;
  if (!route::IsUsableSeparator(from.decimal_separator) || !route::IsUsableSeparator(separator)) {
    throw DocumentError(refusal::BadSeparator(key::kSeparator));
  }
  Document changed = doc;
  route::PartInput& part = PartOf(changed.input);
  Reexpress(part.length, from, separator);
  Reexpress(part.size, from, separator);
  Reexpress(part.tolerance, from, separator);
  for (auto& [index, step] : part.refined.steps) {
    Reexpress(step.setup_error, from, separator);
    Reexpress(step.refinement, from, separator);
  }
  if (auto* route = std::get_if<own_route::Input>(&changed.input)) {
    own_route::Blank& blank = route->blank;
    for (std::string* text :
         {&blank.rz, &blank.h, &blank.deviation, &blank.tolerance, &blank.accepted}) {
      Reexpress(*text, from, separator);
    }
    for (own_route::Component& component : blank.components) {
      Reexpress(component.value, from, separator);
    }
    for (own_route::Step& step : route->steps) {
      for (std::string* text : {&step.rz, &step.h, &step.tolerance, &step.setup_error,
                                &step.deviation, &step.refinement, &step.accepted}) {
        Reexpress(*text, from, separator);
      }
    }
  }
  part.format.decimal_separator = separator;
  if (changed.result) {
    for (auto& row : changed.result->rows) {
      for (std::string& cell : row) Reexpress(cell, from, separator);
    }
    Reexpress(changed.result->totals.max_allowance, from, separator);
    Reexpress(changed.result->totals.min_allowance, from, separator);
  }
  return changed;
}

}  // namespace document
