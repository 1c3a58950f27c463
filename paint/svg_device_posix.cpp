#include <QSvgGenerator>

#include "paint/svg_device.h"

namespace report {

bool PaintSvg(QIODevice& out, QSize size, const QString& title,
              const std::function<void(QPainter&)>& paint) {
  QSvgGenerator generator;
  generator.setOutputDevice(&out);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(96);
  generator.setTitle(title);
  generator.setDescription(QStringLiteral("Варелон"));
  QPainter painter(&generator);
  paint(painter);
  return true;
}

}  // namespace report
