#pragma once

#include <array>
#include <string>
#include <string_view>

#include "route/number_text.h"

namespace route {

// The label of Edit1, the part length, the same in every calculator window.
inline constexpr std::string_view kLengthLabel = "Длина детали, мм";

// The two radio groups every calculator window shares, with their captions.
inline constexpr std::string_view kAllowanceKindCaption = "Вид припуска";
inline constexpr std::array<std::string_view, 2> kAllowanceKinds = {"двусторонний припуск",
                                                                    "односторонний припуск"};
inline constexpr std::string_view kFixingMethodCaption = "Способ закреления детали";
inline constexpr std::array<std::string_view, 3> kFixingMethods = {
    "Закрепление в центрах", "Консольное зарепление", "Другое"};

// The part as every kind's calculation reads it, gathered by the calculator window's frame: the
// texts of Edit1 (part length, mm), Edit2 (the finished part's minimum size, mm) and Edit3 (its
// tolerance, µm) as typed, the item indices of RG3 (allowance kind) and RG4 (fixing method), and
// the decimal separator the texts are read with.
struct PartInput {
  PartInput() = default;
  // A window's part data with its edits' starting texts.
  PartInput(std::string_view length_text, std::string_view size_text,
            std::string_view tolerance_text)
      : length(length_text), size(size_text), tolerance(tolerance_text) {}

  std::string length;
  std::string size;
  std::string tolerance;
  int allowance_kind = 0;
  int fixing_method = 0;
  NumberFormat format;
};

// Refuses an allowance kind or fixing method outside its group, as RequireChoice does.
void RequirePartChoices(const PartInput& part);

}  // namespace route
