// Arbitrary bytes as JSON text: the reader of document lines (the plain reader, or nlohmann's
// parser into the flat table) refuses them with the same reason as nlohmann's DOM, or reads the
// same values; the plain reader, when it takes a text, reads what the DOM reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "document/bounded_json.h"
#include "document/document.h"
#include "document/flat_json.h"
#include "document/plain_json.h"
#include "testing/flat_json_testing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json dom;
  std::string dom_refusal;
  try {
    dom = document::ParseBounded(text);
  } catch (const document::DocumentError& e) {
    dom_refusal = e.what();
  }
  // One table for every input, as a batch's thread keeps one for every line.
  static document::FlatJson flat;
  std::string flat_refusal;
  try {
    document::ParseBounded(text, flat);
  } catch (const document::DocumentError& e) {
    flat_refusal = e.what();
  }
  if (flat_refusal != dom_refusal) std::abort();
  if (dom_refusal.empty() && !testing_json::FlatJsonMismatch(flat.Root(), dom).empty()) {
    std::abort();
  }

  static document::FlatJson plain;
  if (document::ReadPlainJson(text, plain) &&
      (!dom_refusal.empty() || !testing_json::FlatJsonMismatch(plain.Root(), dom).empty())) {
    std::abort();
  }
  return 0;
}
