/*
 * Turns a part into JSON text and back. ReadPart parses the text under a bound on its count of
 * values, checks the format, version and kind, then takes the fields, the blank, the surfaces and
 * the separator. WritePart lays the same keys out through Layout and parses its own text again
 * before returning it. The documents of the die forging and of the surfaces pass as text to and
 * from their own readers and writers. Both directions share CheckWhole, so a part refused by one
 * for its surfaces or links is refused by the other, and refusals name the place by a path such as
 * "surfaces[2].document".
 */
#include "part/part_document.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "document/bounded_json.h"
#include "document/document_kind.h"
#include "document/flat_json.h"
#include "document/format_words.h"
#include "document/gost_document.h"
#include "document/json_found.h"
#include "document/json_text.h"
#include "document/refusals.h"
#include "part/part_error.h"
#include "route/decimal_separator.h"
#include "route/visible_text.h"

namespace part {
namespace {

using document::DocumentError;
using document::JsonText;
using nlohmann::json;
namespace key = document::key;
namespace refusal = document::refusal;

// Marked noreturn because callers go on as if the check had passed: Get dereferences its iterator
// right after, and Inner and InnerText end in a catch that returns nothing.
[[noreturn]] void Refuse(const std::string& message) { throw DocumentError(message); }

// The keys of the part, of its blank and of a surface.
constexpr std::string_view kName = "name";
constexpr std::string_view kDesignation = "designation";
constexpr std::string_view kMass = "mass";
constexpr std::string_view kDeveloper = "developer";
constexpr std::string_view kChecker = "checker";
constexpr std::string_view kOrganization = "organization";
constexpr std::string_view kBlank = "blank";
constexpr std::string_view kDiameter = "diameter";
constexpr std::string_view kDocument = "document";
constexpr std::string_view kSurfaces = "surfaces";
constexpr std::string_view kLink = "link";

// A key of the root has an empty path and stands alone, "mass"; deeper ones are joined by a dot,
// "blank" and "mass" giving "blank.mass".
std::string In(std::string_view path, std::string_view name) {
  return path.empty() ? std::string(name) : std::string(path) + "." + std::string(name);
}
// The index is from 0, as in JSON: the third surface is "surfaces[2]".
std::string At(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

// The reference points into `object`, so the parsed document must outlive it. A missing key is
// refused here under its full path, which leaves the type of the value to the caller's check.
const json& Get(const json& object, std::string_view path, std::string_view name) {
  const auto it = object.find(name);
  if (it == object.end()) Refuse(refusal::MissingKey(In(path, name)));
  return *it;
}

// Hands back its own argument, so that a check can wrap a lookup in one expression, as ReadBlank
// does.
const json& Object(const json& value, const std::string& path) {
  if (!value.is_object()) {
    Refuse(refusal::WrongType(path, "объектом", document::FoundValue(value)));
  }
  return value;
}

// Quantities such as the mass and the diameter are read through here too, so a JSON number in
// their place is refused: "2.1" passes, 2.1 does not. The limit counts bytes, and a Cyrillic
// letter takes two in UTF-8. Whether the text is a sensible number is not looked at here.
std::string Text(const json& value, const std::string& path) {
  if (!value.is_string()) Refuse(refusal::WrongType(path, "строкой", document::FoundValue(value)));
  const auto& text = value.get_ref<const std::string&>();
  if (text.size() > document::kMaxTextBytes) Refuse(refusal::TextTooLong(path));
  return text;
}

std::string TextOf(const json& object, std::string_view path, std::string_view name) {
  return Text(Get(object, path, name), In(path, name));
}

// A document inside the part, read by its own reader; its refusal names where it stands.
template <class Read>
auto Inner(const json& value, const std::string& path, const std::string& label, Read read) {
  // Checked outside the try, so a value of the wrong type is refused by its path alone, without
  // the label that a refusal from the inner reader gets.
  Object(value, path);
  try {
    // The inner reader takes text, so the parsed value is serialised again; it sees the same
    // values but not the layout they had in the part.
    return read(value.dump());
  } catch (const DocumentError& e) {
    // Only a DocumentError is reworded; another exception passes through as it is.
    Refuse(label + " (" + path + "): " + e.what());
  }
}

// The designation is read before the document because the label of the document's refusals is made
// from it and the index. The link is optional: without the key it stays empty, which CheckWhole
// takes as no link. Whether the forging has the linked dimension is also left to CheckWhole, since
// one surface does not know the blank.
Surface ReadSurface(const json& value, const std::string& path, std::size_t index,
                    document::ResultPart result_part) {
  Object(value, path);
  Surface surface;
  surface.designation = TextOf(value, path, kDesignation);
  if (value.contains(kLink)) surface.link = Text(value[kLink], In(path, kLink));
  const std::string label = SurfaceLabel(surface.designation, static_cast<int>(index));
  surface.document =
      Inner(Get(value, path, kDocument), In(path, kDocument), label,
            [&](const std::string& text) { return document::Read(text, result_part); });
  return surface;
}

// Reads only the keys that the blank's kind uses; the other fields of Blank keep their initial
// values, and a key belonging to another kind is passed over.
Blank ReadBlank(const json& root, document::ResultPart result_part) {
  const std::string path(kBlank);
  const json& value = Object(Get(root, "", kBlank), path);
  Blank blank;
  const std::string kind = TextOf(value, path, key::kKind);
  const auto word = std::find(kBlankWords.begin(), kBlankWords.end(), kind);
  if (word == kBlankWords.end()) Refuse(refusal::NotOneOf(In(path, key::kKind), kBlankWords));
  // The position of the word becomes the enum value, and WritePart goes the opposite way, so
  // kBlankWords must keep the order of BlankKind.
  blank.kind = static_cast<BlankKind>(word - kBlankWords.begin());
  switch (blank.kind) {
    case BlankKind::kBar:
      blank.diameter = TextOf(value, path, kDiameter);
      blank.length = TextOf(value, path, key::kLength);
      break;
    case BlankKind::kDieForging:
      blank.forging =
          Inner(Get(value, path, kDocument), In(path, kDocument),
                "Заготовка «" + std::string(kBlankKindNames[1]) + "»",
                [&](const std::string& text) { return document::ReadGost(text, result_part); });
      // A die forging may go without a typed mass: an absent key leaves it empty, and WritePart
      // leaves an empty one out again. For a casting and the other kind the key is required.
      if (value.contains(kMass)) blank.mass = Text(value[kMass], In(path, kMass));
      break;
    case BlankKind::kCasting:
    case BlankKind::kOther:
      blank.mass = TextOf(value, path, kMass);
      break;
  }
  return blank;
}

std::string NoSurfaces() { return "В детали нет ни одной поверхности: нужна хотя бы одна."; }

std::string TooManySurfaces(std::size_t count) {
  return "В значении «" + std::string(kSurfaces) + "» поверхностей: " + std::to_string(count) +
         ", а в детали их не больше " + std::to_string(kMaxSurfaces) + ".";
}

// Whatever the writer writes opens: a part of the most surfaces, each a calculation at the most
// steps with its designation and link, and a die forging of the most dimensions hold fewer JSON
// values than the reader takes. (A route of one's own's components of ρ₀ are bounded by its own
// document's count alone: a part they take past the bound is refused by the writer, which reads
// its text back as the reader will.)
static_assert(kMaxSurfaces * (document::kMostRouteValues + 4) + document::kMostGostValues + 64 <=
              document::kMaxPartJsonValues);

// Called once CheckWhole has found that the link fails; it only picks the reason. Either the blank
// is no die forging, so that no link can hold, or the forging has no dimension of that name.
std::string LinkNotInForging(const Part& part, std::size_t index) {
  const Surface& surface = part.surfaces[index];
  const std::string where = SurfaceLabel(surface.designation, static_cast<int>(index)) + " (" +
                            In(At(kSurfaces, index), kLink) + "): ";
  if (part.blank.kind != BlankKind::kDieForging) {
    return where + "размер поковки задают только у заготовки «" + std::string(kBlankKindNames[1]) +
           "».";
  }
  return where + "в поковке нет размера «" + route::Visible(surface.link, 40) + "».";
}

// The checks of the part as a whole, the same for the reader and the writer.
void CheckWhole(const Part& part) {
  // ReadPart has already compared the count with the maximum, but an empty list is met only here.
  if (part.surfaces.empty()) Refuse(NoSurfaces());
  if (part.surfaces.size() > kMaxSurfaces) Refuse(TooManySurfaces(part.surfaces.size()));
  const auto& dimensions = part.blank.forging.input.dimensions;
  for (std::size_t i = 0; i < part.surfaces.size(); ++i) {
    const std::string& link = part.surfaces[i].link;
    if (link.empty()) continue;
    // The kind is tested along with the name: dimensions held in `forging` while the blank is of
    // another kind do not make a link valid. Names are compared byte for byte.
    const bool found = part.blank.kind == BlankKind::kDieForging &&
                       std::any_of(dimensions.begin(), dimensions.end(),
                                   [&](const gost7505::Dimension& d) { return d.name == link; });
    if (!found) Refuse(LinkNotInForging(part, i));
  }
}

// Lays the document out one key a line, the documents inside indented under their keys.
class Layout {
 public:
  // With the strict handler a text that is not valid UTF-8 throws instead of being altered, and
  // Text below turns that throw into a refusal with a path.
  Layout() : out_(JsonText::ErrorHandler::strict) {}
  std::string Take() { return out_.Take(); }

  // Writes what separates the key from the one before it, and the opening brace too: the first key
  // of an object brings "{", a later one a comma. An object therefore needs at least one key
  // between Open and Close.
  void Key(std::string_view name, int indent) {
    out_.Raw(first_ ? "{\n" : ",\n");
    first_ = false;
    out_.Raw(std::string(static_cast<std::size_t>(indent), ' '));
    out_.String(name);
    out_.Raw(": ");
  }
  // Holds the writer to the same byte limit as the reader's Text, so a text too long to be read
  // back is not written.
  void Text(std::string_view value, std::string_view path) {
    if (value.size() > document::kMaxTextBytes) Refuse(refusal::TextTooLong(path));
    try {
      out_.String(value);
    } catch (const json::type_error&) {
      Refuse(refusal::NotUtf8Text(path));
    }
  }
  // A whole document's text, its lines after the first indented by `indent`, without its end.
  void Document(std::string_view text, int indent) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find('\n', start);
      // On the last line `end` is npos, and the huge length `end - start` is cut by substr to what
      // remains.
      out_.Raw(text.substr(start, end - start));
      if (end == std::string_view::npos) break;
      out_.Raw("\n");
      // Padding after a line break cannot change a value: JSON strings hold a line break only as
      // an escape, so a raw one stands between tokens.
      out_.Raw(pad);
      start = end + 1;
    }
  }
  void Raw(std::string_view text) { out_.Raw(text); }
  // Opens an object inside: its first key comes without a comma.
  void Open() { first_ = true; }
  // Clears first_ so that the next key of the enclosing object gets its comma. One flag serves all
  // levels because an object is opened only right after its key or an array's separator and closed
  // before its parent goes on.
  void Close(int indent) {
    out_.Raw("\n");
    out_.Raw(std::string(static_cast<std::size_t>(indent), ' '));
    out_.Raw("}");
    first_ = false;
  }

 private:
  JsonText out_;
  bool first_ = true;
};

// A document inside, written by its own writer; its refusal names where it stands.
template <class Write>
std::string InnerText(const std::string& path, const std::string& label, Write write) {
  try {
    return write();
  } catch (const DocumentError& e) {
    Refuse(label + " (" + path + "): " + e.what());
  }
}

}  // namespace

bool IsPartDocument(std::string_view text) { return document::KindOf(text) == kPartKind; }

// The format, version and kind are checked before the part's own keys, so a foreign document is
// refused for what it is and not for a key it lacks.
Part ReadPart(std::string_view text, document::ResultPart result_part) {
  const json root = document::ParseBounded(text, document::kMaxPartJsonValues);
  if (!root.is_object()) Refuse(refusal::NotAnObject(document::FoundValue(root)));
  if (!root.contains(key::kFormat)) Refuse(refusal::NoFormatKey());
  const json& format = root[key::kFormat];
  // The type is tested first because get_ref throws nlohmann's own type_error on a value that is
  // no string.
  if (!format.is_string() || format.get_ref<const std::string&>() != document::kFormatName) {
    Refuse(refusal::NotVarelon());
  }
  const json& version = Get(root, "", key::kVersion);
  // A version that is no string goes in as nullopt, leaving OfVersion to word that case as well.
  const std::optional<std::string> refused = refusal::OfVersion(
      version.is_string() ? std::optional<std::string_view>(version.get_ref<const std::string&>())
                          : std::nullopt);
  if (refused) Refuse(*refused);
  if (TextOf(root, "", key::kKind) != kPartKind) {
    Refuse(refusal::NotOneOf(key::kKind, std::array{kPartKind}));
  }
  Part part;
  Fields& f = part.fields;
  f.name = TextOf(root, "", kName);
  f.designation = TextOf(root, "", kDesignation);
  f.material = TextOf(root, "", key::kMaterial);
  f.mass = TextOf(root, "", kMass);
  f.developer = TextOf(root, "", kDeveloper);
  f.checker = TextOf(root, "", kChecker);
  f.organization = TextOf(root, "", kOrganization);
  part.blank = ReadBlank(root, result_part);
  const json& surfaces = Get(root, "", kSurfaces);
  if (!surfaces.is_array()) {
    Refuse(refusal::WrongType(std::string(kSurfaces), "массивом", document::FoundValue(surfaces)));
  }
  // Compared before the loop, so that an overlong list is refused without reading its documents.
  if (surfaces.size() > kMaxSurfaces) Refuse(TooManySurfaces(surfaces.size()));
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    part.surfaces.push_back(ReadSurface(surfaces[i], At(kSurfaces, i), i, result_part));
  }
  const std::string separator = TextOf(root, "", key::kSeparator);
  // Exactly one byte: the size test also keeps separator[0] from being read in an empty text, and
  // a character of several bytes in UTF-8 is refused.
  if (separator.size() != 1 || !route::IsUsableSeparator(separator[0])) {
    Refuse(refusal::BadSeparator(key::kSeparator));
  }
  part.format.decimal_separator = separator[0];
  // Must follow both the blank and the surfaces, since it matches the links of the one with the
  // dimensions of the other.
  CheckWhole(part);
  return part;
}

std::string WritePart(const Part& part) {
  CheckWhole(part);
  if (!route::IsUsableSeparator(part.format.decimal_separator)) {
    Refuse(refusal::BadSeparator(key::kSeparator));
  }
  const auto blank_kind = static_cast<std::size_t>(part.blank.kind);
  // The index is checked before kBlankWords is subscripted below; a value outside the enum would
  // otherwise read past the array.
  if (blank_kind >= kBlankWords.size()) Refuse(refusal::NotOneOf("blank.kind", kBlankWords));
  Layout out;
  // `name` is the key as written, `path` the place named in a refusal: "mass" inside the blank
  // goes with "blank.mass".
  const auto text = [&](std::string_view name, std::string_view value, int indent,
                        std::string_view path) {
    out.Key(name, indent);
    out.Text(value, path);
  };
  text(key::kFormat, document::kFormatName, 2, key::kFormat);
  text(key::kVersion,
       std::to_string(document::kFormatMajor) + "." + std::to_string(kPartFormatMinor), 2,
       key::kVersion);
  text(key::kKind, kPartKind, 2, key::kKind);
  const Fields& f = part.fields;
  text(kName, f.name, 2, kName);
  text(kDesignation, f.designation, 2, kDesignation);
  text(key::kMaterial, f.material, 2, key::kMaterial);
  text(kMass, f.mass, 2, kMass);
  text(kDeveloper, f.developer, 2, kDeveloper);
  text(kChecker, f.checker, 2, kChecker);
  text(kOrganization, f.organization, 2, kOrganization);

  out.Key(kBlank, 2);
  out.Open();
  text(key::kKind, kBlankWords[blank_kind], 4, "blank.kind");
  switch (part.blank.kind) {
    case BlankKind::kBar:
      text(kDiameter, part.blank.diameter, 4, "blank.diameter");
      text(key::kLength, part.blank.length, 4, "blank.length");
      break;
    case BlankKind::kDieForging: {
      if (!part.blank.mass.empty()) text(kMass, part.blank.mass, 4, "blank.mass");
      const std::string forging =
          InnerText("blank.document", "Заготовка «" + std::string(kBlankKindNames[1]) + "»",
                    [&] { return document::WriteGost(part.blank.forging); });
      out.Key(kDocument, 4);
      out.Document(forging, 4);
      break;
    }
    case BlankKind::kCasting:
    case BlankKind::kOther:
      text(kMass, part.blank.mass, 4, "blank.mass");
      break;
  }
  out.Close(2);

  out.Key(kSurfaces, 2);
  out.Raw("[");
  for (std::size_t i = 0; i < part.surfaces.size(); ++i) {
    const Surface& surface = part.surfaces[i];
    const std::string path = At(kSurfaces, i);
    const std::string label = SurfaceLabel(surface.designation, static_cast<int>(i));
    const std::string inner =
        InnerText(In(path, kDocument), label, [&] { return document::Write(surface.document); });
    out.Raw(i == 0 ? "\n    " : ",\n    ");
    // Only sets the flag; the brace itself comes with the designation's key, after the line break
    // and indent put out above.
    out.Open();
    text(kDesignation, surface.designation, 6, In(path, kDesignation));
    if (!surface.link.empty()) text(kLink, surface.link, 6, In(path, kLink));
    out.Key(kDocument, 6);
    out.Document(inner, 6);
    out.Close(4);
  }
  out.Raw("\n  ]");
  // The last Close left first_ false, so this key starts with the comma that follows the surfaces'
  // bracket.
  out.Key(key::kSeparator, 2);
  out.Text(std::string(1, part.format.decimal_separator), key::kSeparator);
  out.Raw("\n}\n");
  std::string written = out.Take();
  // Measured in bytes on the finished text, indentation included, and before the parse below so
  // that an oversized text is not parsed.
  if (written.size() > document::kMaxDocumentBytes) Refuse(refusal::TooLarge());
  // The documents inside are their writers' and the part's own texts checked above: what is left
  // for the reader to refuse is the whole's count of values and its depth.
  document::FlatJson whole;
  // The parsed values are dropped: the call is made for the refusal it may throw.
  document::ParseBounded(written, whole, document::kMaxPartJsonValues);
  return written;
}

}  // namespace part
