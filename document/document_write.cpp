#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <variant>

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

  // Texts under their keys as one object on one line: {"name": "…", "rz": "…"}. `path` names the
  // object in a refusal.
  using MemberList = std::initializer_list<std::pair<std::string_view, const std::string*>>;
  void Members(const std::string& path, MemberList members) {
    out_.Raw('{');
    bool first = true;
    for (const auto& [key, value] : members) {
      if (!first) out_.Raw(", ");
      first = false;
      String(key, key);
      out_.Raw(": ");
      String(*value, path + "." + std::string(key));
    }
    out_.Raw('}');
  }

  // An array of objects, one a line; `write(path, i)` writes the i-th as Members does.
  template <class Write>
  void Objects(std::string_view key, std::size_t count, Write write) {
    Key(key);
    out_.Raw('[');
    for (std::size_t i = 0; i < count; ++i) {
      out_.Raw(i > 0 ? ",\n    " : "\n    ");
      write(std::string(key) + "[" + std::to_string(i) + "]", i);
    }
    out_.Raw(count > 0 ? "\n  ]" : "]");
  }

  void Object(std::string_view key, const std::string& path, MemberList members) {
    Key(key);
    Members(path, members);
  }

  void Raw(std::string_view text) { out_.Raw(text); }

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

void LayOut(Layout& out, const own_route::Input& in) {
  const auto surface = static_cast<int>(in.part.refined.surface);
  out.Text(key::kSurface, Word(key::kSurface, kSurfaceWords, surface));
  out.Number(key::kAllowance, in.part.allowance_kind);
  out.Text(key::kSize, in.part.size);
  const own_route::Blank& blank = in.blank;
  out.Object(key::kBlank, std::string(key::kBlank),
             {{key::kName, &blank.name},
              {key::kRz, &blank.rz},
              {key::kH, &blank.h},
              {key::kDeviation, &blank.deviation},
              {key::kTolerance, &blank.tolerance},
              {key::kAccepted, &blank.accepted}});
  out.Objects(key::kBlankDeviation, blank.components.size(),
              [&](const std::string& path, std::size_t i) {
                const own_route::Component& c = blank.components[i];
                out.Members(path, {{key::kName, &c.name}, {key::kValue, &c.value}});
              });
  if (in.steps.size() > route::kMaxSteps) {
    throw DocumentError(refusal::TooManySteps(key::kSteps, in.steps.size(), route::kMaxSteps));
  }
  out.Objects(key::kSteps, in.steps.size(), [&](const std::string& path, std::size_t i) {
    const own_route::Step& s = in.steps[i];
    out.Members(path, {{key::kName, &s.name},
                       {key::kRz, &s.rz},
                       {key::kH, &s.h},
                       {key::kTolerance, &s.tolerance},
                       {key::kSetupError, &s.setup_error},
                       {key::kDeviation, &s.deviation},
                       {key::kRefinement, &s.refinement},
                       {key::kAccepted, &s.accepted}});
  });
  if (in.rounding == own_route::kRoundingByTolerance) {
    out.Text(key::kRounding, kRoundingByToleranceWord);
  } else if (in.rounding >= 0 && in.rounding <= own_route::kMostDecimals) {
    out.Number(key::kRounding, in.rounding);
  } else {
    throw DocumentError(refusal::BadRounding(key::kRounding, own_route::kMostDecimals));
  }
}

void WriteSeparator(Layout& out, const route::PartInput& part) {
  if (!route::IsUsableSeparator(part.format.decimal_separator)) {
    throw DocumentError(refusal::BadSeparator(key::kSeparator));
  }
  out.Text(key::kSeparator, std::string_view(&part.format.decimal_separator, 1));
}

void LayOut(Layout& out, const route::PartInput& part) {
  out.Text(key::kLength, part.length);
  out.Text(key::kSize, part.size);
  out.Text(key::kTolerance, part.tolerance);
  out.Number(key::kAllowance, part.allowance_kind);
  out.Number(key::kFixing, part.fixing_method);
  WriteSeparator(out, part);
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
  const bool own_route = std::holds_alternative<own_route::Input>(doc.input);
  const bool refined = PartOf(doc.input).refined.on || (doc.result && doc.result->refined);
  const int minor = own_route ? kOwnRouteFormatMinor : refined ? kRefinedFormatMinor : kFormatMinor;
  out.Text(key::kVersion, std::to_string(kFormatMajor) + "." + std::to_string(minor));
  out.Text(key::kKind, kKindWords[doc.input.index()]);
  std::visit([&](const auto& in) { LayOut(out, in); }, doc.input);
  if (own_route) {
    WriteSeparator(out, PartOf(doc.input));
  } else {
    LayOut(out, PartOf(doc.input));
  }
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
