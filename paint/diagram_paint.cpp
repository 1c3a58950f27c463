#include "paint/diagram_paint.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "paint/note_files.h"
#include "paint/paper_font.h"
#include "paint/svg_device.h"

namespace report {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Family() { return PaperFamily(); }

QFont Font(qreal points, bool bold = false) {
  QFont font(Family());
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setKerning(false);
  return font;
}

// The font shrinks from the largest size in steps; at each size the rows of sizes are spaced as
// widely as the area allows, down to room for a two-line allowance label between two rows.
constexpr qreal kLargestPoints = 10;
constexpr qreal kSmallestPoints = 3.5;
constexpr qreal kPointsStep = 0.5;
// Row spacings in text heights, first with each allowance's symbol over its value, then with the
// two on one line, which needs less height and more width.
struct Spacing {
  qreal rows;
  bool one_line;
};
constexpr std::array<Spacing, 10> kRowSpacings = {{{4.5, false},
                                                   {3.5, false},
                                                   {3.0, false},
                                                   {2.7, false},
                                                   {2.4, false},
                                                   {2.0, true},
                                                   {1.8, true},
                                                   {1.6, true},
                                                   {1.5, true},
                                                   {1.4, true}}};
constexpr qreal kTitleScale = 1.3;

}  // namespace

QString DiagramSubtitle(const Diagram& d) {
  return (d.surface == DiagramSurface::kHole ? QStringLiteral("Отверстие")
                                             : QStringLiteral("Вал")) +
         (d.two_sided ? QStringLiteral(", припуск двусторонний")
                      : QStringLiteral(", припуск односторонний")) +
         QStringLiteral(". Размеры — мм, припуски и допуски — мкм.");
}

namespace {

class Layouter {
 public:
  Layouter(const Diagram& diagram, const QRectF& area, const QPaintDevice& device, bool titled)
      : d_(diagram), area_(area), device_(device), titled_(titled) {}

  DiagramLayout Try(qreal points, Spacing spacing);

 private:
  qreal Width(const QString& text) const { return metrics_->horizontalAdvance(text); }
  void Text(DiagramRole role, int index, const QString& text, QPointF origin, bool bold = false,
            qreal scale = 1) {
    const QFontMetricsF metrics(Font(points_ * scale, bold), &device_);
    const QRectF box(origin.x(), origin.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                     metrics.height());
    layout_.texts.push_back({role, index, text, origin, bold, points_ * scale, box});
  }
  // A text of one line `top` down, left-aligned at `x` or right-aligned to it.
  void TextAt(DiagramRole role, int index, const QString& text, qreal x, qreal top, bool right) {
    Text(role, index, text, QPointF(right ? x - Width(text) : x, top + metrics_->ascent()));
  }
  // A label (symbol over value, or both on one line) centred on `middle`, beside `x`.
  void Label(DiagramRole symbol_role, const QString& symbol, DiagramRole value_role, int index,
             const QString& value, qreal x, qreal middle, bool right) {
    if (!one_line_) {
      TextAt(symbol_role, index, symbol, x, middle - th_ * 1.05, right);
      TextAt(value_role, index, value, x, middle + th_ * 0.05, right);
    } else if (right) {
      TextAt(value_role, index, value, x, middle - th_ / 2, true);
      TextAt(symbol_role, index, symbol, x - Width(value) - space_, middle - th_ / 2, true);
    } else {
      TextAt(symbol_role, index, symbol, x, middle - th_ / 2, false);
      TextAt(value_role, index, value, x + Width(symbol) + space_, middle - th_ / 2, false);
    }
  }
  // The width a label takes.
  qreal LabelWidth(const QString& symbol, const QString& value) const {
    return one_line_ ? Width(symbol) + space_ + Width(value)
                     : std::max(Width(symbol), Width(value));
  }
  // The half-row between rows a and b where an allowance's label goes: inside the span, never on
  // a row, where an extension line may cross.
  static qreal LabelRow(int a, int b) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    if (high > low) return low + (high - low - 1) / 2 + 0.5;
    return low > 0 ? low - 0.5 : low + 0.5;
  }
  // `text` in lines no wider than `width`, each as many of its words as fit, broken at runs of
  // blanks, which go; the blanks between the words of a line stay as they are. A word wider than
  // `width` has a line of its own.
  QStringList Lines(const QString& text, qreal width) const {
    QStringList lines;
    qsizetype start = -1;  // the first word of the line being filled
    qsizetype end = 0;     // just after its last word
    for (const auto& [word_start, word_end] : Words(text)) {
      if (start >= 0 && Width(text.mid(start, word_end - start)) > width) {
        lines << text.mid(start, end - start);
        start = -1;
      }
      if (start < 0) start = word_start;
      end = word_end;
    }
    if (start >= 0) lines << text.mid(start, end - start);
    return lines;
  }
  // The widest word of `text`.
  qreal WidestWord(const QString& text) const {
    qreal widest = 0;
    for (const auto& [start, end] : Words(text))
      widest = std::max(widest, Width(text.mid(start, end - start)));
    return widest;
  }
  // Where the words of `text` start and end: the runs between blanks, except that a single blank
  // before a digit joins its neighbours, so that a grade ("IT 14") is never broken.
  static std::vector<std::pair<qsizetype, qsizetype>> Words(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> words;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
      if (text[at] == QLatin1Char(' ')) {
        ++at;
        continue;
      }
      qsizetype end = at;
      while (end < size &&
             (text[end] != QLatin1Char(' ') || (end + 1 < size && text[end + 1].isDigit()))) {
        ++end;
      }
      words.emplace_back(at, end);
      at = end;
    }
    return words;
  }
  void Dimension(qreal x, qreal y1, qreal y2) {
    if (std::abs(y2 - y1) > 0) layout_.dimensions.emplace_back(x, y1, x, y2);
  }

  const Diagram& d_;
  QRectF area_;
  const QPaintDevice& device_;
  bool titled_;
  qreal points_ = 0;
  std::optional<QFontMetricsF> metrics_;
  qreal th_ = 0;
  qreal space_ = 0;
  bool one_line_ = false;
  DiagramLayout layout_;
};

DiagramLayout Layouter::Try(qreal points, Spacing spacing) {
  layout_ = DiagramLayout();
  points_ = points;
  layout_.points = points;
  metrics_.emplace(Font(points), &device_);
  th_ = metrics_->height();
  space_ = th_ * 0.3;
  one_line_ = spacing.one_line;
  const qreal pad = th_ * 0.3;
  const qreal tick = th_ * 0.4;  // from a dimension line to its label
  const qreal over = th_ * 0.3;  // an extension line past its dimension line
  const qreal slot = th_ * spacing.rows;
  layout_.line_width = std::max<qreal>(th_ * 0.05, 0.5);
  const int n = static_cast<int>(d_.stages.size());
  bool fits = true;

  qreal y = area_.top();
  if (titled_) {
    const QFontMetricsF title(Font(points * kTitleScale, true), &device_);
    Text(DiagramRole::kTitle, -1, Q(std::string(kDiagramTitle)),
         QPointF(area_.left(), y + title.ascent()), true, kTitleScale);
    y += title.height() + pad;
    TextAt(DiagramRole::kSubtitle, -1, DiagramSubtitle(d_), area_.left(), y, false);
    y += th_ + 2 * pad;
    for (const DiagramText& text : layout_.texts) fits = fits && text.box.right() <= area_.right();
  }

  // Widths: a stage's column holds its sizes, a gap the two allowance labels, the margins the
  // blank's and the part's tolerance labels.
  const QString max_symbol = Q(d_.max_symbol);
  const QString min_symbol = Q(d_.min_symbol);
  const QString blank_tolerance = Q(d_.tolerance_symbol) + QStringLiteral(" заг.");
  const QString part_tolerance = Q(d_.tolerance_symbol) + QStringLiteral(" дет.");
  // Its name is broken at blanks into lines no wider than the sizes, or than its longest word.
  std::vector<qreal> column(n);
  std::vector<QStringList> name_lines(n);
  for (int i = 0; i < n; ++i) {
    const QString name = Q(d_.stages[i].name);
    qreal inside =
        std::max({Width(Q(d_.stages[i].limit)), Width(Q(d_.stages[i].accepted)), th_ * 1.5});
    inside = std::max(inside, WidestWord(name));
    name_lines[i] = Lines(name, inside);
    column[i] = inside + 2 * pad;
  }
  std::vector<qreal> gap(n - 1);
  for (int i = 0; i + 1 < n; ++i) {
    gap[i] = 3 * pad + 2 * tick + LabelWidth(max_symbol, Q(d_.allowances[i].max)) +
             LabelWidth(min_symbol, Q(d_.allowances[i].min));
  }
  const qreal left_margin =
      LabelWidth(blank_tolerance, Q(d_.stages.front().tolerance)) + tick + 1.5 * pad;
  const qreal right_margin =
      LabelWidth(part_tolerance, Q(d_.stages.back().tolerance)) + tick + 1.5 * pad;

  // Bands of neighbouring stages, each as wide as the area allows; a band after the first starts
  // with the last stage of the one before, so that every allowance has both its fields.
  std::vector<std::pair<int, int>> bands;
  for (int first = 0;;) {
    int last = first;
    qreal width = (first == 0 ? left_margin : 0) + column[first];
    while (last + 1 < n &&
           width + gap[last] + column[last + 1] + (last + 2 == n ? right_margin : 0) <=
               area_.width() - 1) {
      width += gap[last] + column[last + 1];
      ++last;
    }
    if (last == first) {
      fits = false;
      last = std::min(first + 1, n - 1);
    }
    bands.emplace_back(first, last);
    if (last == n - 1) break;
    first = last;
  }

  const qreal band_gap = th_ * 1.5;
  for (int band = 0; band < static_cast<int>(bands.size()); ++band) {
    const auto [first, last] = bands[band];
    // The band's sizes in order, largest first: one row each.
    std::vector<route::Extended> values;
    for (int i = first; i <= last; ++i) {
      values.push_back(d_.stages[i].limit_value);
      values.push_back(d_.stages[i].accepted_value);
    }
    std::sort(values.begin(), values.end(), std::greater<>());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    auto rank = [&](route::Extended v) {
      return static_cast<int>(std::find(values.begin(), values.end(), v) - values.begin());
    };
    const qreal band_top = y;
    const qreal first_row = band_top + th_ + pad;
    auto row_y = [&](qreal row) { return first_row + row * slot; };
    qreal bottom = row_y(static_cast<qreal>(values.size()) - 1) + pad + th_;

    // Columns from the left, the room to spare shared among the gaps.
    qreal width = (first == 0 ? left_margin : 0) + (last == n - 1 ? right_margin : 0);
    for (int i = first; i <= last; ++i) width += column[i] + (i < last ? gap[i] : 0);
    const qreal stretch =
        last > first ? std::clamp((area_.width() - 1 - width) / (2 * (last - first)), 0.0, th_ * 3)
                     : 0.0;
    std::vector<qreal> left(n, 0);
    qreal x = area_.left() + (first == 0 ? left_margin : 0);
    for (int i = first; i <= last; ++i) {
      left[i] = x;
      x += column[i] + (i < last ? gap[i] + 2 * stretch : 0);
    }
    if (last == n - 1) fits = fits && x + right_margin <= area_.right() + 0.01;

    std::vector<int> limit_row(n), accepted_row(n);
    std::vector<QRectF> field(n);
    for (int i = first; i <= last; ++i) {
      const DiagramStage& stage = d_.stages[i];
      limit_row[i] = rank(stage.limit_value);
      accepted_row[i] = rank(stage.accepted_value);
      const bool limit_above = stage.limit_value >= stage.accepted_value;
      const int top_row = std::min(limit_row[i], accepted_row[i]);
      const int bottom_row = std::max(limit_row[i], accepted_row[i]);
      field[i] = QRectF(left[i], row_y(top_row), column[i], row_y(bottom_row) - row_y(top_row));
      layout_.fields.push_back({i, band, field[i]});
      const qreal centre = field[i].center().x();
      const QString upper = Q(limit_above ? stage.limit : stage.accepted);
      const QString lower = Q(limit_above ? stage.accepted : stage.limit);
      const qreal upper_top = field[i].top() - pad * 0.5 - th_;
      const qreal lower_top = field[i].bottom() + pad * 0.5;
      TextAt(limit_above ? DiagramRole::kLimitSize : DiagramRole::kAcceptedSize, i, upper,
             centre - Width(upper) / 2, upper_top, false);
      TextAt(limit_above ? DiagramRole::kAcceptedSize : DiagramRole::kLimitSize, i, lower,
             centre - Width(lower) / 2, lower_top, false);

      // The name goes under the lower size, in lines no wider than the column, the band growing
      // to hold it.
      qreal line_top = lower_top + th_ + pad * 0.5;
      for (const QString& line : name_lines[i]) {
        TextAt(DiagramRole::kStageName, i, line, centre - Width(line) / 2, line_top, false);
        line_top += th_ * 1.05;
      }
      bottom = std::max(bottom, line_top);
    }

    // The allowances between neighbours: the maximum between the limit sizes, the minimum
    // between the accepted sizes, each a dimension line between two extension lines.
    for (int a = first; a < last; ++a) {
      const int b = a + 1;
      const qreal max_x = field[a].right() + stretch + pad;
      const qreal min_x = field[b].left() - stretch - pad;
      const qreal a_limit = row_y(limit_row[a]);
      const qreal b_limit = row_y(limit_row[b]);
      const qreal a_accepted = row_y(accepted_row[a]);
      const qreal b_accepted = row_y(accepted_row[b]);
      layout_.lines.emplace_back(field[a].right(), a_limit, max_x + over, a_limit);
      layout_.lines.emplace_back(field[b].left(), b_limit, max_x - over, b_limit);
      layout_.lines.emplace_back(field[a].right(), a_accepted, min_x + over, a_accepted);
      layout_.lines.emplace_back(field[b].left(), b_accepted, min_x - over, b_accepted);
      Dimension(max_x, a_limit, b_limit);
      Dimension(min_x, a_accepted, b_accepted);
      Label(DiagramRole::kAllowanceSymbol, max_symbol, DiagramRole::kMaxAllowance, a,
            Q(d_.allowances[a].max), max_x + tick, row_y(LabelRow(limit_row[a], limit_row[b])),
            false);
      Label(DiagramRole::kAllowanceSymbol, min_symbol, DiagramRole::kMinAllowance, a,
            Q(d_.allowances[a].min), min_x - tick,
            row_y(LabelRow(accepted_row[a], accepted_row[b])), true);
    }

    // The blank's tolerance on its left, the part's on its right.
    auto tolerance = [&](int i, const QString& symbol, bool on_left) {
      const QRectF& f = field[i];
      const qreal line_x = on_left ? f.left() - pad : f.right() + pad;
      const qreal edge = on_left ? f.left() : f.right();
      const qreal end = on_left ? line_x - over : line_x + over;
      layout_.lines.emplace_back(edge, f.top(), end, f.top());
      layout_.lines.emplace_back(edge, f.bottom(), end, f.bottom());
      Dimension(line_x, f.top(), f.bottom());
      Label(DiagramRole::kToleranceSymbol, symbol, DiagramRole::kTolerance, i,
            Q(d_.stages[i].tolerance), on_left ? line_x - tick : line_x + tick,
            row_y(LabelRow(limit_row[i], accepted_row[i])), on_left);
    };
    if (first == 0) tolerance(0, blank_tolerance, true);
    if (last == n - 1) tolerance(n - 1, part_tolerance, false);

    y = bottom + band_gap;
  }
  layout_.used = QRectF(area_.topLeft(), QPointF(area_.right(), y - band_gap));
  layout_.fits = fits && y - band_gap <= area_.bottom() + 0.01;
  return std::move(layout_);
}

void Arrow(QPainter& painter, QPointF tip, QPointF from, qreal length) {
  const QLineF axis(tip, from);
  if (axis.length() <= 0) return;
  const QPointF unit = (from - tip) / axis.length();
  const QPointF normal(-unit.y(), unit.x());
  const QPointF base = tip + unit * length;
  painter.drawPolygon(QPolygonF({tip, base + normal * length * 0.3, base - normal * length * 0.3}));
}

// A white image of the resolution the files are drawn at; 1 by 1 for laying them out.
QImage FileImage(int width = 1, int height = 1) {
  QImage image(width, height, QImage::Format_ARGB32);
  const int dots_per_metre = qRound(96 / 0.0254);
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  image.fill(Qt::white);
  return image;
}

DiagramLayout FileLayout(const Diagram& diagram, int width, int& height) {
  const QImage measure = FileImage();
  const qreal margin = 16;
  const qreal area_height = height > 0 ? height - 2 * margin : 1e6;
  DiagramLayout layout = LayOutDiagram(
      diagram, QRectF(margin, margin, width - 2 * margin, area_height), measure, true);
  if (height <= 0) height = static_cast<int>(std::ceil(layout.used.bottom() + margin));
  return layout;
}

}  // namespace

DiagramLayout LayOutDiagram(const Diagram& diagram, const QRectF& area, const QPaintDevice& device,
                            bool titled) {
  Layouter layouter(diagram, area, device, titled);
  DiagramLayout layout;
  if (diagram.stages.size() < 2 || diagram.allowances.size() + 1 != diagram.stages.size()) {
    return layout;
  }
  for (qreal points = kLargestPoints; points >= kSmallestPoints; points -= kPointsStep) {
    for (const Spacing spacing : kRowSpacings) {
      layout = layouter.Try(points, spacing);
      if (layout.fits) return layout;
    }
  }
  return layout;
}

void PaintDiagram(const DiagramLayout& layout, QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = layout.line_width;
  painter.setPen(QPen(Qt::black, w * 1.6));
  painter.setBrush(QColor(220, 220, 220));
  for (const DiagramField& field : layout.fields) painter.drawRect(field.rect);
  painter.setPen(QPen(Qt::black, w));
  for (const QLineF& line : layout.lines) painter.drawLine(line);
  painter.setBrush(Qt::black);
  const qreal arrow = layout.points * painter.device()->logicalDpiY() / 72.0 * 0.7;
  for (const QLineF& line : layout.dimensions) {
    painter.drawLine(line);
    const qreal length = std::min(arrow, line.length() / 2.5);
    Arrow(painter, line.p1(), line.p2(), length);
    Arrow(painter, line.p2(), line.p1(), length);
  }
  painter.setBrush(Qt::NoBrush);
  // Each text in a painter state of its own, which an SVG keeps as a group of its own.
  for (const DiagramText& text : layout.texts) {
    painter.save();
    painter.setFont(Font(text.points, text.bold));
    painter.drawText(text.origin, text.text);
    painter.restore();
  }
  painter.restore();
}

void PaintDiagram(const Diagram& diagram, QPainter& painter, const QRectF& area, bool titled) {
  PaintDiagram(LayOutDiagram(diagram, area, *painter.device(), titled), painter);
}

QByteArray DiagramSvg(const Diagram& diagram, int width, int height) {
  const DiagramLayout layout = FileLayout(diagram, width, height);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!PaintSvg(buffer, QSize(width, height), Q(std::string(kDiagramTitle)),
                [&](QPainter& painter) {
                  painter.fillRect(QRectF(0, 0, width, height), Qt::white);
                  PaintDiagram(layout, painter);
                })) {
    return {};
  }
  buffer.close();
  return bytes;
}

QByteArray DiagramPng(const Diagram& diagram, int width, int height) {
  const DiagramLayout layout = FileLayout(diagram, width, height);
  QImage image = FileImage(width, height);
  {
    QPainter painter(&image);
    PaintDiagram(layout, painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray DiagramPdf(const Diagram& diagram, int width, int height) {
  const DiagramLayout layout = FileLayout(diagram, width, height);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // One page of the drawing's size, at the 96 dots an inch it was laid out for.
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    writer.setTitle(Q(std::string(kDiagramTitle)));
    writer.setCreator(QStringLiteral("Варелон"));
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(width * 72.0 / 96, height * 72.0 / 96), QPageSize::Point),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    PaintDiagram(layout, painter);
  }
  buffer.close();
  return bytes;
}

QByteArray DiagramFile(const Diagram& diagram, DiagramFormat format, int width, int height) {
  switch (format) {
    case DiagramFormat::kSvg:
      return DiagramSvg(diagram, width, height);
    case DiagramFormat::kPng:
      return DiagramPng(diagram, width, height);
    case DiagramFormat::kPdf:
      return DiagramPdf(diagram, width, height);
  }
  return {};
}

bool WriteDiagram(const Diagram& diagram, const QString& path, int width, int height,
                  QString* error) {
  const DiagramFormat format = DiagramFormatOf(path.toStdString()).value_or(DiagramFormat::kPng);
  const std::optional<QString> failure =
      WriteWholeFile(path, DiagramFile(diagram, format, width, height));
  if (failure && error) *error = *failure;
  return !failure;
}

}  // namespace report
