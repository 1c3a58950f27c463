/*
 * Draws one sign from shared coordinates in two ways: PaintSign() paints it for the pixmap and the
 * image, and RoadWorksIconSvg() writes the same shapes as text. A changed coordinate reaches both,
 * but a new shape or a change in drawing order has to be made in both places. Later shapes cover
 * earlier ones, so the diamond comes first.
 */
#include "app/road_sign.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The drawing, in a 38 by 38 box; the painter and the SVG writer both draw from these shapes.
constexpr qreal kBox = 38;
// The corners stay 1.5 inside the box to leave room for the edge, which is centred on the outline:
// half its width is 0.75, and a pointed right-angled corner reaches about 1.06 outwards.
constexpr QPointF kDiamond[] = {{19, 1.5}, {36.5, 19}, {19, 36.5}, {1.5, 19}};
constexpr qreal kDiamondEdge = 1.5;
const QColor kYellow(255, 204, 0);
const QColor kGround(192, 192, 192);

constexpr QPointF kHead(15.5, 10.5);
constexpr qreal kHeadRadius = 2.3;

struct Stroke {
  QPointF from;
  QPointF to;
  qreal width;
};
// The body and both legs meet at (17, 20.5); moving that joint means changing three entries.
constexpr Stroke kStrokes[] = {
    {{15.5, 14}, {17, 20.5}, 2.6},    // body
    {{17, 20.5}, {14, 27}, 2.6},      // back leg
    {{17, 20.5}, {20.5, 26.5}, 2.6},  // front leg
    {{16, 16}, {21, 18}, 1.8},        // arms
    {{19.5, 14.5}, {24, 24.5}, 1.8},  // shovel handle
};

// The heap of earth the shovel goes into: a curve from its left foot over to its right one.
constexpr QPointF kHeapStart(20.5, 30);
constexpr QPointF kHeapControl1(21.5, 23.5);
constexpr QPointF kHeapControl2(27, 23.5);
constexpr QPointF kHeapEnd(29, 27.5);

void PaintSign(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, kDiamondEdge));
  painter.setBrush(kYellow);
  painter.drawPolygon(kDiamond, static_cast<int>(std::size(kDiamond)));

  // Without a pen the head keeps its exact radius; an outline would widen it. The black brush set
  // next also fills the heap below.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(kHead, kHeadRadius, kHeadRadius);
  for (const Stroke& stroke : kStrokes) {
    painter.setPen(QPen(Qt::black, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(stroke.from, stroke.to);
  }
  // The loop left a stroke pen set, which would outline the heap.
  painter.setPen(Qt::NoPen);
  QPainterPath heap(kHeapStart);
  heap.cubicTo(kHeapControl1, kHeapControl2, kHeapEnd);
  // Closes the heap with a straight line from (29, 27.5) back to (20.5, 30).
  heap.closeSubpath();
  painter.drawPath(heap);
}

// Gives "19,1.5" for the top corner. arg() writes numbers with a decimal point whatever the locale
// unless %L is used, as SVG requires.
QString Point(QPointF p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

}  // namespace

QPixmap RoadWorksSign() {
  QPixmap picture(static_cast<int>(kBox), static_cast<int>(kBox));
  picture.fill(kGround);
  QPainter painter(&picture);
  PaintSign(painter);
  return picture;
}

QImage RoadWorksIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Maps the box onto the image: at size 64 the factor is about 1.68, so the centre at 19 lands on
  // 32. kBox is a qreal, so the division keeps its fraction.
  painter.scale(size / kBox, size / kBox);
  PaintSign(painter);
  return image;
}

QString RoadWorksIconSvg() {
  QString points;
  for (QPointF p : kDiamond) points += Point(p) + QLatin1Char(' ');
  // Each arg() fills the lowest-numbered marker left, in all its places, so the calls must follow
  // the marker order; the first puts 38 into the width, the height and the view box. The circle
  // names no fill because SVG fills with black by default.
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                    "viewBox=\"0 0 %1 %1\">\n"
                    "  <polygon points=\"%2\" fill=\"%3\" stroke=\"black\" stroke-width=\"%4\"/>\n"
                    "  <circle cx=\"%5\" cy=\"%6\" r=\"%7\"/>\n")
                    .arg(kBox)
                    .arg(points.trimmed(), kYellow.name())
                    .arg(kDiamondEdge)
                    .arg(kHead.x())
                    .arg(kHead.y())
                    .arg(kHeadRadius);
  for (const Stroke& s : kStrokes) {
    svg += QStringLiteral(
               "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"black\" "
               "stroke-width=\"%5\" stroke-linecap=\"round\"/>\n")
               .arg(s.from.x())
               .arg(s.from.y())
               .arg(s.to.x())
               .arg(s.to.y())
               .arg(s.width);
  }
  svg += QStringLiteral("  <path d=\"M %1 C %2 %3 %4 Z\"/>\n</svg>\n")
             .arg(Point(kHeapStart), Point(kHeapControl1), Point(kHeapControl2), Point(kHeapEnd));
  return svg;
}
