#pragma once

#include <string_view>

#include "casting/casting_data.h"
#include "forging/forging_data.h"
#include "rolled/rolled_data.h"

namespace frame {

struct Place {
  int left;
  int top;
};

// What differs between the three calculator windows in their shared controls: the caption, the
// size of the content, the texts of Label7 and Label8, the defaults of Edit1 to Edit3 and the
// places (left, top in pixels from the content's top left corner). Sizes are the same everywhere.
// The caption and the edits' defaults are the kind's own, from the data its calculation reads.
struct FrameLayout {
  std::string_view caption;
  int content_width;
  int content_height;
  std::string_view label7_text;
  std::string_view label8_text;
  // Label7 when the refined method computes a hole; empty where the kind has no hole to choose.
  std::string_view label7_hole_text;
  std::string_view edit1_text;
  std::string_view edit2_text;
  std::string_view edit3_text;
  Place label6, edit1;
  Place label7, edit2;
  Place label8, edit3;
  Place rg3;
  Place rg4;
  Place label3, label4;
  Place sg1;
  Place label9;
  Place edit4, edit5;
  Place button1, button2;
  // «Уточнённый расчёт», in the room between Edit3 and the groups.
  Place refined;
};

inline constexpr std::string_view kHoleSizeLabel = "Max диаметр отверстия, мм";

// One line per control, as the windows' tables list them.
// clang-format off
inline constexpr FrameLayout kRolledFrame{
    .caption = rolled::kKindName,
    .content_width = 785,
    .content_height = 521,
    .label7_text = rolled::kSizeLabel,
    .label8_text = rolled::kToleranceLabel,
    .label7_hole_text = "",
    .edit1_text = rolled::kDefaultLength,
    .edit2_text = rolled::kDefaultSize,
    .edit3_text = rolled::kDefaultTolerance,
    .label6 = {476, 28}, .edit1 = {576, 24},
    .label7 = {476, 52}, .edit2 = {640, 48},
    .label8 = {476, 76}, .edit3 = {664, 72},
    .rg3 = {456, 128},
    .rg4 = {620, 120},
    .label3 = {312, 205}, .label4 = {536, 205},
    .sg1 = {0, 224},
    .label9 = {504, 489},
    .edit4 = {644, 485}, .edit5 = {716, 485},
    .button1 = {24, 496}, .button2 = {296, 496},
    .refined = {476, 100},
};

inline constexpr FrameLayout kForgingFrame{
    .caption = forging::kKindName,
    .content_width = 785,
    .content_height = 516,
    .label7_text = forging::kSizeLabel,
    .label8_text = forging::kToleranceLabel,
    .label7_hole_text = kHoleSizeLabel,
    .edit1_text = forging::kDefaultLength,
    .edit2_text = forging::kDefaultSize,
    .edit3_text = forging::kDefaultTolerance,
    .label6 = {484, 39}, .edit1 = {584, 35},
    .label7 = {484, 63}, .edit2 = {696, 59},
    .label8 = {484, 87}, .edit3 = {712, 83},
    .rg3 = {472, 123},
    .rg4 = {626, 120},
    .label3 = {328, 200}, .label4 = {544, 200},
    .sg1 = {0, 219},
    .label9 = {504, 484},
    .edit4 = {644, 480}, .edit5 = {716, 480},
    .button1 = {32, 491}, .button2 = {304, 491},
    .refined = {484, 105},
};

inline constexpr FrameLayout kCastingFrame{
    .caption = casting::kKindName,
    .content_width = 785,
    .content_height = 521,
    .label7_text = casting::kSizeLabel,
    .label8_text = casting::kToleranceLabel,
    .label7_hole_text = kHoleSizeLabel,
    .edit1_text = casting::kDefaultLength,
    .edit2_text = casting::kDefaultSize,
    .edit3_text = casting::kDefaultTolerance,
    .label6 = {476, 28}, .edit1 = {576, 24},
    .label7 = {476, 52}, .edit2 = {704, 48},
    .label8 = {476, 76}, .edit3 = {744, 72},
    .rg3 = {472, 128},
    .rg4 = {628, 120},
    .label3 = {312, 205}, .label4 = {536, 205},
    .sg1 = {0, 224},
    .label9 = {504, 489},
    .edit4 = {644, 485}, .edit5 = {716, 485},
    .button1 = {24, 496}, .button2 = {296, 496},
    .refined = {476, 100},
};
// clang-format on

}  // namespace frame
