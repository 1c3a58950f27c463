#include "paint/note_paint.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "casting/casting_data.h"
#include "paint/diagram_paint.h"
#include "paint/drawing_frame.h"
#include "paint/paper_font.h"
#include "report/csv.h"
#include "route/route_steps.h"

namespace report {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr qreal kMarginMm = 20;
constexpr qreal kTitlePoints = 14;
constexpr qreal kHeadingPoints = 11;
constexpr qreal kBodyPoints = 10;
constexpr qreal kWorkingPoints = 8.5;
constexpr qreal kSmallPoints = 8;
// The table starts at this size and shrinks in steps until its columns fit the width.
constexpr qreal kTablePoints = 8;
constexpr qreal kSmallestTablePoints = 3;
constexpr qreal kTablePointsStep = 0.25;
constexpr qreal kCellPaddingMm = 1;

QString Family() { return PaperFamily(); }

// A piece of the note that a page never splits: a line of text, a table row, a working line.
struct Block {
  qreal height = 0;
  qreal gap_before = 0;         // left out at the top of a page
  bool keep_with_next = false;  // a heading stays with what follows it
  int header = -1;              // repeated first when this block starts a page (table titles)
  bool new_page = false;        // starts a page of its own
  std::function<void(QPainter&, qreal top)> paint;
};

class Composer {
 public:
  explicit Composer(QPaintDevice& device)
      : device_(device), dpi_(device.logicalDpiY()), width_(device.width()) {}
  // Laid out `width` device units wide.
  Composer(QPaintDevice& device, qreal width)
      : device_(device), dpi_(device.logicalDpiY()), width_(width) {}

  qreal Mm(qreal mm) const { return mm * dpi_ / 25.4; }
  qreal Width() const { return width_; }
  std::vector<Block>& Blocks() { return blocks_; }

  QFont Font(qreal points, bool bold = false) const {
    QFont font(Family());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setKerning(false);
    return font;
  }
  QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

  // The text in lines no wider than `width`, broken at blanks; a text that fits stays as it is.
  // Runs of blanks inside a line stay as they are (a step's text is shown exactly); the blanks
  // where a line breaks go.
  QStringList Wrap(const QString& text, const QFont& font, qreal width) const {
    const QFontMetricsF metrics = Metrics(font);
    if (metrics.horizontalAdvance(text) <= width) return {text};
    QStringList lines;
    QString line;
    bool started = false;
    // A run of n blanks splits into n - 1 empty words.
    for (const QString& word : text.split(QLatin1Char(' '))) {
      if (!started && word.isEmpty()) continue;  // no blanks at the start of a line
      const QString longer = started ? line + QLatin1Char(' ') + word : word;
      if (started && !word.isEmpty() && metrics.horizontalAdvance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
        started = true;
      }
    }
    if (started) lines << line;
    return lines;
  }

  // A paragraph from `indent`, wrapped, its continuation lines indented one step more.
  void Paragraph(const QString& text, const QFont& font, qreal gap_before = 0, qreal indent = 0,
                 bool keep_with_next = false) {
    const QFontMetricsF metrics = Metrics(font);
    const qreal hang = Mm(5);
    const QStringList lines = Wrap(text, font, width_ - indent - hang);
    Block block;
    block.height = metrics.lineSpacing() * lines.size();
    block.gap_before = gap_before;
    block.keep_with_next = keep_with_next;
    block.paint = [lines, font, indent, hang, metrics](QPainter& painter, qreal top) {
      painter.setFont(font);
      for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(QPointF(indent + (i == 0 ? 0 : hang),
                                 top + metrics.lineSpacing() * i + metrics.ascent()),
                         lines[i]);
      }
    };
    blocks_.push_back(std::move(block));
  }

  void Heading(const QString& text) { Paragraph(text, Font(kHeadingPoints, true), Mm(5), 0, true); }

  // "label: value" lines with the values in one column.
  void Fields(const std::vector<Field>& fields) {
    const QFont label_font = Font(kBodyPoints);
    const QFont value_font = Font(kBodyPoints, true);
    const QFontMetricsF metrics = Metrics(label_font);
    qreal label_width = 0;
    for (const Field& field : fields) {
      label_width = std::max(label_width, metrics.horizontalAdvance(Q(field.label + ":")));
    }
    const qreal value_left = label_width + Mm(4);
    for (const Field& field : fields) {
      const QString label = Q(field.label + ":");
      const QStringList values = Wrap(Q(field.value), value_font, width_ - value_left);
      Block block;
      block.height = metrics.lineSpacing() * values.size();
      block.gap_before = Mm(0.5);
      block.paint = [label, values, label_font, value_font, value_left, metrics](QPainter& p,
                                                                                 qreal top) {
        p.setFont(label_font);
        p.drawText(QPointF(0, top + metrics.ascent()), label);
        p.setFont(value_font);
        for (int i = 0; i < values.size(); ++i) {
          p.drawText(QPointF(value_left, top + metrics.lineSpacing() * i + metrics.ascent()),
                     values[i]);
        }
      };
      blocks_.push_back(std::move(block));
    }
  }

  // A framed box of lines (the not-made notice).
  void Notice(const QString& caption, const std::vector<std::string>& lines) {
    const QFont caption_font = Font(kBodyPoints, true);
    const QFont font = Font(kBodyPoints);
    const QFontMetricsF metrics = Metrics(font);
    const qreal padding = Mm(3);
    QStringList texts;
    for (const std::string& line : lines) texts << Wrap(Q(line), font, width_ - 2 * padding);
    Block block;
    block.gap_before = Mm(4);
    block.height = 2 * padding + metrics.lineSpacing() * (texts.size() + 1);
    const qreal width = width_;
    const qreal frame = Mm(0.4);
    block.paint = [=](QPainter& p, qreal top) {
      p.save();
      p.setPen(QPen(Qt::black, frame));
      p.drawRect(QRectF(0, top, width, 2 * padding + metrics.lineSpacing() * (texts.size() + 1)));
      p.restore();
      p.setFont(caption_font);
      p.drawText(QPointF(padding, top + padding + metrics.ascent()), caption);
      p.setFont(font);
      for (int i = 0; i < texts.size(); ++i) {
        p.drawText(
            QPointF(padding, top + padding + metrics.lineSpacing() * (i + 1) + metrics.ascent()),
            texts[i]);
      }
    };
    blocks_.push_back(std::move(block));
  }

  void Table(const Note& note);
  void Working(const report::Working& working);

  // A table's columns: the largest font size from kTablePoints down at which they fit the width,
  // and their widths there, the room left over shared out evenly so the table spans the text
  // width. `widths_at` gives the widest text of each column at a size, padding included.
  struct FittedColumns {
    qreal points;
    std::vector<qreal> widths;
    std::vector<qreal> lefts;  // one more than the columns: the right edge last
  };
  FittedColumns FitColumns(const std::function<std::vector<qreal>(qreal)>& widths_at) const {
    const auto total = [](const std::vector<qreal>& w) {
      return std::accumulate(w.begin(), w.end(), 0.0);
    };
    FittedColumns fitted{kTablePoints, widths_at(kTablePoints), {}};
    while (total(fitted.widths) > width_ && fitted.points > kSmallestTablePoints) {
      fitted.points -= kTablePointsStep;
      fitted.widths = widths_at(fitted.points);
    }
    const std::size_t columns = fitted.widths.size();
    const qreal spare = std::max(0.0, width_ - total(fitted.widths)) / columns;
    fitted.lefts.assign(columns + 1, 0);
    for (std::size_t c = 0; c < columns; ++c) {
      fitted.widths[c] += spare;
      fitted.lefts[c + 1] = fitted.lefts[c] + fitted.widths[c];
    }
    return fitted;
  }

  // A heading over the titles of the columns `first` to `last` (positions in the table).
  struct TitleGroup {
    int first;
    int last;
    QString title;
  };

  // A table of texts under its titles, which repeat on every page it runs onto; the font shrinks
  // until the columns fit the width, and each column is wide enough for the bold text
  // `bold_below` gives it too (what a row added after the table shows there). `right` says which
  // columns read from the right. With `groups`, a row of headings stands over the titles, each
  // heading broken at blanks to the width of its columns (which take its longest word); a title
  // outside the groups has the room of both rows. Returns how it was laid out, for such a row.
  struct TableLayout {
    std::vector<qreal> widths;
    std::vector<qreal> lefts;
    QFont font;
    QFont bold;
    qreal row_height = 0;
    qreal line_width = 0;
    qreal padding = 0;
    int title_at = 0;  // the block of the titles
  };
  TableLayout TextTable(const QStringList& titles, const std::vector<QStringList>& rows,
                        const std::vector<bool>& right, const QStringList& bold_below = {},
                        const std::vector<TitleGroup>& groups = {});

  // "label: text" lines of the working, the texts in one column, kept on one page together.
  void WorkingLines(const std::vector<Field>& lines) {
    const QFont font = Font(kWorkingPoints);
    const QFontMetricsF metrics = Metrics(font);
    const qreal indent = Mm(4);
    qreal label_width = 0;
    for (const Field& line : lines) {
      label_width = std::max(label_width, metrics.horizontalAdvance(Q(line.label + ":")));
    }
    const qreal text_left = indent + label_width + Mm(3);
    const qreal hang = Mm(5);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const QString label = Q(lines[i].label + ":");
      const QStringList parts = Wrap(Q(lines[i].value), font, width_ - text_left - hang);
      Block block;
      block.height = metrics.lineSpacing() * parts.size();
      block.gap_before = Mm(0.3);
      block.keep_with_next = i + 1 < lines.size();
      block.paint = [=](QPainter& p, qreal top) {
        p.setFont(font);
        p.drawText(QPointF(indent, top + metrics.ascent()), label);
        for (int j = 0; j < parts.size(); ++j) {
          p.drawText(QPointF(text_left + (j == 0 ? 0 : hang),
                             top + metrics.lineSpacing() * j + metrics.ascent()),
                     parts[j]);
        }
      };
      blocks_.push_back(std::move(block));
    }
  }

  // The allowance diagram on a page of its own, `body_height` tall, under its heading.
  void DiagramPage(const Diagram& diagram, qreal body_height) {
    Paragraph(Q(std::string(kDiagramNoteHeading)), Font(kHeadingPoints, true), 0, 0, true);
    blocks_.back().new_page = true;
    const qreal heading = blocks_.back().height;
    Paragraph(DiagramSubtitle(diagram), Font(kSmallPoints), Mm(1), 0, true);
    const qreal subtitle = blocks_.back().height + Mm(1);
    Block block;
    block.gap_before = Mm(4);
    // Less a hair, so that rounding never pushes it onto a page after its heading.
    block.height = body_height - heading - subtitle - block.gap_before - 1;
    const qreal width = width_;
    const qreal height = block.height;
    block.paint = [diagram, width, height](QPainter& p, qreal top) {
      PaintDiagram(diagram, p, QRectF(0, top, width, height), false);
    };
    blocks_.push_back(std::move(block));
  }

 private:
  QPaintDevice& device_;
  qreal dpi_;
  qreal width_;
  std::vector<Block> blocks_;
};

Composer::TableLayout Composer::TextTable(const QStringList& titles,
                                          const std::vector<QStringList>& rows,
                                          const std::vector<bool>& right,
                                          const QStringList& bold_below,
                                          const std::vector<TitleGroup>& groups) {
  const int columns = static_cast<int>(titles.size());
  TableLayout t;
  t.padding = Mm(kCellPaddingMm);
  // The widest text of each column at a font size, the titles and what stands below in bold.
  auto widths_at = [&](qreal points) {
    std::vector<qreal> widths(columns, 0);
    const QFontMetricsF plain = Metrics(Font(points));
    const QFontMetricsF bold = Metrics(Font(points, true));
    for (int c = 0; c < columns; ++c) {
      widths[c] = bold.horizontalAdvance(titles[c]);
      for (const QStringList& row : rows) {
        widths[c] = std::max(widths[c], plain.horizontalAdvance(row.value(c)));
      }
      widths[c] = std::max(widths[c], bold.horizontalAdvance(bold_below.value(c)));
      widths[c] += 2 * t.padding;
    }
    // A group's columns share what its longest word lacks.
    for (const TitleGroup& group : groups) {
      qreal word = 0;
      for (const QString& part : group.title.split(QLatin1Char(' '))) {
        word = std::max(word, bold.horizontalAdvance(part));
      }
      qreal have = 0;
      for (int c = group.first; c <= group.last; ++c) have += widths[c];
      const qreal lack = word + 2 * t.padding - have;
      if (lack <= 0) continue;
      for (int c = group.first; c <= group.last; ++c) {
        widths[c] += lack / (group.last - group.first + 1);
      }
    }
    return widths;
  };
  const FittedColumns fitted = FitColumns(widths_at);
  t.widths = fitted.widths;
  t.lefts = fitted.lefts;
  t.font = Font(fitted.points);
  t.bold = Font(fitted.points, true);
  t.row_height = Metrics(t.font).lineSpacing() + 2 * t.padding;
  t.line_width = Mm(0.2);
  // The groups' headings in lines, and the height of their row.
  std::vector<QStringList> group_lines;
  std::vector<bool> grouped(static_cast<std::size_t>(columns), false);
  qreal group_height = 0;
  for (const TitleGroup& group : groups) {
    const qreal width = t.lefts[group.last + 1] - t.lefts[group.first] - 2 * t.padding;
    group_lines.push_back(Wrap(group.title, t.bold, width));
    group_height = std::max(
        group_height, Metrics(t.bold).lineSpacing() * group_lines.back().size() + 2 * t.padding);
    for (int c = group.first; c <= group.last; ++c) grouped[static_cast<std::size_t>(c)] = true;
  }
  auto row_block = [&](const QStringList& row, bool is_titles) {
    Block block;
    block.height = t.row_height;
    block.paint = [=](QPainter& p, qreal top) {
      p.save();
      p.setPen(QPen(Qt::black, t.line_width));
      if (is_titles) {
        p.fillRect(QRectF(0, top, t.lefts[columns], t.row_height), QColor(235, 235, 235));
      }
      p.setFont(is_titles ? t.bold : t.font);
      for (int c = 0; c < columns; ++c) {
        const QRectF cell(t.lefts[c], top, t.widths[c], t.row_height);
        p.drawRect(cell);
        const Qt::Alignment align = is_titles                            ? Qt::AlignHCenter
                                    : right[static_cast<std::size_t>(c)] ? Qt::AlignRight
                                                                         : Qt::AlignLeft;
        p.drawText(cell.adjusted(t.padding, t.padding, -t.padding, -t.padding),
                   static_cast<int>(align | Qt::AlignVCenter), row.value(c));
      }
      p.restore();
    };
    return block;
  };
  t.title_at = static_cast<int>(blocks_.size());
  Block title_block = row_block(titles, true);
  if (!groups.empty()) {
    // The headings over the titles; a title outside the groups has both rows' room.
    title_block.height = group_height + t.row_height;
    title_block.paint = [=](QPainter& p, qreal top) {
      p.save();
      p.setPen(QPen(Qt::black, t.line_width));
      p.fillRect(QRectF(0, top, t.lefts[columns], group_height + t.row_height),
                 QColor(235, 235, 235));
      p.setFont(t.bold);
      const auto centred = static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter);
      for (std::size_t g = 0; g < groups.size(); ++g) {
        const QRectF cell(t.lefts[groups[g].first], top,
                          t.lefts[groups[g].last + 1] - t.lefts[groups[g].first], group_height);
        p.drawRect(cell);
        p.drawText(cell.adjusted(t.padding, t.padding, -t.padding, -t.padding), centred,
                   group_lines[g].join(QLatin1Char('\n')));
      }
      // Every title stands in the lower row, so the titles read as one line.
      for (int c = 0; c < columns; ++c) {
        const bool under = grouped[static_cast<std::size_t>(c)];
        const QRectF title(t.lefts[c], top + group_height, t.widths[c], t.row_height);
        p.drawRect(under ? title : title.adjusted(0, -group_height, 0, 0));
        p.drawText(title.adjusted(t.padding, t.padding, -t.padding, -t.padding), centred,
                   titles.value(c));
      }
      p.restore();
    };
  }
  title_block.gap_before = Mm(2);
  blocks_.push_back(std::move(title_block));
  for (const QStringList& row : rows) {
    Block block = row_block(row, false);
    block.header = t.title_at;
    blocks_.push_back(std::move(block));
  }
  return t;
}

void Composer::Table(const Note& note) {
  // The table's columns in the order shown: position c shows route table column columns[c].
  const std::vector<int> columns = note.columns;
  const int kColumns = static_cast<int>(columns.size());
  const auto position = [&](int column) {
    return static_cast<int>(std::find(columns.begin(), columns.end(), column) - columns.begin());
  };
  const int max_total_at = position(route::kMaxLimitAllowance);
  const int min_total_at = position(route::kMinLimitAllowance);
  const auto cells = [&](const route::RouteTable::Row& row) {
    QStringList texts;
    for (int column : columns) texts << Q(row[static_cast<std::size_t>(column)]);
    return texts;
  };
  std::vector<QStringList> rows;
  for (std::size_t r = route::kStockRow; r < note.rows.size(); ++r)
    rows.push_back(cells(note.rows[r]));
  std::vector<bool> right;
  for (int column : columns) right.push_back(column != route::kName);
  // The totals sit under the limit allowances.
  QStringList totals_below(kColumns);
  totals_below[max_total_at] = Q(note.totals.max_allowance);
  totals_below[min_total_at] = Q(note.totals.min_allowance);
  std::vector<TitleGroup> groups;
  for (const ColumnGroup& group : kColumnGroups) {
    groups.push_back({position(group.first), position(group.last), Q(std::string(group.title))});
  }
  const TableLayout t =
      TextTable(cells(note.rows[route::kHeaderRow]), rows, right, totals_below, groups);

  // The totals under their columns, the label spanning the others.
  Block totals;
  totals.height = t.row_height;
  totals.header = t.title_at;
  const QString label = Q(note.totals_label);
  const QString max_total = Q(note.totals.max_allowance);
  const QString min_total = Q(note.totals.min_allowance);
  totals.paint = [=](QPainter& p, qreal top) {
    p.save();
    p.setPen(QPen(Qt::black, t.line_width));
    const int first_total = max_total_at;
    const QRectF label_cell(0, top, t.lefts[first_total], t.row_height);
    p.drawRect(label_cell);
    p.setFont(t.bold);
    p.drawText(label_cell.adjusted(t.padding, t.padding, -t.padding, -t.padding),
               static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), label);
    const QString values[] = {max_total, min_total};
    for (int c = first_total; c < kColumns; ++c) {
      const QRectF cell(t.lefts[c], top, t.widths[c], t.row_height);
      p.drawRect(cell);
      p.drawText(cell.adjusted(t.padding, t.padding, -t.padding, -t.padding),
                 static_cast<int>(Qt::AlignRight | Qt::AlignVCenter), values[c - first_total]);
    }
    p.restore();
  };
  blocks_.push_back(std::move(totals));
}

void Composer::Working(const report::Working& working) {
  const QFont font = Font(kWorkingPoints);
  const QFont label_font = Font(kWorkingPoints);
  const QFont bold = Font(kWorkingPoints, true);
  const QFontMetricsF metrics = Metrics(font);
  const qreal indent = Mm(4);

  for (const std::string& line : working.legend) Paragraph(Q(line), Font(kSmallPoints), Mm(0.5));
  std::vector<const WorkingLine*> all = {&working.final_maximum_size};
  for (const StepWorking& step : working.steps) {
    for (const WorkingLine& line : step.lines) all.push_back(&line);
  }
  all.push_back(&working.total_maximum);
  all.push_back(&working.total_minimum);
  qreal label_width = 0;
  for (const WorkingLine* line : all) {
    label_width = std::max(label_width, metrics.horizontalAdvance(Q(line->label + ":")));
  }
  for (const GivenLine& line : working.given) {
    label_width = std::max(label_width, metrics.horizontalAdvance(Q(line.label + ":")));
  }
  const qreal formula_left = indent + label_width + Mm(3);
  const qreal hang = Mm(5);

  // A label and its formula; the lines of one step keep together.
  auto line_block = [&](const std::string& label_text, const std::string& text, qreal gap_before,
                        bool keep_with_next) {
    const QString label = Q(label_text + ":");
    const QStringList parts = Wrap(Q(text), font, width_ - formula_left - hang);
    Block block;
    block.height = metrics.lineSpacing() * parts.size();
    block.gap_before = gap_before;
    block.keep_with_next = keep_with_next;
    block.paint = [=](QPainter& p, qreal top) {
      p.setFont(label_font);
      p.drawText(QPointF(indent, top + metrics.ascent()), label);
      p.setFont(font);
      for (int i = 0; i < parts.size(); ++i) {
        p.drawText(QPointF(formula_left + (i == 0 ? 0 : hang),
                           top + metrics.lineSpacing() * i + metrics.ascent()),
                   parts[i]);
      }
    };
    blocks_.push_back(std::move(block));
  };

  Paragraph(QStringLiteral("Деталь"), bold, Mm(3), 0, true);
  for (const GivenLine& line : working.given) line_block(line.label, line.text, Mm(0.3), true);
  const WorkingLine& final_size = working.final_maximum_size;
  line_block(final_size.label, final_size.text, Mm(0.3), false);
  for (const StepWorking& step : working.steps) {
    Paragraph(Q(step.heading), bold, Mm(3), 0, true);
    for (std::size_t i = 0; i < step.lines.size(); ++i) {
      const WorkingLine& line = step.lines[i];
      line_block(line.label, line.text, Mm(0.3), i + 1 < step.lines.size());
    }
  }
  Paragraph(QStringLiteral("Суммарные припуски"), bold, Mm(3), 0, true);
  line_block(working.total_maximum.label, working.total_maximum.text, Mm(0.3), true);
  line_block(working.total_minimum.label, working.total_minimum.text, Mm(0.3), false);
  Paragraph(QStringLiteral("Проверка"), bold, Mm(3), 0, true);
  Paragraph(Q(working.check.left), font, Mm(0.3), indent);
  Paragraph(Q(working.check.right), font, Mm(0.3), indent);
  Paragraph(Q(working.check.verdict), font, Mm(0.3), indent);
}

// Block indices and tops, page by page.
using Placement = std::vector<std::pair<int, qreal>>;

// The first page is `first_height` tall, the others `body_height`.
std::vector<Placement> Paginate(const std::vector<Block>& blocks, qreal first_height,
                                qreal body_height) {
  std::vector<Placement> pages(1);
  qreal y = 0;
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    const Block& block = blocks[i];
    // A heading needs room for itself and the block after it.
    qreal need = block.height;
    for (int j = i; blocks[j].keep_with_next && j + 1 < static_cast<int>(blocks.size()); ++j) {
      need += blocks[j + 1].gap_before + blocks[j + 1].height;
    }
    const qreal gap = pages.back().empty() ? 0 : block.gap_before;
    const qreal height = pages.size() == 1 ? first_height : body_height;
    if (!pages.back().empty() && (block.new_page || y + gap + std::min(need, height) > height)) {
      pages.emplace_back();
      y = 0;
      if (block.header >= 0 && !block.new_page) {
        pages.back().push_back({block.header, y});
        y += blocks[block.header].height;
      }
    } else {
      y += gap;
    }
    pages.back().push_back({i, y});
    y += block.height;
  }
  return pages;
}

void SetPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
}

// The note's title, what it is about, the document's name and the date.
void TitleLines(Composer& c, const std::string& title, const std::string& about_line,
                const std::string& name, const std::string& date) {
  c.Paragraph(Q(title), c.Font(kTitlePoints, true));
  c.Paragraph(Q(about_line), c.Font(kBodyPoints), c.Mm(2));
  std::vector<Field> about;
  if (!name.empty()) about.push_back({"Документ", name});
  about.push_back({"Дата", date});
  c.Fields(about);
}

// The height a page has for the note above its foot line.
qreal BodyHeight(Composer& c, QPagedPaintDevice& device) {
  const QFontMetricsF footer = c.Metrics(c.Font(kSmallPoints));
  return device.height() - footer.height() - c.Mm(4);
}

// The blocks laid out page after page, each page's number and the program, kind and date at its
// foot.
void PrintPages(Composer& c, QPagedPaintDevice& device, QPainter& painter,
                const std::string& kind_name, const std::string& date) {
  const QFont footer_font = c.Font(kSmallPoints);
  const QFontMetricsF footer = c.Metrics(footer_font);
  const qreal footer_top = device.height() - footer.height();
  const qreal body_height = BodyHeight(c, device);
  const std::vector<Placement> pages = Paginate(c.Blocks(), body_height, body_height);
  const QString left =
      QStringLiteral("Варелон · ") + Q(kind_name) + QStringLiteral(" · ") + Q(date);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) device.newPage();
    for (const auto& [index, top] : pages[page]) c.Blocks()[index].paint(painter, top);
    painter.setFont(footer_font);
    const QRectF foot(0, footer_top, c.Width(), footer.height());
    painter.drawText(foot, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), left);
    painter.drawText(foot, static_cast<int>(Qt::AlignRight | Qt::AlignVCenter),
                     QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages.size()));
  }
}

// The route note's sections after its title lines; the diagram's page `diagram_height` tall.
void RouteNoteBody(Composer& c, const Note& note, qreal diagram_height) {
  c.Heading(QStringLiteral("1. Заготовка"));
  c.Fields(note.blank);
  c.Paragraph(QStringLiteral("Маршрут обработки:"), c.Font(kBodyPoints), c.Mm(2), 0,
              !note.steps.empty());
  if (note.steps.empty()) {
    c.Paragraph(QStringLiteral("переходы не выбраны"), c.Font(kBodyPoints), 0, c.Mm(4));
  }
  for (std::size_t i = 0; i < note.steps.size(); ++i) {
    c.Paragraph(QString::number(i + 1) + QStringLiteral(". ") + Q(note.steps[i]),
                c.Font(kBodyPoints), c.Mm(0.5), c.Mm(4));
  }
  if (!note.not_made_notice.empty()) {
    c.Notice(Q(std::string(casting::kNotMadeCaption)), note.not_made_notice);
  }

  c.Heading(QStringLiteral("2. Деталь"));
  c.Fields(note.part);

  c.Heading(QStringLiteral("3. Таблица маршрута"));
  c.Table(note);

  if (note.diagram) c.DiagramPage(*note.diagram, diagram_height);

  c.Heading(QStringLiteral("4. Расчёт"));
  c.Working(note.working);

  c.Heading(QStringLiteral("5. ") + Q(std::string(kFindingsHeading)));
  if (note.findings.empty()) {
    c.Paragraph(Q(std::string(kNoFindings)), c.Font(kBodyPoints), c.Mm(1));
  }
  for (std::size_t i = 0; i < note.findings.size(); ++i) {
    c.Paragraph(QString::number(i + 1) + QStringLiteral(". ") + Q(note.findings[i]),
                c.Font(kBodyPoints), c.Mm(1), c.Mm(4));
  }
}

// The legend's lines under their heading; none without lines.
void Legend(Composer& c, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  c.Heading(QStringLiteral("Обозначения и источники"));
  for (const std::string& line : lines) c.Paragraph(Q(line), c.Font(kSmallPoints), c.Mm(1));
}

// The die forging's sections after its title lines.
void GostNoteBody(Composer& c, const GostNote& note) {
  c.Heading(QStringLiteral("1. Исходные данные"));
  c.Fields(note.inputs);

  c.Heading(QStringLiteral("2. Исходный индекс и припуск на плоскостность"));
  c.WorkingLines(note.index);

  c.Heading(QStringLiteral("3. Расчёт размеров"));
  for (const GostDimensionWorking& dimension : note.dimensions) {
    c.Paragraph(Q(dimension.heading), c.Font(kWorkingPoints, true), c.Mm(3), 0, true);
    c.WorkingLines(dimension.lines);
  }

  c.Heading(QStringLiteral("4. Результат"));
  c.Fields(note.summary);
  QStringList titles;
  for (std::string_view title : kGostTableTitles) titles << Q(std::string(title));
  std::vector<QStringList> rows;
  for (const GostRow& row : note.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << Q(cell);
    rows.push_back(cells);
  }
  // The name, the kind and the drawing's size read from the left, the numbers from the right.
  c.TextTable(titles, rows, {false, false, true, true, true, true, true, false});

  Legend(c, note.legend);
}

// A table of texts: the first column read from the left, the others from the right but for
// those `left` names.
void Texts(Composer& c, const std::vector<std::string>& titles,
           const std::vector<std::vector<std::string>>& lines, const std::vector<bool>& right) {
  QStringList heads;
  for (const std::string& title : titles) heads << Q(title);
  std::vector<QStringList> rows;
  for (const std::vector<std::string>& line : lines) {
    QStringList cells;
    for (const std::string& cell : line) cells << Q(cell);
    rows.push_back(cells);
  }
  c.TextTable(heads, rows, right);
}

// The part's own sections: the part, the blank with its mass and КИМ, the summary, the
// comparison with the forging, the findings.
void PartNoteBody(Composer& c, const PartNote& note) {
  c.Heading(QStringLiteral("1. Деталь"));
  c.Fields(note.part);
  c.Heading(QStringLiteral("2. Заготовка, её масса и КИМ"));
  c.Fields(note.blank);
  c.WorkingLines(note.masses);
  c.Heading(QStringLiteral("3. Поверхности детали"));
  std::vector<bool> right(note.summary_titles.size(), true);
  right[0] = false;
  if (right.size() > 7) right[7] = false;
  Texts(c, note.summary_titles, note.summary, right);
  int section = 4;
  if (!note.comparisons.empty()) {
    c.Heading(QString::number(section++) + QStringLiteral(". Сравнение с поковкой"));
    std::vector<std::vector<std::string>> lines;
    for (const ForgingComparison& f : note.comparisons) {
      lines.push_back(
          {f.surface, f.dimension, f.drawing, f.allowances, f.limit, f.analytic, f.verdict});
    }
    Texts(c,
          {"Поверхность", "Размер поковки", "На чертеже", "Припуск на сторону, мм",
           "Размер со стороны меньшего металла, мм", "Расчётный размер заготовки, мм", "Вывод"},
          lines, {false, false, false, true, false, true, false});
  }
  c.Heading(QString::number(section) + QStringLiteral(". ") + Q(std::string(kFindingsHeading)));
  if (note.findings.empty()) {
    c.Paragraph(Q(std::string(kNoFindings)), c.Font(kBodyPoints), c.Mm(1));
  }
  for (std::size_t i = 0; i < note.findings.size(); ++i) {
    c.Paragraph(QString::number(i + 1) + QStringLiteral(". ") + Q(note.findings[i]),
                c.Font(kBodyPoints), c.Mm(1), c.Mm(4));
  }
}

// A heading that starts a page of its own.
void PageHeading(Composer& c, const QString& text) {
  c.Paragraph(text, c.Font(kTitlePoints, true), 0, 0, true);
  c.Blocks().back().new_page = true;
}

}  // namespace

void PaintNote(const Note& note, QPagedPaintDevice& device) {
  SetPage(device);
  QPainter painter(&device);
  Composer c(device);

  TitleLines(c, note.title, note.subtitle, note.name, note.date);

  RouteNoteBody(c, note, BodyHeight(c, device));

  PrintPages(c, device, painter, note.kind_name, note.date);
}

void PaintGostNote(const GostNote& note, QPagedPaintDevice& device) {
  SetPage(device);
  QPainter painter(&device);
  Composer c(device);
  const std::string kind_name(kGostTitle);

  TitleLines(c, note.title, kind_name, note.name, note.date);

  GostNoteBody(c, note);

  PrintPages(c, device, painter, kind_name, note.date);
}

void PaintPartNote(const PartNote& note, QPagedPaintDevice& device) {
  // The whole sheet: the frame and the title block are drawn from the paper's edges.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter painter(&device);
  const qreal dots_per_mm = device.logicalDpiY() / 25.4;
  constexpr qreal kPaddingMm = 5;
  const QRectF first = DrawingTextAreaMm(1, kPaddingMm);
  const QRectF later = DrawingTextAreaMm(2, kPaddingMm);
  Composer c(device, first.width() * dots_per_mm);

  TitleLines(c, note.title, "Припуски, заготовка и КИМ детали «" + note.part_name + "»", note.name,
             note.date);
  PartNoteBody(c, note);
  for (const PartSurfaceNote& surface : note.surfaces) {
    PageHeading(c, Q(surface.heading));
    Note shown = surface.note;
    shown.working.legend.clear();  // one legend at the end
    RouteNoteBody(c, shown, later.height() * dots_per_mm);
  }
  if (note.forging) {
    PageHeading(c, QStringLiteral("Заготовка: ") + Q(std::string(kGostTitle)));
    GostNote forging = *note.forging;
    forging.legend.clear();
    GostNoteBody(c, forging);
  }
  Legend(c, note.legend);

  const std::vector<Placement> pages =
      Paginate(c.Blocks(), first.height() * dots_per_mm, later.height() * dots_per_mm);
  const TitleBlockTexts texts{note.designation,  note.part_name, note.document_name,
                              note.organization, note.developer, note.checker};
  const int sheets = static_cast<int>(pages.size());
  for (int sheet = 1; sheet <= sheets; ++sheet) {
    if (sheet > 1) device.newPage();
    PaintDrawingFrame(painter, dots_per_mm, texts, sheet, sheets);
    const QRectF area = sheet == 1 ? first : later;
    painter.save();
    painter.translate(area.topLeft() * dots_per_mm);
    for (const auto& [index, top] : pages[static_cast<std::size_t>(sheet - 1)]) {
      c.Blocks()[index].paint(painter, top);
    }
    painter.restore();
  }
}

}  // namespace report
