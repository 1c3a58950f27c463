#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace document {

// What a JSON value is, for the sentence that says it is not what was expected: «строка»,
// «массив», «объект», «логическое значение», «null» or «число 1.5».
inline std::string FoundValue(const nlohmann::json& value) {
  using nlohmann::json;
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "логическое значение";
    case json::value_t::string:
      return "строка";
    case json::value_t::array:
      return "массив";
    case json::value_t::object:
      return "объект";
    default:
      return "число " + value.dump();
  }
}

}  // namespace document
