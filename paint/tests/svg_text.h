#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace report::testing {

// A label of an SVG and the room it takes, measured in the font the SVG names.
struct SvgLabel {
  std::string text;
  QRectF box;
};

// What an SVG of the allowance diagram shows: its labels in the order drawn, and the tolerance
// fields (the rectangles filled grey), in the order drawn.
struct SvgPicture {
  std::vector<SvgLabel> labels;
  std::vector<QRectF> fields;
};

// The labels and fields of an SVG, read with an XML reader. Qt's SVG writer puts each label in a
// group of its own and splits a label that mixes Latin and Cyrillic letters ("Td заг.", "Точ/фрез
// черн.    IT 14") into one <text> for each; the group's texts are joined, placed where the first
// starts. Needs a QGuiApplication to measure the labels.
inline SvgPicture ReadSvg(const QByteArray& svg) {
  SvgPicture picture;
  QXmlStreamReader xml(svg);
  QString label;
  QPointF origin;
  QFont font;
  const auto attribute = [&](const char* name) {
    return xml.attributes().value(QString::fromLatin1(name)).toString();
  };
  const auto number = [&](const char* name) { return attribute(name).toDouble(); };
  // A device of the SVG's 96 dots an inch, to measure on.
  QImage device(1, 1, QImage::Format_ARGB32);
  device.setDotsPerMeterX(qRound(96 / 0.0254));
  device.setDotsPerMeterY(qRound(96 / 0.0254));
  const auto end_label = [&] {
    if (label.isEmpty()) return;
    const QFontMetricsF metrics(font, &device);
    picture.labels.push_back(
        {label.toStdString(), QRectF(origin.x(), origin.y() - metrics.ascent(),
                                     metrics.horizontalAdvance(label), metrics.height())});
    label.clear();
  };
  bool grey = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement && xml.name() == u"text") {
      if (label.isEmpty()) {
        origin = QPointF(number("x"), number("y"));
        font = QFont(attribute("font-family"));
        font.setPointSizeF(number("font-size") * 72 / 96);  // the size is in pixels
        font.setBold(attribute("font-weight").toInt() >= 600);
        font.setKerning(false);
      }
      label += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (token == QXmlStreamReader::StartElement && xml.name() == u"rect" && grey) {
      picture.fields.emplace_back(number("x"), number("y"), number("width"), number("height"));
    } else if ((token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) &&
               xml.name() == u"g") {
      end_label();
      grey = token == QXmlStreamReader::StartElement && attribute("fill") == u"#dcdcdc";
    }
  }
  if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
  return picture;
}

// The labels of an SVG, in the order drawn.
inline std::vector<std::string> SvgTexts(const QByteArray& svg) {
  std::vector<std::string> texts;
  for (const SvgLabel& label : ReadSvg(svg).labels) texts.push_back(label.text);
  return texts;
}

// `text` with every run of blanks made one blank: a name broken into lines loses the blanks
// where it breaks.
inline std::string OneBlank(const std::string& text) {
  std::string squeezed;
  for (char c : text) {
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  }
  return squeezed;
}

// What stands under a tolerance field: the labels stacked directly under it, each beginning at
// most half a line below the one above and reaching into the field's column. The first is the
// field's lower size, the others its stage's name.
struct UnderField {
  QRectF field;
  std::vector<const SvgLabel*> stack;
  // The name, its lines joined by one blank.
  std::string Name() const {
    std::string name;
    for (std::size_t i = 1; i < stack.size(); ++i) name += (i > 1 ? " " : "") + stack[i]->text;
    return name;
  }
  // True when every label of the stack lies within the field's column.
  bool InColumn() const {
    return std::all_of(stack.begin(), stack.end(), [&](const SvgLabel* label) {
      return label->box.left() >= field.left() - 0.5 && label->box.right() <= field.right() + 0.5;
    });
  }
};

inline std::vector<UnderField> UnderFields(const SvgPicture& picture) {
  std::vector<UnderField> under;
  for (const QRectF& field : picture.fields) {
    UnderField& u = under.emplace_back(UnderField{field, {}});
    qreal top = field.bottom();
    for (bool found = true; found;) {
      found = false;
      const SvgLabel* next = nullptr;
      for (const SvgLabel& label : picture.labels) {
        const QRectF& box = label.box;
        if (box.right() <= field.left() || box.left() >= field.right()) continue;
        if (box.top() < top - 0.5 || box.top() > top + box.height() / 2) continue;
        if (!next || box.top() < next->box.top()) next = &label;
      }
      if (next) {
        u.stack.push_back(next);
        top = next->box.bottom();
        found = true;
      }
    }
  }
  return under;
}

// The stages' names under the fields, in route order: a band of fields after the first starts
// with the stage that ended the band above (its field left of the one before), which counts once.
// False in `in_columns` when a name strays from its field's column or a field has none.
inline std::vector<std::string> FieldNames(const SvgPicture& picture, bool* in_columns = nullptr) {
  std::vector<std::string> names;
  qreal last_left = -1;
  bool in = true;
  for (const UnderField& under : UnderFields(picture)) {
    in = in && under.stack.size() >= 2 && under.InColumn();
    if (names.empty() || under.field.left() >= last_left) names.push_back(under.Name());
    last_left = under.field.left();
  }
  if (in_columns) *in_columns = in;
  return names;
}

// The value each `symbol` label carries, in the order the symbols are drawn: the label directly
// under the symbol and aligned with it on the left or the right, or the first on its line to its
// right.
inline std::vector<std::string> ValuesOf(const SvgPicture& picture, const std::string& symbol) {
  std::vector<std::string> values;
  for (const SvgLabel& label : picture.labels) {
    if (label.text != symbol) continue;
    const QRectF& s = label.box;
    const SvgLabel* value = nullptr;
    qreal distance = 0;
    for (const SvgLabel& other : picture.labels) {
      const QRectF& v = other.box;
      const bool below =
          std::abs(v.top() - s.bottom()) < s.height() / 2 &&
          (std::abs(v.left() - s.left()) < 0.5 || std::abs(v.right() - s.right()) < 0.5);
      const bool beside = std::abs(v.top() - s.top()) < 0.5 && v.left() >= s.right();
      if (!below && !beside) continue;
      const qreal d = below ? 0 : v.left() - s.right();
      if (!value || d < distance) {
        value = &other;
        distance = d;
      }
    }
    values.push_back(value ? value->text : std::string());
  }
  return values;
}

}  // namespace report::testing
