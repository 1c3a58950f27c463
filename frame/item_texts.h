#pragma once

#include <QStringList>
#include <span>
#include <string_view>

#include "route/route_steps.h"

namespace frame {

// The items of a window's radio group, combo box or check list, from the data the calculation
// reads, so that what the window shows and what the calculation indexes never drift apart.
QStringList ItemTexts(std::span<const std::string_view> texts);
QStringList ItemTexts(std::span<const route::StepItem> steps);

// One text of the data as a window shows it.
QString Text(std::string_view text);

}  // namespace frame
