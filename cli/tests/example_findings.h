#pragma once

#include <string_view>

namespace cli::testing {

// What varelon-calc writes on standard error for docs/example.varelon: its two findings.
inline constexpr std::string_view kExampleFindings =
    "замечание: «Шлиф. чист. IT 8»: допуск последнего перехода 54 мкм шире допуска детали 35 мкм: "
    "маршрут не обеспечивает точность детали.\n"
    "замечание: «Точ/фрез черн. IT 14»: принятый 2z(min) = 1580 мкм меньше расчётного 2z(min) = "
    "1584 мкм: принятые размеры округлены до ближайшего значения; уточнённый расчёт округляет их "
    "к большему металлу.\n";

}  // namespace cli::testing
