/*
 * Turns an index outside its table into a CalcError that quotes the label.
 */
#include "route/choice.h"

#include "route/number_text.h"

namespace route {

std::string ChoiceErrorMessage(std::string_view label) {
  std::string message = "Выберите значение из списка «";
  message += label;
  message += "»";
  return message;
}

void RequireChoice(int index, std::size_t item_count, std::string_view label) {
  // With item_count 0 even index 0 is refused; with 3, index 3 is.
  if (index < 0 || static_cast<std::size_t>(index) >= item_count) {
    throw CalcError(ChoiceErrorMessage(label));
  }
}

}  // namespace route
