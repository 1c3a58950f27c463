// Arbitrary bytes as a document and as a batch: Read either refuses them with a DocumentError or
// reads a document that writes, reads back to the same document and writes the same text again;
// the batch answers every line that is not blank with one line of JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "batch.h"
#include "compute.h"
#include "document.h"
#include "separator.h"

namespace {

void CheckDocument(std::string_view text) {
  std::optional<document::Document> doc;
  try {
    doc = document::Read(text);
  } catch (const document::DocumentError& e) {
    if (std::string_view(e.what()).empty()) std::abort();
    return;
  }
  // A fuzzer's input is far below the size limit, so a document read is always writable.
  const std::string written = document::Write(*doc);
  const document::Document back = document::Read(written);
  if (!(back == *doc) || document::Write(back) != written) std::abort();

  const document::Outcome outcome = document::Compute(*doc);
  if (outcome.Completed() && outcome.result.final_row > 18) std::abort();

  const char separator =
      std::visit([](const auto& in) { return in.part.format.decimal_separator; }, doc->input);
  const document::Document other = document::WithSeparator(*doc, separator == ',' ? '.' : ',');
  document::Write(other);
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

void CheckBatch(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  document::RunBatch(in, out, 1);

  std::size_t expected = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (!IsBlank(text.substr(start, end - start))) ++expected;
    start = end + 1;
  }
  std::istringstream answers(out.str());
  std::size_t count = 0;
  for (std::string line; std::getline(answers, line); ++count) {
    if (!nlohmann::json::accept(line)) std::abort();
  }
  if (count != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDocument(text);
  CheckBatch(text);
  return 0;
}
