#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace route {

// "Выберите значение из списка «<label>»"
std::string ChoiceErrorMessage(std::string_view label);

// A combo box with no item chosen (index -1: a document may say so, as the program's earlier
// editable boxes saved a typed text) has no row in a table: the calculation refuses such an index
// before it writes anything, naming the box or group by its label.
void RequireChoice(int index, std::size_t item_count, std::string_view label);

}  // namespace route
