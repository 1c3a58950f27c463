#include "frame/item_texts.h"

namespace frame {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ItemTexts(std::span<const std::string_view> texts) {
  QStringList items;
  for (std::string_view text : texts) items.push_back(Text(text));
  return items;
}

QStringList ItemTexts(std::span<const route::StepItem> steps) {
  QStringList items;
  for (const route::StepItem& step : steps) items.push_back(Text(step.text));
  return items;
}

}  // namespace frame
