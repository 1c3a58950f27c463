#include "paint/svg_device.h"

namespace report {

bool PaintSvg(QIODevice&, QSize, const QString&, const std::function<void(QPainter&)>&) {
  return false;
}

}  // namespace report
