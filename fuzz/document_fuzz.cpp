// Arbitrary bytes as a document and as a batch (a route of one's own among the kinds spliced):
// Read either refuses them with a DocumentError or reads a document that writes, reads back to the
// same document and writes the same text again, and whose kind KindOf names, so that the program
// takes it to the window of its kind (a die forging's and a whole part's by their own readers
// too), and whose stored result has findings of one line each; the batch answers every line that
// is not blank with one line of JSON, a die forging's and a part's documents among them, the same
// with helper threads; JsonText writes the bytes as a string as nlohmann-json does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/batch.h"
#include "document/compute.h"
#include "document/document.h"
#include "document/document_kind.h"
#include "document/findings.h"
#include "document/format_words.h"
#include "document/gost_document.h"
#include "document/json_text.h"
#include "document/separator.h"
#include "document/stored_input.h"
#include "part/part_batch.h"
#include "part/part_calculation.h"
#include "part/part_document.h"
#include "route/visible_text.h"

namespace {

// A refusal is one sentence on one line of UTF-8, whatever the document held.
void CheckReason(std::string_view reason) {
  if (reason.empty() || !route::IsUtf8(reason) || route::HoldsControlCharacter(reason)) {
    std::abort();
  }
}

void CheckDocument(std::string_view text) {
  std::optional<document::Document> doc;
  try {
    doc = document::Read(text);
  } catch (const document::DocumentError& e) {
    CheckReason(e.what());
    return;
  }
  if (document::KindOf(text) != document::kKindWords[doc->input.index()]) std::abort();
  // A fuzzer's input is far below the size limit, so a document read is always writable.
  const std::string written = document::Write(*doc);
  const document::Document back = document::Read(written);
  if (!(back == *doc) || document::Write(back) != written) std::abort();

  const document::Outcome outcome = document::Compute(*doc);
  if (outcome.Completed() && static_cast<std::size_t>(outcome.result.final_row) >
                                 route::kStockRow + document::LongestStepList(doc->input)) {
    std::abort();
  }
  // The findings of the stored result, as the note and an opened window make them: whatever its
  // cells hold, they are found without an exception, one sentence each.
  if (doc->result) {
    for (const std::string& finding : document::Findings(doc->input, *doc->result)) {
      CheckReason(finding);
    }
  }

  const char separator = document::PartOf(doc->input).format.decimal_separator;
  const document::Document other = document::WithSeparator(*doc, separator == ',' ? '.' : ',');
  document::Write(other);
}

// A good document of each kind, key by key; "result" has no value of its own.
using Pairs = std::vector<std::pair<const char*, const char*>>;
const Pairs kKinds[] = {
    {{"format", R"("varelon")"},
     {"version", R"("1.0")"},
     {"kind", R"("rolled")"},
     {"rolling", R"("cross-helical")"},
     {"accuracy", "1"},
     {"diameter-range", "4"},
     {"steps", "[1, 3, 12]"},
     {"length", R"("240")"},
     {"size", R"("62,5")"},
     {"tolerance", R"("19")"},
     {"allowance", "0"},
     {"fixing", "1"},
     {"separator", R"(",")"},
     {"result", nullptr}},
    {{"format", R"("varelon")"},
     {"version", R"("1.0")"},
     {"kind", R"("forging")"},
     {"forging", R"("free")"},
     {"method", "2"},
     {"size-class", "-1"},
     {"mass-class", "5"},
     {"steps", "[0, 14]"},
     {"length", R"("150")"},
     {"size", R"("1E2")"},
     {"tolerance", R"("22.5")"},
     {"allowance", "1"},
     {"fixing", "2"},
     {"separator", R"(".")"},
     {"result", nullptr}},
    {{"format", R"("varelon")"},
     {"version", R"("1.0")"},
     {"kind", R"("casting")"},
     {"material", R"("3")"},
     {"method", "0"},
     {"class", "2"},
     {"casting-range", "4"},
     {"steps", "[16]"},
     {"length", R"("500")"},
     {"size", R"("100")"},
     {"tolerance", R"("100")"},
     {"allowance", "0"},
     {"fixing", "0"},
     {"separator", R"(",")"},
     {"result", nullptr}},
    {{"format", R"("varelon")"},
     {"version", R"("1.4")"},
     {"kind", R"("route")"},
     {"surface", R"("hole")"},
     {"allowance", "1"},
     {"size", R"("57,4")"},
     {"blank", R"({"name": "Отливка", "rz": "200", "h": "300", "deviation": "", )"
               R"("tolerance": "1000", "accepted": ""})"},
     {"blank-deviation", R"([{"name": "ρ_см", "value": "1000"}, {"name": "", "value": "5E2"}])"},
     {"steps", R"([{"name": "Зенкерование", "rz": "50", "h": "50", "tolerance": "IT11", )"
               R"("setup-error": "100", "deviation": "", "refinement": "0,05", "accepted": "56"},)"
               R"({"name": "Развёртывание", "rz": "10", "h": "20", "tolerance": "58", )"
               R"("setup-error": "", "deviation": "12,5", "refinement": "", "accepted": ""}])"},
     {"rounding", R"("tolerance")"},
     {"separator", R"(",")"},
     {"result", nullptr}},
};

// The bytes after the first as the JSON text of one key's value in a good document, the first
// byte choosing the kind and the key: most raw bytes are no JSON, and this way the checks
// behind the syntax meet arbitrary values too.
// The document of `pairs` with the value of pair `spliced` replaced by `value`.
std::string SplicedInto(const Pairs& pairs, std::size_t spliced, std::string_view value) {
  std::string doc = "{";
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const bool own = i == spliced;
    if (!own && !pairs[i].second) continue;
    if (doc.size() > 1) doc += ',';
    ((doc += '"') += pairs[i].first) += "\":";
    if (own) {
      doc += value;
    } else {
      doc += pairs[i].second;
    }
  }
  return doc + "}";
}

std::string Spliced(std::string_view text) {
  if (text.empty()) return {};
  const auto choice = static_cast<unsigned char>(text[0]);
  constexpr std::size_t kCount = std::size(kKinds);
  const Pairs& pairs = kKinds[choice % kCount];
  return SplicedInto(pairs, choice / kCount % pairs.size(), text.substr(1));
}

// The same for a die forging by GOST 7505-89, a document of its own kind: read or refused,
// written, read back the same and written the same, and calculated or refused by its own error.
// A document read holds no more dimensions than are calculated, each named on one line.
void CheckGost(std::string_view text) {
  std::optional<document::GostDocument> doc;
  try {
    doc = document::ReadGost(text);
  } catch (const document::DocumentError& e) {
    CheckReason(e.what());
    return;
  }
  if (doc->input.dimensions.size() > gost7505::kMaxDimensions) std::abort();
  for (const gost7505::Dimension& dim : doc->input.dimensions) {
    if (route::HoldsControlCharacter(dim.name)) std::abort();
  }
  const std::string written = document::WriteGost(*doc);
  const document::GostDocument back = document::ReadGost(written);
  if (!(back == *doc) || document::WriteGost(back) != written) std::abort();
  if (!document::IsGostDocument(written)) std::abort();
  if (document::KindOf(text) != document::kGostKind) std::abort();
  try {
    const gost7505::Result result = gost7505::Calculate(doc->input);
    doc->result = gost7505::ResultLines(doc->input, result);
    document::WriteGost(*doc);
  } catch (const gost7505::Error&) {
  }
}

// A good gost7505 document with one value (chosen by the first byte) replaced by the rest.
std::string SplicedGost(std::string_view text) {
  static const Pairs kGost = {
      {"format", R"("varelon")"},
      {"version", R"("1.2")"},
      {"kind", R"("gost7505")"},
      {"mass", R"("0,62")"},
      {"kr", R"("1,4")"},
      {"steel-group", "2"},
      {"envelope", R"({"figure": "cylinder", "sizes": ["70", "40"]})"},
      {"class", "3"},
      {"round", "true"},
      {"dimensions",
       R"([{"name": "Ø60", "kind": "outer", "size": "60", "ra": ["6,3", "—"], "extra": ""},
           {"name": "h", "kind": "thickness", "size": "31", "ra": ["6,3", "0,8"], "extra": "0,5"},
           {"name": "Ø20", "kind": "inner", "size": "20", "ra": ["1,6", "1,6"], "extra": ""}])"},
      {"separator", R"(",")"},
      {"result", nullptr},
  };
  if (text.empty()) return {};
  return SplicedInto(kGost, static_cast<unsigned char>(text[0]) % kGost.size(), text.substr(1));
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

void CheckBatch(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::ostringstream out;
  document::RunBatch(in, out, 1, part::AppendAnswer);

  std::size_t expected = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (!IsBlank(text.substr(start, end - start))) ++expected;
    start = end + 1;
  }
  std::istringstream answers(out.str());
  std::size_t count = 0;
  for (std::string line; std::getline(answers, line); ++count) {
    // Every answer is an object with the list of findings and one of its outcomes: a part's
    // summary, a calculation's rows, an error or a refusal.
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) std::abort();
    const auto findings = answer.find("findings");
    if (findings == answer.end() || !findings->is_array()) std::abort();
    if (int{answer.contains("rows")} + int{answer.contains("summary")} +
            int{answer.contains("error")} + int{answer.contains("refused")} !=
        1) {
      std::abort();
    }
  }
  if (count != expected) std::abort();

  // Helper threads answer the same lines in the same order.
  std::istringstream again{std::string(text)};
  std::ostringstream shared;
  document::RunBatch(again, shared, 2, part::AppendAnswer);
  if (shared.str() != out.str()) std::abort();
}

// JsonText writes any bytes as a string exactly as nlohmann-json does.
void CheckJsonText(std::string_view text) {
  std::string written;
  {
    // The buffer holds the text once the builder is gone.
    document::JsonText json_text(document::JsonText::ErrorHandler::replace, written);
    json_text.String(text);
  }
  const std::string expected = nlohmann::json(std::string(text))
                                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (written != expected) std::abort();
}

// The same for the whole part: read or refused, written, read back the same and written the
// same, and calculated or refused by its own error.
void CheckPart(std::string_view text) {
  std::optional<part::Part> doc;
  try {
    doc = part::ReadPart(text);
  } catch (const document::DocumentError& e) {
    if (std::string_view(e.what()).empty()) std::abort();
    return;
  }
  const std::string written = part::WritePart(*doc);
  const part::Part back = part::ReadPart(written);
  if (!(back == *doc) || part::WritePart(back) != written) std::abort();
  if (!part::IsPartDocument(written) || document::KindOf(text) != part::kPartKind) std::abort();
  try {
    const part::PartResult result = part::Calculate(*doc);
    if (result.surfaces.size() != doc->surfaces.size()) std::abort();
    if (result.blank_mass.empty() || result.utilisation.empty()) std::abort();
  } catch (const part::Error& e) {
    if (std::string_view(e.what()).empty()) std::abort();
  }
}

// A good part document with one value (chosen by the first byte) replaced by the rest.
std::string SplicedPart(std::string_view text) {
  static const Pairs kPart = {
      {"format", R"("varelon")"},
      {"version", R"("1.3")"},
      {"kind", R"("part")"},
      {"name", R"("Вал")"},
      {"designation", R"("ВР.001")"},
      {"material", R"("Сталь 45")"},
      {"mass", R"("2,1")"},
      {"developer", R"("")"},
      {"checker", R"("")"},
      {"organization", R"("")"},
      {"blank", R"({"kind": "bar", "diameter": "55", "length": "210"})"},
      {"surfaces",
       R"([{"designation": "Ø50h7", "document": {"format": "varelon", "version": "1.0",
           "kind": "rolled", "rolling": "sectional", "accuracy": 0, "diameter-range": 3,
           "steps": [0, 1, 2], "length": "210", "size": "50", "tolerance": "25",
           "allowance": 0, "fixing": 0, "separator": ","}}])"},
      {"separator", R"(",")"},
  };
  if (text.empty()) return {};
  return SplicedInto(kPart, static_cast<unsigned char>(text[0]) % kPart.size(), text.substr(1));
}

// A text on one line, its line breaks made blanks: one batch line.
std::string OnOneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDocument(text);
  CheckDocument(Spliced(text));
  CheckGost(text);
  CheckGost(SplicedGost(text));
  CheckBatch(text);
  // A die forging's document as a batch line, answered by its own calculation.
  CheckBatch(OnOneLine(SplicedGost(text)));
  CheckPart(text);
  CheckPart(SplicedPart(text));
  // A part's document as a batch line, answered with its summary and its surfaces' answers.
  CheckBatch(OnOneLine(SplicedPart(text)));
  CheckJsonText(text);
  return 0;
}
