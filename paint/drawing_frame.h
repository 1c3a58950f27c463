#pragma once

#include <QPainter>
#include <QRectF>
#include <string>

// The drawing office's frame of a page of a text document (GOST 2.104): a frame 20 mm from the
// paper's left edge and 5 mm from the others, and in its bottom right corner the title block of
// form 2 (185 × 40 mm) on the first sheet or of form 2a (185 × 15 mm) on the others, filled with
// the document's names, the sheet number and, on the first sheet, the number of sheets. Every
// page of a part's note goes through this one painter.
namespace report {

inline constexpr qreal kFrameLeftMm = 20;
inline constexpr qreal kFrameMarginMm = 5;  // top, right and bottom
inline constexpr qreal kTitleBlockWidthMm = 185;
inline constexpr qreal kFirstTitleBlockHeightMm = 40;  // form 2
inline constexpr qreal kNextTitleBlockHeightMm = 15;   // form 2a
// The lines: the frame, the title block's outline and its main divisions are solid main lines,
// the rows of the changes and the literal's cells thin ones (GOST 2.303).
inline constexpr qreal kMainLineMm = 0.5;
inline constexpr qreal kThinLineMm = 0.2;

// What the title block says.
struct TitleBlockTexts {
  std::string designation;   // graph 2: the document's designation
  std::string name;          // graph 1: the part's name
  std::string document;      // graph 1, under the name: the document's kind
  std::string organization;  // graph 9
  std::string developer;     // «Разраб.»
  std::string checker;       // «Пров.»
};

// The room for the page's text inside the frame and above the title block of sheet `sheet`
// (from 1), in mm from the paper's top left corner, with `padding` mm kept clear of the lines.
QRectF DrawingTextAreaMm(int sheet, qreal padding);

// Paints the frame and the title block of sheet `sheet` of `sheets` on an A4 portrait page whose
// painter's origin is the paper's top left corner, `dots_per_mm` device units to the mm.
void PaintDrawingFrame(QPainter& painter, qreal dots_per_mm, const TitleBlockTexts& texts,
                       int sheet, int sheets);

}  // namespace report
