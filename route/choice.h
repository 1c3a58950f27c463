#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace route {

// The two radio groups every calculator window shares, with their captions.
inline constexpr std::string_view kAllowanceKindCaption = "Вид припуска";
inline constexpr std::array<std::string_view, 2> kAllowanceKinds = {"двусторонний припуск",
                                                                    "односторонний припуск"};
inline constexpr std::string_view kFixingMethodCaption = "Способ закреления детали";
inline constexpr std::array<std::string_view, 3> kFixingMethods = {
    "Закрепление в центрах", "Консольное зарепление", "Другое"};

// "Выберите значение из списка «<label>»"
std::string ChoiceErrorMessage(std::string_view label);

// A combo box whose text was typed over has no item selected (index -1), and a table has no
// row for it: the calculation refuses such an index before it writes anything, naming the box
// or group by its label.
void RequireChoice(int index, std::size_t item_count, std::string_view label);

// The allowance kind and the fixing method, which every calculation reads.
void RequireSharedChoices(int allowance_kind, int fixing_method);

}  // namespace route
