#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace document {

class JsonValue;

// A JSON text read into flat tables with no node of its own on the heap: one row per value in
// the order of the text, the children of each array or object side by side in one list, and the
// keys and strings in one buffer. Reading the next text into the same FlatJson reuses all of
// them, so a batch reads its lines with no allocation once the tables are big enough.
//
// An object answers as the DOM of nlohmann-json (a std::map) does: a key given twice holds its
// last value, and its members are listed in the byte order of their keys.
//
// The tables are filled by ParseBounded (bounded_json.h) or ReadPlainJson (plain_json.h), which
// call the Add/Open/Close members below in the order of the text; a reader reads them through
// Root().
class FlatJson {
 public:
  enum class Type : std::uint8_t {
    kNull,
    kBoolean,
    kInteger,   // a number without fraction or exponent that fits std::int64_t
    kUnsigned,  // a non-negative one that fits std::uint64_t only
    kFloat,
    kString,
    kArray,
    kObject
  };

  // Forgets the text read before, keeping the room it took.
  void Clear();

  // The value of the whole text; valid while this FlatJson is neither cleared nor filled again.
  JsonValue Root() const;

  // Filling, value by value in the order of the text.
  void Key(std::string_view key) { key_ = Store(key); }
  void AddNull() { Add(Type::kNull); }
  void AddBoolean(bool value) { Add(Type::kBoolean).boolean = value; }
  void AddInteger(std::int64_t value) { Add(Type::kInteger).integer = value; }
  void AddUnsigned(std::uint64_t value) { Add(Type::kUnsigned).unsigned_integer = value; }
  void AddFloat(double value) { Add(Type::kFloat).floating = value; }
  void AddString(std::string_view value) { Add(Type::kString).span = Store(value); }
  void Open(Type container);
  void Close();

 private:
  friend class JsonValue;

  // A run of bytes in chars_ or of indices in children_.
  struct Span {
    std::uint32_t begin;
    std::uint32_t size;
  };

  struct Node {
    Type type = Type::kNull;
    bool boolean = false;
    Span key{};  // the key it has in its object; empty elsewhere
    union {
      std::int64_t integer;
      std::uint64_t unsigned_integer;
      double floating;
      Span span;  // a string's bytes in chars_; a container's children in children_
    };
  };

  Node& Add(Type type);
  Span Store(std::string_view text);
  std::string_view Text(Span span) const { return {chars_.data() + span.begin, span.size}; }

  std::vector<Node> nodes_;
  // The children of every closed container, each container's side by side.
  std::vector<std::uint32_t> children_;
  // The children read so far of the containers still open, the innermost's last.
  std::vector<std::uint32_t> pending_;
  // For each open container: its node and where its children start in pending_.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> open_;
  std::string chars_;
  Span key_{};  // the key just read, for the value that follows it
};

// One value of a FlatJson: a small handle, copied freely.
class JsonValue {
 public:
  using Type = FlatJson::Type;

  Type GetType() const { return node().type; }
  bool IsNull() const { return GetType() == Type::kNull; }
  bool IsBoolean() const { return GetType() == Type::kBoolean; }
  bool IsString() const { return GetType() == Type::kString; }
  bool IsArray() const { return GetType() == Type::kArray; }
  bool IsObject() const { return GetType() == Type::kObject; }
  // Either kind of integer, as nlohmann's is_number_integer.
  bool IsInteger() const { return GetType() == Type::kInteger || GetType() == Type::kUnsigned; }
  bool IsUnsigned() const { return GetType() == Type::kUnsigned; }

  bool Boolean() const { return node().boolean; }
  std::int64_t Integer() const;
  std::uint64_t Unsigned() const { return node().unsigned_integer; }
  std::string_view String() const { return json_->Text(node().span); }

  // An array's elements or an object's members as read, a repeated key counted each time.
  std::size_t Size() const { return node().span.size; }
  // The element at `index` of an array, below Size().
  JsonValue operator[](std::size_t index) const;

  // The member of an object under `key` (its last value when the key is repeated), if any.
  std::optional<JsonValue> Find(std::string_view key) const;
  // The members of an object by their keys' byte order, a repeated key once with its last value.
  std::vector<JsonValue> Members() const;
  // The key of an object's member.
  std::string_view Key() const { return json_->Text(node().key); }

  // The value as an nlohmann-json scalar of the same type and value, a container as an empty
  // one of its type: enough to name what it is and print a number as nlohmann-json does.
  nlohmann::json Shape() const;

 private:
  friend class FlatJson;
  JsonValue(const FlatJson& json, std::uint32_t node) : json_(&json), node_(node) {}
  const FlatJson::Node& node() const { return json_->nodes_[node_]; }

  const FlatJson* json_;
  std::uint32_t node_;
};

}  // namespace document
