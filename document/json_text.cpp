#include "document/json_text.h"

namespace document {

JsonText::JsonText(ErrorHandler on_bad_utf8, std::size_t reserve)
    : scratch_(std::string()),
      serializer_(nlohmann::detail::output_adapter<char, std::string>(text_), ' ', on_bad_utf8) {
  text_.reserve(reserve);
}

void JsonText::String(std::string_view value) {
  // The scratch string keeps its buffer from one value to the next.
  scratch_.get_ref<std::string&>().assign(value);
  serializer_.dump(scratch_, false, false, 0);
}

}  // namespace document
