#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "document/flat_json.h"

namespace testing_json {

// Where a FlatJson value differs from nlohmann's DOM of the same text, read as the DOM reads it
// (a repeated key's last value, members by their keys' order); empty when nowhere. Types count:
// an unsigned integer is not a signed one of the same value.
inline std::string FlatJsonMismatch(document::JsonValue flat, const nlohmann::json& dom,
                                    const std::string& path = "") {
  using Type = document::JsonValue::Type;
  using nlohmann::json;
  const json shape = flat.Shape();
  if (shape.type() != dom.type()) return path + ": another type";
  if (flat.GetType() == Type::kArray) {
    if (flat.Size() != dom.size()) return path + ": another size";
    for (std::size_t i = 0; i < flat.Size(); ++i) {
      const std::string found =
          FlatJsonMismatch(flat[i], dom[i], path + "[" + std::to_string(i) + "]");
      if (!found.empty()) return found;
    }
    return "";
  }
  if (flat.GetType() == Type::kObject) {
    const auto members = flat.Members();
    if (members.size() != dom.size()) return path + ": another number of keys";
    auto it = dom.begin();
    for (const document::JsonValue member : members) {
      const std::string key(member.Key());
      if (it.key() != key) return path + ": key " + key + " where the DOM has " + it.key();
      // Listed or looked up, a key gives the same value.
      const auto found_at = flat.Find(key);
      if (!found_at) return path + "." + key + ": not found";
      for (const document::JsonValue value : {member, *found_at}) {
        const std::string found = FlatJsonMismatch(value, *it, path + "." + key);
        if (!found.empty()) return found;
      }
      ++it;
    }
    return "";
  }
  return shape == dom ? "" : path + ": " + shape.dump() + " where the DOM has " + dom.dump();
}

}  // namespace testing_json
