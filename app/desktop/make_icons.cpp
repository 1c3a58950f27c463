// Writes the program's icon into a folder laid out as an icon theme's: hicolor/NxN/apps/ID.png
// for the usual sizes and hicolor/scalable/apps/ID.svg, and beside them ID.ico, the same sizes
// in one Windows icon (the programs' and the document type's there). Run at build time.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>

#include "app/road_sign.h"

namespace {

void AppendLittleEndian(QByteArray& bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A Windows icon of PNG images (which Windows reads since Vista): a header, one entry an image,
// then the images.
QByteArray IconFile(const std::vector<std::pair<int, QByteArray>>& pngs) {
  QByteArray bytes;
  AppendLittleEndian(bytes, 0, 2);  // reserved
  AppendLittleEndian(bytes, 1, 2);  // an icon
  AppendLittleEndian(bytes, static_cast<quint32>(pngs.size()), 2);
  quint32 offset = 6 + 16 * static_cast<quint32>(pngs.size());
  for (const auto& [size, png] : pngs) {
    bytes.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 stands for 256
    bytes.append(static_cast<char>(size >= 256 ? 0 : size));
    AppendLittleEndian(bytes, 0, 2);   // no palette, reserved
    AppendLittleEndian(bytes, 1, 2);   // planes
    AppendLittleEndian(bytes, 32, 2);  // bits a pixel
    AppendLittleEndian(bytes, static_cast<quint32>(png.size()), 4);
    AppendLittleEndian(bytes, offset, 4);
    offset += static_cast<quint32>(png.size());
  }
  for (const auto& entry : pngs) bytes.append(entry.second);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_DIR ICON_ID\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
  const QString id = QString::fromLocal8Bit(argv[2]);
  std::vector<std::pair<int, QByteArray>> pngs;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString dir = root + QStringLiteral("%1x%1/apps/").arg(size);
    if (!QDir().mkpath(dir) || !RoadWorksIcon(size).save(dir + id + QStringLiteral(".png"))) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(dir));
      return 1;
    }
    if (size != 22) {  // Windows uses the others
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      RoadWorksIcon(size).save(&buffer, "PNG");
      pngs.emplace_back(size, png);
    }
  }
  QFile ico(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/") + id + QStringLiteral(".ico"));
  if (!ico.open(QIODevice::WriteOnly | QIODevice::Truncate) || ico.write(IconFile(pngs)) < 0) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(ico.fileName()));
    return 1;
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
