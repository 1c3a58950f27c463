#include <span>
#include <string>

#include "document/document.h"
#include "document/format_words.h"
#include "document/json_text.h"
#include "document/refusals.h"
#include "document/separator.h"
#include "document/stored_input.h"

namespace document {
namespace {

// Lays out a document one key a line and a result row a line.
class Layout {
 public:
  std::string Take() { return out_.Take(); }

  void Begin() { out_.Raw("{\n"); }
  void End() { out_.Raw("\n}\n"); }

  void Key(std::string_view key) {
    out_.Raw(first_ ? "  " : ",\n  ");
    first_ = false;
    String(key, key);
    out_.Raw(": ");
  }

  void Text(std::string_view key, std::string_view value) {
    Key(key);
    String(value, key);
  }

  void Number(std::string_view key, int value) {
    Key(key);
    out_.Number(value);
  }

  void Steps(const std::vector<int>& steps) {
    Key(key::kSteps);
    out_.Raw('[');
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (i > 0) out_.Raw(", ");
      out_.Number(steps[i]);
    }
    out_.Raw(']');
  }

  // The refined method's inputs as one object over a few lines, a step a line.
  void Refined(const route::Refined& refined) {
    Key(key::kRefined);
    out_.Raw("{\n    ");
    String(key::kOn, key::kOn);
    out_.Raw(refined.on ? ": true,\n    " : ": false,\n    ");
    String(key::kSurface, key::kSurface);
    out_.Raw(": ");
    const auto surface = static_cast<std::size_t>(refined.surface);
    if (surface >= kSurfaceWords.size()) {
      throw DocumentError(refusal::NotOneOf("refined.surface", kSurfaceWords));
    }
    String(kSurfaceWords[surface], "refined.surface");
    out_.Raw(",\n    ");
    String(key::kSteps, key::kSteps);
    out_.Raw(": {");
    bool first = true;
    for (const auto& [index, step] : refined.steps) {
      const std::string item = std::to_string(index);
      const std::string path = "refined.steps." + item;
      out_.Raw(first ? "\n      " : ",\n      ");
      first = false;
      String(item, path);
      out_.Raw(": {");
      String(key::kSetupError, path);
      out_.Raw(": ");
      String(step.setup_error, path + "." + std::string(key::kSetupError));
      out_.Raw(", ");
      String(key::kRefinement, path);
      out_.Raw(": ");
      String(step.refinement, path + "." + std::string(key::kRefinement));
      out_.Raw("}");
    }
    out_.Raw(first ? "}\n  }" : "\n    }\n  }");
  }

  void Result(const ShownResult& result) {
    Key(key::kResult);
    out_.Raw("{\n    \"rows\": [");
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
      out_.Raw(r > 0 ? ",\n      [" : "\n      [");
      const std::span<const int> columns = route::ShownColumns(result.refined);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) out_.Raw(", ");
        String(result.rows[r][static_cast<std::size_t>(columns[c])],
               "result.rows[" + std::to_string(r) + "][" + std::to_string(c) + "]");
      }
      out_.Raw(']');
    }
    out_.Raw("\n    ],\n    \"totals\": {\"max\": ");
    String(result.totals.max_allowance, "result.totals.max");
    out_.Raw(", \"min\": ");
    String(result.totals.min_allowance, "result.totals.min");
    out_.Raw("},\n    \"not-made\": ");
    out_.Raw(result.not_made ? "true" : "false");
    out_.Raw("\n  }");
  }

 private:
  // A text that is not UTF-8 cannot be a JSON string.
  void String(std::string_view value, std::string_view path) {
    try {
      out_.String(value);
    } catch (const nlohmann::json::type_error&) {
      throw DocumentError(refusal::NotUtf8Text(path));
    }
  }

  JsonText out_{JsonText::ErrorHandler::strict};
  bool first_ = true;
};

template <std::size_t N>
std::string_view Word(std::string_view key, const std::array<std::string_view, N>& words,
                      int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) {
    throw DocumentError(refusal::NotOneOf(key, words));
  }
  return words[static_cast<std::size_t>(index)];
}

void LayOut(Layout& out, const rolled::Input& in) {
  const bool sectional = in.rolling == rolled::Rolling::kSectional;
  out.Text(key::kRolling, Word(key::kRolling, kRollingWords, static_cast<int>(in.rolling)));
  out.Number(key::kAccuracy, sectional ? in.sectional_accuracy : in.cross_helical_accuracy);
  out.Number(key::kDiameterRange, sectional ? in.sectional_diameter : in.cross_helical_diameter);
  out.Steps(TickedIndices(TicksInUse(in)));
}

void LayOut(Layout& out, const forging::Input& in) {
  out.Text(key::kForging, Word(key::kForging, kForgingWords, static_cast<int>(in.forging)));
  out.Number(key::kMethod, in.method);
  out.Number(key::kSizeClass, in.size_class);
  out.Number(key::kMassClass, in.mass_class);
  out.Steps(TickedIndices(TicksInUse(in)));
}

void LayOut(Layout& out, const casting::Input& in) {
  out.Text(key::kMaterial, Word(key::kMaterial, kMaterialWords, static_cast<int>(in.material)));
  out.Number(key::kMethod, in.method);
  out.Number(key::kClass, in.accuracy_class);
  out.Number(key::kCastingRange, in.casting_range);
  out.Steps(TickedIndices(TicksInUse(in)));
}

void LayOut(Layout& out, const route::PartInput& part) {
  out.Text(key::kLength, part.length);
  out.Text(key::kSize, part.size);
  out.Text(key::kTolerance, part.tolerance);
  out.Number(key::kAllowance, part.allowance_kind);
  out.Number(key::kFixing, part.fixing_method);
  if (!route::IsUsableSeparator(part.format.decimal_separator)) {
    throw DocumentError(refusal::BadSeparator(key::kSeparator));
  }
  out.Text(key::kSeparator, std::string_view(&part.format.decimal_separator, 1));
  // Written only with the method on: a document with it off is the same as before the method.
  if (part.refined.on) out.Refined(part.refined);
}

}  // namespace

std::string Write(const Document& doc) {
  Layout out;
  out.Begin();
  out.Text(key::kFormat, kFormatName);
  if (doc.input.valueless_by_exception())
    throw DocumentError(refusal::NotOneOf(key::kKind, kKindWords));
  const bool refined = std::visit([](const auto& in) { return in.part.refined.on; }, doc.input) ||
                       (doc.result && doc.result->refined);
  out.Text(key::kVersion, std::to_string(kFormatMajor) + "." +
                              std::to_string(refined ? kRefinedFormatMinor : kFormatMinor));
  out.Text(key::kKind, kKindWords[doc.input.index()]);
  std::visit([&](const auto& in) { LayOut(out, in); }, doc.input);
  LayOut(out, PartOf(doc.input));
  if (doc.result) out.Result(*doc.result);
  out.End();
  std::string text = out.Take();

  if (text.size() > kMaxDocumentBytes) throw DocumentError(refusal::TooLarge());
  // The reader's rules are the one account of what a document may hold: a text it would refuse
  // is refused here, with its reason, before it becomes a file.
  Read(text);
  return text;
}

}  // namespace document
