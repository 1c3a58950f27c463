// The die-forging calculation by GOST 7505-89 on arbitrary texts, choices and dimension lists:
// only its own error may escape, its message one line of UTF-8 whatever the texts hold, and every
// result reads back as the numbers it shows, with names of one line and a figure no lighter than
// the forging.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "gost7505/gost7505_calculation.h"
#include "gost7505/gost7505_tables.h"
#include "route/visible_text.h"

namespace {

std::string Text(FuzzedDataProvider& data) { return data.ConsumeRandomLengthString(24); }

void ExpectNumber(const std::string& text, char separator) {
  if (gost7505::ReadMicros(text, separator).failure != gost7505::ReadFailure::kNone) std::abort();
}

// The forging's mass is the product of two texts of up to six decimals each, kept exactly, so it
// may have twelve: it is checked as decimal text (digits and at most one separator) instead.
void ExpectDecimal(const std::string& text, char separator) {
  if (text.empty() || text.front() == separator || text.back() == separator) std::abort();
  int separators = 0;
  for (const char c : text) {
    if (c == separator) {
      ++separators;
    } else if (c < '0' || c > '9') {
      std::abort();
    }
  }
  if (separators > 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  gost7505::Input in;
  in.format.decimal_separator = data.ConsumeBool() ? ',' : '.';
  in.mass = Text(data);
  in.kr = Text(data);
  in.steel_group = data.ConsumeIntegralInRange<int>(-1, 3);
  in.complexity = data.ConsumeIntegralInRange<int>(-1, 4);
  in.accuracy_class = data.ConsumeIntegralInRange<int>(-1, 5);
  in.round = data.ConsumeBool();
  if (data.ConsumeBool()) {
    gost7505::Envelope envelope;
    envelope.figure = data.ConsumeBool() ? gost7505::Figure::kBox : gost7505::Figure::kCylinder;
    for (std::string& text : envelope.sizes) text = Text(data);
    in.envelope = envelope;
  }
  for (int n = data.ConsumeIntegralInRange<int>(0, 24); n > 0; --n) {
    gost7505::Dimension dim;
    dim.name = Text(data);
    dim.kind = static_cast<gost7505::Kind>(data.ConsumeIntegralInRange<int>(-1, 3));
    dim.size = Text(data);
    for (std::string& ra : dim.ra) ra = data.ConsumeBool() ? std::string("—") : Text(data);
    if (data.ConsumeBool()) dim.extra = Text(data);
    in.dimensions.push_back(dim);
  }
  const char sep = in.format.decimal_separator;
  try {
    const gost7505::Result result = gost7505::Calculate(in);
    if (result.index < 1 || result.index > gost7505::kMaxIndex) std::abort();
    if (result.ratio_hundredths && *result.ratio_hundredths > 100) std::abort();
    ExpectDecimal(gost7505::ForgingMassText(result, sep), sep);
    for (std::size_t d = 0; d < result.dimensions.size(); ++d) {
      const gost7505::DimensionResult& dim = result.dimensions[d];
      const gost7505::Kind kind = in.dimensions[d].kind;
      const std::string& name = in.dimensions[d].name;
      if (!route::IsUtf8(name) || route::HoldsControlCharacter(name)) std::abort();
      if (dim.accepted_size <= 0) std::abort();
      // Allowances add material: an inner size shrinks, every other one grows.
      if (kind == gost7505::Kind::kInner ? dim.forging_size > dim.part_size
                                         : dim.forging_size < dim.part_size) {
        std::abort();
      }
      for (const gost7505::FaceResult& face : dim.faces) {
        if (face.machined) ExpectNumber(gost7505::AllowanceText(face, sep), sep);
      }
      ExpectNumber(gost7505::SizeText(dim.accepted_size, sep), sep);
      ExpectNumber(gost7505::ToleranceText(dim, sep), sep);
      ExpectNumber(gost7505::UpperText(dim, kind, sep), sep);
      ExpectNumber(gost7505::LowerText(dim, kind, sep), sep);
    }
  } catch (const gost7505::Error& e) {
    if (!route::IsUtf8(e.what()) || route::HoldsControlCharacter(e.what())) std::abort();
  }
  return 0;
}
