// Writes the program's icon into a folder laid out as an icon theme's: hicolor/NxN/apps/ID.png
// for the usual sizes and hicolor/scalable/apps/ID.svg. Run at build time.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/road_sign.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_DIR ICON_ID\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
  const QString id = QString::fromLocal8Bit(argv[2]);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString dir = root + QStringLiteral("%1x%1/apps/").arg(size);
    if (!QDir().mkpath(dir) || !RoadWorksIcon(size).save(dir + id + QStringLiteral(".png"))) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }
  const QString scalable = root + QStringLiteral("scalable/apps/");
  QFile svg(scalable + id + QStringLiteral(".svg"));
  if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      svg.write(RoadWorksIconSvg().toUtf8()) < 0) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}
