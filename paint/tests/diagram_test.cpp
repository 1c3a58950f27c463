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

using testing::NamedDocument;
using testing::SvgTexts;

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

// The texts the diagram of `rows` must show, each once at least, and nothing else.
std::set<std::string> ExpectedTexts(const std::vector<route::RouteTable::Row>& rows,
                                    const Diagram& diagram) {
  const std::string max = rows[0][route::kMaxLimitAllowance];
  const std::string min = rows[0][route::kMinLimitAllowance];
  std::set<std::string> texts = {std::string(kDiagramTitle),
                                 max.substr(0, max.find(',')),
                                 min.substr(0, min.find(',')),
                                 "Td заг.",
                                 "Td дет.",
                                 rows[route::kStockRow][route::kTolerance],
                                 rows.back()[route::kTolerance]};
  (void)diagram;
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    texts.insert(rows[r][route::kName]);
    texts.insert(rows[r][route::kMaxSize]);
    texts.insert(rows[r][route::kAcceptedSize]);
    if (r >= route::kFirstStepRow) {
      texts.insert(rows[r][route::kMaxLimitAllowance]);
      texts.insert(rows[r][route::kMinLimitAllowance]);
    }
  }
  return texts;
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
      case DiagramRole::kStageName:
        EXPECT_EQ(shown, diagram.stages[text.index].name);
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

TEST_P(DiagramOfRoute, SvgLabelsAreTheTableCells) {
  const document::Document& doc = GetParam().doc;
  const Diagram diagram = MakeDiagram(doc);
  const std::vector<std::string> texts = SvgTexts(DiagramSvg(diagram, kDiagramFileWidth));
  std::set<std::string> shown(texts.begin(), texts.end());
  std::set<std::string> expected = ExpectedTexts(doc.result->rows, diagram);
  // The subtitle is the one text that is no cell nor symbol.
  ASSERT_FALSE(texts.size() < 2);
  expected.insert(texts[1]);
  EXPECT_TRUE(texts[1].starts_with("Вал, припуск ")) << texts[1];
  EXPECT_EQ(shown, expected);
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
  const std::vector<std::string> texts = SvgTexts(DiagramSvg(diagram, kDiagramFileWidth));
  std::set<std::string> expected = ExpectedTexts(result.rows, diagram);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_TRUE(texts[1].starts_with("Отверстие, припуск двусторонний")) << texts[1];
  expected.insert(texts[1]);
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), expected);
  if (const QByteArray dir = qgetenv("VARELON_DIAGRAM_SHOTS"); !dir.isEmpty()) {
    QFile png(QDir(QString::fromUtf8(dir)).filePath(QStringLiteral("hole.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(DiagramPng(diagram, kDiagramFileWidth));
  }
}

}  // namespace
}  // namespace report
