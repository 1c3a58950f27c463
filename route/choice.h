#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace route {

// "Выберите значение из списка «<label>»"
std::string ChoiceErrorMessage(std::string_view label);

// A combo box whose text was typed over has no item selected (index -1), and a table has no
// row for it: the calculation refuses such an index before it writes anything, naming the box
// or group by its label.
void RequireChoice(int index, std::size_t item_count, std::string_view label);

}  // namespace route
