#pragma once

#include <QByteArray>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "report/diagram.h"
#include "report/diagram_formats.h"

// The allowance diagram drawn: not to scale, but every size in its order. The stages stand side
// by side, each a tolerance field with its larger size written above it and its smaller below;
// between two neighbouring fields a dimension line with arrows spans the maximum limit allowance
// (between the limit sizes) and another the minimum (between the accepted sizes), each with its
// symbol and value; the blank's and the part's tolerances are dimensioned beside their fields and
// each stage's name stands under its field's smaller size, in lines as wide as the column. A route
// too long for one row of stages goes on in a second band (and more), which repeats the last stage
// of the one above. The font shrinks until everything fits the area. Needs a QGuiApplication.
namespace report {

// What a text on the diagram says.
enum class DiagramRole {
  kTitle,
  kSubtitle,
  kStageName,
  kLimitSize,
  kAcceptedSize,
  kToleranceSymbol,
  kTolerance,
  kAllowanceSymbol,
  kMaxAllowance,
  kMinAllowance,
};

struct DiagramText {
  DiagramRole role;
  int index = -1;  // the stage (names, sizes, tolerances) or the allowance; -1 for the headings
                   // (a name of several lines has a text for each, all of its stage)
  QString text;
  QPointF origin;  // the baseline's start
  bool bold = false;
  qreal points = 0;
  QRectF box;  // the room the text takes
};

struct DiagramField {
  int stage = 0;
  int band = 0;  // the row of stages it stands in, from the top
  QRectF rect;
};

struct DiagramLayout {
  bool fits = false;  // false: even the smallest font overflows the area, and the drawing is cut
  qreal points = 0;   // the font size of sizes, names and allowances
  QRectF used;        // the room the drawing takes, from the area's top left
  std::vector<DiagramField> fields;
  std::vector<DiagramText> texts;
  std::vector<QLineF> lines;       // extension lines, thin
  std::vector<QLineF> dimensions;  // dimension lines, an arrow at each end
  qreal line_width = 1;
};

// "Вал, припуск двусторонний. Размеры — мм, припуски и допуски — мкм.", as the subtitle says.
QString DiagramSubtitle(const Diagram& diagram);

// The layout of `diagram` in `area` of `device` (for its resolution and fonts), with the title
// and subtitle on top when `titled`.
DiagramLayout LayOutDiagram(const Diagram& diagram, const QRectF& area, const QPaintDevice& device,
                            bool titled);

void PaintDiagram(const DiagramLayout& layout, QPainter& painter);

// Lays out and paints the diagram in `area` of the painter's device.
void PaintDiagram(const Diagram& diagram, QPainter& painter, const QRectF& area, bool titled);

// The diagram as a file's bytes, `width` pixels wide (at 96 dots an inch) and as tall as it needs,
// or `height` when given. SVG only where there is Qt SVG (not on Windows: empty there).
QByteArray DiagramSvg(const Diagram& diagram, int width, int height = 0);
QByteArray DiagramPng(const Diagram& diagram, int width, int height = 0);
QByteArray DiagramPdf(const Diagram& diagram, int width, int height = 0);
QByteArray DiagramFile(const Diagram& diagram, DiagramFormat format, int width, int height = 0);

inline constexpr int kDiagramFileWidth = 1400;

// Writes the diagram in the format `path` ends in (report::DiagramFormatOf), as PNG when it ends
// in none of this system's, whole or not at all; false with a Russian sentence in `error` when
// it cannot.
bool WriteDiagram(const Diagram& diagram, const QString& path, int width, int height,
                  QString* error);

}  // namespace report
