// The allowance diagram: laid out without a text on another and with the fields in size order,
// at the sizes of a page, a window and a file; every label read back from the SVG is the cell's
// own text.
#include "report/diagram.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "paint/diagram_paint.h"
#include "paint/note_files.h"
#include "paint/tests/svg_text.h"
#include "report/note.h"
#include "report/tests/routes.h"
#include "route/route_steps.h"
#include "testing/pdf_text.h"

namespace report {
namespace {

using testing::FieldNames;
using testing::NamedDocument;
using testing::OneBlank;
using testing::ReadSvg;
using testing::SvgLabel;
using testing::SvgPicture;
using testing::UnderField;
using testing::UnderFields;
using testing::ValuesOf;

// A device at the files' resolution, 96 dots an inch.
QImage Device() {
  QImage image(1, 1, QImage::Format_ARGB32);
  image.setDotsPerMeterX(qRound(96 / 0.0254));
  image.setDotsPerMeterY(qRound(96 / 0.0254));
  return image;
}

std::vector<NamedDocument> RoutesWithSteps() {
  std::vector<NamedDocument> routes;
  for (NamedDocument& route : testing::Routes()) {
    if (route.doc.result->rows.size() > route::kFirstStepRow) routes.push_back(route);
  }
  return routes;
}

// The texts the diagram of `rows` must show besides the stages' names and the subtitle, each once
// at least, and nothing else.
std::set<std::string> ExpectedTexts(const std::vector<route::RouteTable::Row>& rows) {
  const std::string max = rows[0][route::kMaxLimitAllowance];
  const std::string min = rows[0][route::kMinLimitAllowance];
  std::set<std::string> texts = {std::string(kDiagramTitle),
                                 max.substr(0, max.find(',')),
                                 min.substr(0, min.find(',')),
                                 "Td заг.",
                                 "Td дет.",
                                 rows[route::kStockRow][route::kTolerance],
                                 rows.back()[route::kTolerance]};
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    texts.insert(rows[r][route::kMaxSize]);
    texts.insert(rows[r][route::kAcceptedSize]);
    if (r >= route::kFirstStepRow) {
      texts.insert(rows[r][route::kMaxLimitAllowance]);
      texts.insert(rows[r][route::kMinLimitAllowance]);
    }
  }
  return texts;
}

// The SVG of a diagram read back against the table's `rows`: under each field its own stage's
// name, within the field's column, the fields in route order (a band repeating the last stage of
// the one above); each allowance's symbol carrying its own value; the subtitle `subtitle`; and
// every other label a cell or a symbol.
void ExpectPicture(const QByteArray& svg, const std::vector<route::RouteTable::Row>& rows,
                   const std::string& subtitle) {
  const SvgPicture picture = ReadSvg(svg);
  std::set<const SvgLabel*> name_lines;
  for (const UnderField& under : UnderFields(picture)) {
    EXPECT_TRUE(under.InColumn()) << under.Name();
    if (!under.stack.empty()) name_lines.insert(under.stack.begin() + 1, under.stack.end());
  }
  std::vector<std::string> expected_names;
  std::vector<std::string> max_values;
  std::vector<std::string> min_values;
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    expected_names.push_back(OneBlank(rows[r][route::kName]));
    if (r >= route::kFirstStepRow) {
      max_values.push_back(rows[r][route::kMaxLimitAllowance]);
      min_values.push_back(rows[r][route::kMinLimitAllowance]);
    }
  }
  bool in_columns = false;
  EXPECT_EQ(FieldNames(picture, &in_columns), expected_names);
  EXPECT_TRUE(in_columns);
  const std::string max = rows[0][route::kMaxLimitAllowance];
  const std::string min = rows[0][route::kMinLimitAllowance];
  EXPECT_EQ(ValuesOf(picture, max.substr(0, max.find(','))), max_values);
  EXPECT_EQ(ValuesOf(picture, min.substr(0, min.find(','))), min_values);

  ASSERT_GE(picture.labels.size(), 2u);
  EXPECT_EQ(picture.labels[1].text, subtitle);
  std::set<std::string> shown;
  for (const SvgLabel& label : picture.labels) {
    if (!name_lines.count(&label)) shown.insert(label.text);
  }
  std::set<std::string> expected = ExpectedTexts(rows);
  expected.insert(subtitle);
  EXPECT_EQ(shown, expected);
}

// Every text in the area and on no other; every stage's fields in the order of its sizes.
void ExpectSound(const DiagramLayout& layout, const Diagram& diagram, const QRectF& area) {
  ASSERT_TRUE(layout.fits);
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const DiagramText& a = layout.texts[i];
    EXPECT_TRUE(area.contains(a.box)) << a.text.toStdString();
    for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
      const DiagramText& b = layout.texts[j];
      EXPECT_FALSE(a.box.intersects(b.box))
          << '"' << a.text.toStdString() << "\" on \"" << b.text.toStdString() << "\" "
          << static_cast<int>(a.role) << '/' << a.index << ' ' << static_cast<int>(b.role) << '/'
          << b.index << ' ' << a.box.left() << ',' << a.box.top() << ' ' << a.box.right() << ','
          << a.box.bottom() << " : " << b.box.left() << ',' << b.box.top() << ' ' << b.box.right()
          << ',' << b.box.bottom();
    }
    for (const DiagramField& field : layout.fields) {
      EXPECT_FALSE(a.box.intersects(field.rect)) << a.text.toStdString();
    }
  }
  for (const DiagramField& a : layout.fields) {
    EXPECT_TRUE(area.contains(a.rect)) << a.stage << " " << a.rect.left() << "," << a.rect.top()
                                       << " " << a.rect.right() << "," << a.rect.bottom();
    const DiagramStage& sa = diagram.stages[a.stage];
    for (const DiagramField& b : layout.fields) {
      if (a.band != b.band || a.stage >= b.stage) continue;
      EXPECT_LT(a.rect.right(), b.rect.left()) << a.stage << " and " << b.stage;
      const DiagramStage& sb = diagram.stages[b.stage];
      const auto top_a = std::max(sa.limit_value, sa.accepted_value);
      const auto top_b = std::max(sb.limit_value, sb.accepted_value);
      if (top_a > top_b) {
        EXPECT_LT(a.rect.top(), b.rect.top());
      } else if (top_a < top_b) {
        EXPECT_GT(a.rect.top(), b.rect.top());
      } else {
        EXPECT_EQ(a.rect.top(), b.rect.top());
      }
    }
  }
  // Every stage has a field, and the texts say what their role says.
  std::set<int> stages;
  for (const DiagramField& field : layout.fields) stages.insert(field.stage);
  EXPECT_EQ(stages.size(), diagram.stages.size());
  for (const DiagramText& text : layout.texts) {
    const std::string shown = text.text.toStdString();
    switch (text.role) {
      case DiagramRole::kStageName:  // a line of it
        EXPECT_NE(diagram.stages[text.index].name.find(shown), std::string::npos) << shown;
        break;
      case DiagramRole::kLimitSize:
        EXPECT_EQ(shown, diagram.stages[text.index].limit);
        break;
      case DiagramRole::kAcceptedSize:
        EXPECT_EQ(shown, diagram.stages[text.index].accepted);
        break;
      case DiagramRole::kTolerance:
        EXPECT_EQ(shown, diagram.stages[text.index].tolerance);
        break;
      case DiagramRole::kMaxAllowance:
        EXPECT_EQ(shown, diagram.allowances[text.index].max);
        break;
      case DiagramRole::kMinAllowance:
        EXPECT_EQ(shown, diagram.allowances[text.index].min);
        break;
      default:
        break;
    }
  }
}

class DiagramOfRoute : public ::testing::TestWithParam<NamedDocument> {};

TEST_P(DiagramOfRoute, FitsAPageAWindowAndAFileWithNoTextOnAnother) {
  const Diagram diagram = MakeDiagram(GetParam().doc);
  const QImage device = Device();
  // A4's text area portrait and landscape at 96 dpi, a small and a large window, a file.
  for (const QRectF area :
       {QRectF(0, 0, 643, 971), QRectF(0, 0, 971, 643), QRectF(10, 10, 780, 560),
        QRectF(0, 0, 1900, 1000), QRectF(16, 16, kDiagramFileWidth - 32, 1e6)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
    for (bool titled : {true, false}) {
      ExpectSound(LayOutDiagram(diagram, area, device, titled), diagram, area);
    }
  }
}

TEST_P(DiagramOfRoute, SvgLabelsAreTheTableCellsEachInItsPlace) {
  const document::Document& doc = GetParam().doc;
  const Diagram diagram = MakeDiagram(doc);
  const QByteArray svg = DiagramSvg(diagram, kDiagramFileWidth);
  // None of these routes is a hole: that is the refined method's.
  const bool one_sided = document::PartOf(doc.input).allowance_kind == 1;
  ExpectPicture(svg, doc.result->rows,
                std::string("Вал, припуск ") + (one_sided ? "односторонний" : "двусторонний") +
                    ". Размеры — мм, припуски и допуски — мкм.");
  // Looked at by hand: VARELON_DIAGRAM_SHOTS=DIR writes each route's PNG there.
  if (const QByteArray dir = qgetenv("VARELON_DIAGRAM_SHOTS"); !dir.isEmpty()) {
    QFile png(QDir(QString::fromUtf8(dir))
                  .filePath(QString::fromStdString(GetParam().name) + QStringLiteral(".png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(DiagramPng(diagram, kDiagramFileWidth));
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, DiagramOfRoute, ::testing::ValuesIn(RoutesWithSteps()),
                         [](const auto& info) { return info.param.name; });

TEST(Diagram, NeedsAStepRow) {
  const NamedDocument route = testing::FindRoute("forging_free_no_steps_comma");
  EXPECT_THROW(MakeDiagram(route.doc), NoteError);
  document::Document no_result = route.doc;
  no_result.result.reset();
  EXPECT_THROW(MakeDiagram(no_result), NoteError);
}

}  // namespace
}  // namespace report

namespace report {
namespace {

// The note's page of the diagram: after the table's, headed as it should be, every size and
// allowance on it; a route without a step has none.
// The pages of `doc`'s note, as pdftotext reads them.
std::vector<std::string> NotePages(const document::Document& doc) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("записка.pdf"));
  EXPECT_TRUE(WriteNotePdf(MakeNote(doc, "16.12.2026"), path, nullptr));
  return testing::PdfPages(path.toStdString());
}

TEST(NoteDiagramPage, FollowsTheTableWithEveryLabel) {
  const NamedDocument route = testing::FindRoute("casting_sand_class_III_all_steps_comma");
  const std::vector<std::string> pages = NotePages(route.doc);
  const auto page = std::find_if(pages.begin(), pages.end(), [](const std::string& text) {
    return text.find(kDiagramNoteHeading) != std::string::npos;
  });
  ASSERT_NE(page, pages.end());
  const std::string text = testing::Squeezed(*page);
  EXPECT_EQ(text.find("Таблица маршрута"), std::string::npos) << "a page of its own";
  EXPECT_NE(text.find("2z(max)"), std::string::npos);
  EXPECT_NE(text.find("2z(min)"), std::string::npos);
  EXPECT_NE(testing::Squeezed(*(page - 1)).find("Суммарные припуски"), std::string::npos);
  const std::vector<route::RouteTable::Row>& rows = route.doc.result->rows;
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    for (int column : {route::kMaxSize, route::kAcceptedSize}) {
      EXPECT_NE(text.find(rows[r][column]), std::string::npos) << rows[r][column];
    }
    if (r >= route::kFirstStepRow) {
      EXPECT_NE(text.find(rows[r][route::kMaxLimitAllowance]), std::string::npos) << r;
      EXPECT_NE(text.find(rows[r][route::kMinLimitAllowance]), std::string::npos) << r;
    }
  }

  for (const std::string& other :
       NotePages(testing::FindRoute("forging_free_no_steps_comma").doc)) {
    EXPECT_EQ(other.find(kDiagramNoteHeading), std::string::npos);
  }
}

// A size too long for a label is drawn shortened, the same in the file and on the note's page of
// the diagram, while the note's table holds it whole.
TEST(NoteDiagramPage, ALongSizeIsShortenedInTheDiagramAndWholeInTheTable) {
  const std::string size = "85," + std::string(60, '4');
  const document::Document doc = testing::CastingOfSize(size);
  const std::string label = DiagramLabel(size);
  ASSERT_NE(label, size);
  const Diagram diagram = MakeDiagram(doc);
  ExpectSound(LayOutDiagram(diagram, QRectF(0, 0, 643, 971), Device(), true), diagram,
              QRectF(0, 0, 643, 971));
  const std::vector<std::string> texts = testing::SvgTexts(DiagramSvg(diagram, kDiagramFileWidth));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), size), 0);

  const std::vector<std::string> pages = NotePages(doc);
  const auto diagram_page = std::find_if(pages.begin(), pages.end(), [](const std::string& text) {
    return text.find(kDiagramNoteHeading) != std::string::npos;
  });
  ASSERT_NE(diagram_page, pages.end());
  EXPECT_NE(diagram_page->find(label), std::string::npos);
  EXPECT_EQ(diagram_page->find(size), std::string::npos);
  EXPECT_TRUE(std::any_of(pages.begin(), diagram_page, [&](const std::string& page) {
    return page.find("Таблица маршрута") != std::string::npos &&
           page.find(size) != std::string::npos;
  }));
}

}  // namespace
}  // namespace report

namespace report {
namespace {

// A hole's fields step up from the blank to the finished part: the die forging of steps 0, 2
// and 9 bored to "100,5" (its table as the refined method computes it), drawn as a hole.
TEST(HoleDiagram, FieldsStepUpAndTheLabelsAreTheCells) {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.part.format.decimal_separator = ',';
  document::ShownResult result;
  result.rows = {{"", "Rz, мкм", "h, мкм", "Погр., мкм", "2z(min),мкм", "D(max),мм", "Td, мкм",
                  "D(min),мм", "D(max),мм", "2z(max),мкм", "2z(min),мкм"},
                 {"Поковка", "160", "200", "270", "---", "98,4715266651875", "2200", "96,2", "98,4",
                  "---", "---"},
                 {"Точ/фрез черн.    IT 14", "100", "100", "16,2", "1455,93477971896",
                  "99,9274614449065", "870", "99,03", "99,9", "2830", "1500"},
                 {"Точ/фрез чис.      IT 11", "25", "25", "13,5", "445,538555093459", "100,373",
                  "220", "100,08", "100,3", "1050", "400"},
                 {"Шлиф. тонк.          IT 5", "2,5", "5", "0", "127", "100,5", "100", "100,4",
                  "100,5", "320", "200"}};
  result.totals = {"4200", "2100"};
  const document::Document doc{in, result};
  const Diagram diagram = MakeDiagram(doc, DiagramSurface::kHole);
  const QImage device = Device();
  const QRectF area(0, 0, 971, 643);
  const DiagramLayout layout = LayOutDiagram(diagram, area, device, true);
  ExpectSound(layout, diagram, area);
  ASSERT_EQ(layout.fields.size(), 4u);
  for (std::size_t i = 1; i < layout.fields.size(); ++i) {
    EXPECT_LT(layout.fields[i].rect.bottom(), layout.fields[i - 1].rect.bottom()) << i;
  }
  ExpectPicture(DiagramSvg(diagram, kDiagramFileWidth), result.rows,
                "Отверстие, припуск двусторонний. Размеры — мм, припуски и допуски — мкм.");
  if (const QByteArray dir = qgetenv("VARELON_DIAGRAM_SHOTS"); !dir.isEmpty()) {
    QFile png(QDir(QString::fromUtf8(dir)).filePath(QStringLiteral("hole.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(DiagramPng(diagram, kDiagramFileWidth));
  }
}

}  // namespace
}  // namespace report
