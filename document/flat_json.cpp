#include "document/flat_json.h"

#include <algorithm>
#include <cassert>

namespace document {
namespace {

// The room kept between texts: enough for any batch line by far. A large document read once
// (up to kMaxDocumentBytes) gives its room back instead of holding it for the thread's life.
constexpr std::size_t kKeptChars = std::size_t{1} << 20;
constexpr std::size_t kKeptNodes = std::size_t{1} << 14;

template <class Table>
void Empty(Table& table, std::size_t kept) {
  if (table.capacity() > kept) {
    Table().swap(table);
  } else {
    table.clear();
  }
}

}  // namespace

void FlatJson::Clear() {
  Empty(nodes_, kKeptNodes);
  Empty(children_, kKeptNodes);
  Empty(pending_, kKeptNodes);
  Empty(open_, kKeptNodes);
  Empty(chars_, kKeptChars);
  key_ = {};
}

JsonValue FlatJson::Root() const {
  assert(!nodes_.empty() && open_.empty());
  return JsonValue(*this, 0);
}

FlatJson::Span FlatJson::Store(std::string_view text) {
  // The parse is bounded to kMaxDocumentBytes of text, far below 4 GiB.
  const Span span{static_cast<std::uint32_t>(chars_.size()),
                  static_cast<std::uint32_t>(text.size())};
  chars_.append(text);
  return span;
}

FlatJson::Node& FlatJson::Add(Type type) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  if (!open_.empty()) pending_.push_back(index);
  Node& node = nodes_.emplace_back();
  node.type = type;
  node.key = key_;
  node.span = {};
  key_ = {};
  return node;
}

void FlatJson::Open(Type container) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  Add(container);
  open_.emplace_back(index, static_cast<std::uint32_t>(pending_.size()));
}

void FlatJson::Close() {
  const auto [index, first] = open_.back();
  open_.pop_back();
  const auto begin = static_cast<std::uint32_t>(children_.size());
  children_.insert(children_.end(), pending_.begin() + first, pending_.end());
  pending_.resize(first);
  nodes_[index].span = {begin, static_cast<std::uint32_t>(children_.size() - begin)};
}

std::int64_t JsonValue::Integer() const {
  // As nlohmann's get<std::int64_t>: an unsigned value is converted.
  return IsUnsigned() ? static_cast<std::int64_t>(node().unsigned_integer) : node().integer;
}

JsonValue JsonValue::operator[](std::size_t index) const {
  assert((IsArray() || IsObject()) && index < Size());
  return JsonValue(*json_, json_->children_[node().span.begin + index]);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  assert(IsObject());
  // From the last member back: a repeated key holds its last value.
  for (std::size_t i = Size(); i-- > 0;) {
    const JsonValue member = (*this)[i];
    if (member.Key() == key) return member;
  }
  return std::nullopt;
}

std::vector<JsonValue> JsonValue::Members() const {
  assert(IsObject());
  std::vector<JsonValue> members;
  members.reserve(Size());
  for (std::size_t i = 0; i < Size(); ++i) members.push_back((*this)[i]);
  // Stable, so the members of a repeated key stay in the order of the text; the last one stays.
  std::stable_sort(members.begin(), members.end(),
                   [](const JsonValue& a, const JsonValue& b) { return a.Key() < b.Key(); });
  std::vector<JsonValue> kept;
  kept.reserve(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i + 1 < members.size() && members[i + 1].Key() == members[i].Key()) continue;
    kept.push_back(members[i]);
  }
  return kept;
}

nlohmann::json JsonValue::Shape() const {
  using nlohmann::json;
  switch (GetType()) {
    case Type::kNull:
      return json(nullptr);
    case Type::kBoolean:
      return json(Boolean());
    case Type::kInteger:
      return json(node().integer);
    case Type::kUnsigned:
      return json(node().unsigned_integer);
    case Type::kFloat:
      return json(node().floating);
    case Type::kString:
      return json(std::string(String()));
    case Type::kArray:
      return json(json::value_t::array);
    case Type::kObject:
      return json(json::value_t::object);
  }
  return json();
}

}  // namespace document
