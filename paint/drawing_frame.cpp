#include "paint/drawing_frame.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPen>
#include <QString>

namespace report {
namespace {

constexpr qreal kPaperWidthMm = 210;
constexpr qreal kPaperHeightMm = 297;
constexpr qreal kFrameRightMm = kPaperWidthMm - kFrameMarginMm;
constexpr qreal kFrameBottomMm = kPaperHeightMm - kFrameMarginMm;
constexpr qreal kBlockLeftMm = kFrameRightMm - kTitleBlockWidthMm;
constexpr qreal kRowMm = 5;
// The columns of the changes, from the block's left edge: «Изм.» 7, «Лист» 10, «№ докум.» 23,
// «Подп.» 15, «Дата» 10 mm.
constexpr qreal kChangeColumnsMm[] = {0, 7, 17, 40, 55, 65};

QString Family() {
  static const QString family = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                                    ? QStringLiteral("Liberation Sans")
                                    : QStringLiteral("DejaVu Sans");
  return family;
}

// Draws in mm from the title block's top left corner.
class Block {
 public:
  Block(QPainter& painter, qreal dots_per_mm, qreal top_mm)
      : painter_(painter), scale_(dots_per_mm), top_(top_mm) {}

  QPointF At(qreal x, qreal y) const { return {(kBlockLeftMm + x) * scale_, (top_ + y) * scale_}; }

  void Line(qreal x1, qreal y1, qreal x2, qreal y2, qreal width_mm) {
    painter_.setPen(QPen(Qt::black, width_mm * scale_, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(At(x1, y1), At(x2, y2));
  }
  void Main(qreal x1, qreal y1, qreal x2, qreal y2) { Line(x1, y1, x2, y2, kMainLineMm); }
  void Thin(qreal x1, qreal y1, qreal x2, qreal y2) { Line(x1, y1, x2, y2, kThinLineMm); }

  // A text in the cell, its font shrunk from `points` until it fits, left or centred.
  void Text(qreal x1, qreal y1, qreal x2, qreal y2, const QString& text, qreal points,
            bool centred = true, bool bold = false) {
    if (text.isEmpty()) return;
    const QRectF cell(At(x1 + 0.8, y1), At(x2 - 0.8, y2));
    QFont font(Family());
    font.setBold(bold);
    font.setKerning(false);
    font.setPointSizeF(points);
    while (points > 3 &&
           QFontMetricsF(font, painter_.device()).horizontalAdvance(text) > cell.width()) {
      points -= 0.25;
      font.setPointSizeF(points);
    }
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QString shown =
        QFontMetricsF(font, painter_.device()).elidedText(text, Qt::ElideRight, cell.width());
    painter_.drawText(
        cell, static_cast<int>((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter),
        shown);
  }

 private:
  QPainter& painter_;
  qreal scale_;
  qreal top_;
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr qreal kLabelPoints = 7;

// The three rows of the changes that both forms start with: two rows for changes and the row of
// their headings, `top` mm from the block's top.
void Changes(Block& b) {
  for (const qreal x : kChangeColumnsMm) {
    if (x > 0 && x < kChangeColumnsMm[5]) b.Main(x, 0, x, 3 * kRowMm);
  }
  b.Thin(0, kRowMm, kChangeColumnsMm[5], kRowMm);
  b.Thin(0, 2 * kRowMm, kChangeColumnsMm[5], 2 * kRowMm);
  const char* const headings[] = {"Изм.", "Лист", "№ докум.", "Подп.", "Дата"};
  for (int i = 0; i < 5; ++i) {
    b.Text(kChangeColumnsMm[i], 2 * kRowMm, kChangeColumnsMm[i + 1], 3 * kRowMm,
           QString::fromUtf8(headings[i]), kLabelPoints);
  }
}

// Form 2: 185 × 40 mm.
void FirstSheet(Block& b, const TitleBlockTexts& texts, int sheets) {
  constexpr qreal w = kTitleBlockWidthMm;
  constexpr qreal h = kFirstTitleBlockHeightMm;
  constexpr qreal left = kChangeColumnsMm[5];  // 65: where graphs 1 and 2 start
  constexpr qreal name_right = left + 70;      // graph 1 is 70 mm wide
  Changes(b);
  // The signatures' rows under the headings: the role over «Изм.» and «Лист» together.
  for (const qreal x : {kChangeColumnsMm[2], kChangeColumnsMm[3], kChangeColumnsMm[4]}) {
    b.Main(x, 3 * kRowMm, x, h);
  }
  for (int row = 4; row < 8; ++row) b.Thin(0, row * kRowMm, left, row * kRowMm);
  b.Main(0, 3 * kRowMm, w, 3 * kRowMm);
  b.Main(left, 0, left, h);
  const char* const roles[] = {"Разраб.", "Пров.", "Т. контр.", "Н. контр.", "Утв."};
  for (int i = 0; i < 5; ++i) {
    b.Text(0, (3 + i) * kRowMm, kChangeColumnsMm[2], (4 + i) * kRowMm, QString::fromUtf8(roles[i]),
           kLabelPoints, false);
  }
  b.Text(kChangeColumnsMm[2], 3 * kRowMm, kChangeColumnsMm[3], 4 * kRowMm, Q(texts.developer),
         kLabelPoints, false);
  b.Text(kChangeColumnsMm[2], 4 * kRowMm, kChangeColumnsMm[3], 5 * kRowMm, Q(texts.checker),
         kLabelPoints, false);
  // Graph 2 across the top, graph 1 below it, then the literal, the sheet, the sheets and the
  // organisation.
  b.Text(left, 0, w, 3 * kRowMm, Q(texts.designation), 14);
  b.Main(name_right, 3 * kRowMm, name_right, h);
  b.Text(left, 3 * kRowMm, name_right, 6 * kRowMm, Q(texts.name), 11);
  b.Text(left, 6 * kRowMm, name_right, 8 * kRowMm, Q(texts.document), 9);
  constexpr qreal sheet_left = name_right + 15;  // «Лит.» is 15 mm: three cells of 5
  constexpr qreal sheets_left = sheet_left + 15;
  b.Thin(name_right, 4 * kRowMm, w, 4 * kRowMm);
  b.Main(name_right, 5 * kRowMm, w, 5 * kRowMm);
  b.Main(sheet_left, 3 * kRowMm, sheet_left, 5 * kRowMm);
  b.Main(sheets_left, 3 * kRowMm, sheets_left, 5 * kRowMm);
  b.Thin(name_right + 5, 4 * kRowMm, name_right + 5, 5 * kRowMm);
  b.Thin(name_right + 10, 4 * kRowMm, name_right + 10, 5 * kRowMm);
  b.Text(name_right, 3 * kRowMm, sheet_left, 4 * kRowMm, QStringLiteral("Лит."), kLabelPoints);
  b.Text(sheet_left, 3 * kRowMm, sheets_left, 4 * kRowMm, QStringLiteral("Лист"), kLabelPoints);
  b.Text(sheets_left, 3 * kRowMm, w, 4 * kRowMm, QStringLiteral("Листов"), kLabelPoints);
  b.Text(sheet_left, 4 * kRowMm, sheets_left, 5 * kRowMm, QStringLiteral("1"), kLabelPoints);
  b.Text(sheets_left, 4 * kRowMm, w, 5 * kRowMm, QString::number(sheets), kLabelPoints);
  b.Text(name_right, 5 * kRowMm, w, h, Q(texts.organization), 9);
}

// Form 2a: 185 × 15 mm.
void NextSheet(Block& b, const TitleBlockTexts& texts, int sheet) {
  constexpr qreal w = kTitleBlockWidthMm;
  constexpr qreal h = kNextTitleBlockHeightMm;
  constexpr qreal left = kChangeColumnsMm[5];
  constexpr qreal sheet_left = w - 10;  // the sheet's box is 10 mm wide
  Changes(b);
  b.Main(left, 0, left, h);
  b.Main(sheet_left, 0, sheet_left, h);
  b.Main(sheet_left, 7, w, 7);
  b.Text(left, 0, sheet_left, h, Q(texts.designation), 14);
  b.Text(sheet_left, 0, w, 7, QStringLiteral("Лист"), kLabelPoints);
  b.Text(sheet_left, 7, w, h, QString::number(sheet), kLabelPoints);
}

}  // namespace

QRectF DrawingTextAreaMm(int sheet, qreal padding) {
  const qreal block = sheet <= 1 ? kFirstTitleBlockHeightMm : kNextTitleBlockHeightMm;
  return QRectF(QPointF(kFrameLeftMm + padding, kFrameMarginMm + padding),
                QPointF(kFrameRightMm - padding, kFrameBottomMm - block - padding));
}

void PaintDrawingFrame(QPainter& painter, qreal dots_per_mm, const TitleBlockTexts& texts,
                       int sheet, int sheets) {
  painter.save();
  const qreal s = dots_per_mm;
  painter.setPen(QPen(Qt::black, kMainLineMm * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(QPointF(kFrameLeftMm * s, kFrameMarginMm * s),
                          QPointF(kFrameRightMm * s, kFrameBottomMm * s)));
  const qreal height = sheet <= 1 ? kFirstTitleBlockHeightMm : kNextTitleBlockHeightMm;
  Block block(painter, s, kFrameBottomMm - height);
  block.Main(0, 0, kTitleBlockWidthMm, 0);  // the block's top; the frame closes the others
  if (sheet <= 1) {
    FirstSheet(block, texts, sheets);
  } else {
    NextSheet(block, texts, sheet);
  }
  painter.restore();
}

}  // namespace report
