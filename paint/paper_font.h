#pragma once

#include <QFontDatabase>
#include <QString>

namespace report {

// The family the note and the diagram are painted in: Liberation Sans (on Linux,
// fonts-liberation2), else Arial, which has its metrics (on Windows), else DejaVu Sans.
inline QString PaperFamily() {
  static const QString family = [] {
    for (const char* name : {"Liberation Sans", "Arial"}) {
      if (QFontDatabase::hasFamily(QString::fromLatin1(name))) return QString::fromLatin1(name);
    }
    return QStringLiteral("DejaVu Sans");
  }();
  return family;
}

}  // namespace report
