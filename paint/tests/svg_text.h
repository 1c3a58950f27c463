#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <stdexcept>
#include <string>
#include <vector>

namespace report::testing {

// The labels of an SVG, read with an XML reader: the <text> elements of one group joined. Qt's
// SVG writer puts each label in a group of its own, and splits a label that mixes Latin and
// Cyrillic letters ("Td заг.", "Точ/фрез черн.    IT 14") into one <text> for each.
inline std::vector<std::string> SvgTexts(const QByteArray& svg) {
  std::vector<std::string> texts;
  QXmlStreamReader xml(svg);
  QString label;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement && xml.name() == u"text") {
      label += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if ((token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) &&
               xml.name() == u"g" && !label.isEmpty()) {
      texts.push_back(label.toStdString());
      label.clear();
    }
  }
  if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
  return texts;
}

}  // namespace report::testing
