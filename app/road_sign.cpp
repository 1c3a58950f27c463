#include "road_sign.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

QPixmap RoadWorksSign() {
  QPixmap picture(38, 38);
  picture.fill(QColor(192, 192, 192));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPolygonF diamond({{19, 1.5}, {36.5, 19}, {19, 36.5}, {1.5, 19}});
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(QColor(255, 204, 0));
  painter.drawPolygon(diamond);

  // The worker digging into a heap of earth.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(15.5, 10.5), 2.3, 2.3);  // head
  painter.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(15.5, 14), QPointF(17, 20.5));    // body
  painter.drawLine(QPointF(17, 20.5), QPointF(14, 27));      // back leg
  painter.drawLine(QPointF(17, 20.5), QPointF(20.5, 26.5));  // front leg
  painter.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(16, 16), QPointF(21, 18));        // arms
  painter.drawLine(QPointF(19.5, 14.5), QPointF(24, 24.5));  // shovel handle
  painter.setPen(Qt::NoPen);
  QPainterPath heap;
  heap.moveTo(20.5, 30);
  heap.cubicTo(21.5, 23.5, 27, 23.5, 29, 27.5);
  heap.closeSubpath();
  painter.drawPath(heap);
  return picture;
}
