#pragma once

namespace route {

// The visitor of a std::variant made of one lambda per alternative (or a generic one for the
// rest): std::visit(Overloaded{[](A&) {...}, [](auto&) {...}}, input).
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Clang 14, which builds the fuzzers, deduces no aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace route
