#include "paint/drawing_frame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <string>

#include "testing/pdf_lines.h"
#include "testing/pdf_text.h"

namespace report {
namespace {

using testing::PdfLines;
using testing::Segment;

const TitleBlockTexts kTexts{"ВР.001.00.01 РР", "Вал ведущий", "Расчёт припусков",
                             "ООО «Завод»",     "Иванов",      "Петров"};

// Three sheets of nothing but the frame, written to a PDF as the part's note writes its pages.
std::string ThreeSheets() {
  // Named by the test process: ctest runs the tests side by side, each a process of its own.
  const std::string path =
      ::testing::TempDir() + "drawing_frame_" + std::to_string(getpid()) + ".pdf";
  QPdfWriter writer(QString::fromStdString(path));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter painter(&writer);
  for (int sheet = 1; sheet <= 3; ++sheet) {
    if (sheet > 1) writer.newPage();
    PaintDrawingFrame(painter, writer.logicalDpiX() / 25.4, kTexts, sheet, 3);
  }
  return path;
}

// Whether a stroke runs from (x1, y1) to (x2, y2), either way, `width` mm wide.
bool Has(const std::vector<Segment>& lines, double x1, double y1, double x2, double y2,
         double width) {
  return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
    const bool forward = s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2;
    const bool back = s.x1 == x2 && s.y1 == y2 && s.x2 == x1 && s.y2 == y1;
    return (forward || back) && s.width == width;
  });
}

// The frame 20 mm from the left edge and 5 mm from the others: x 20 and 205, y 5 and 292 mm.
void ExpectFrame(const std::vector<Segment>& lines) {
  EXPECT_TRUE(Has(lines, 20, 5, 205, 5, 0.5));
  EXPECT_TRUE(Has(lines, 205, 5, 205, 292, 0.5));
  EXPECT_TRUE(Has(lines, 205, 292, 20, 292, 0.5));
  EXPECT_TRUE(Has(lines, 20, 292, 20, 5, 0.5));
}

// Every other line lies in the title block: 185 mm wide, from `top` to the frame's bottom.
void ExpectTitleBlockOnly(const std::vector<Segment>& lines, double top) {
  double left = 205;
  double right = 20;
  double upper = 292;
  for (const Segment& s : lines) {
    const bool frame_side = (s.Vertical() && (s.x1 == 20 || s.x1 == 205) && s.y1 != s.y2 &&
                             std::min(s.y1, s.y2) == 5) ||
                            (s.Horizontal() && (s.y1 == 5 || s.y1 == 292));
    if (frame_side) continue;
    left = std::min({left, s.x1, s.x2});
    right = std::max({right, s.x1, s.x2});
    upper = std::min({upper, s.y1, s.y2});
    EXPECT_GE(std::min(s.y1, s.y2), top) << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2;
  }
  EXPECT_EQ(right - left, 185);
  EXPECT_EQ(292 - upper, 292 - top);
}

TEST(DrawingFrameTest, FirstSheetHasTheFrameAndForm2MeasuredOnThePdf) {
  const std::vector<Segment> lines = PdfLines(ThreeSheets(), 1);
  ExpectFrame(lines);
  // Form 2, 185 × 40 mm: its top at 252 mm; graph 2 over the whole right part down to 267 mm;
  // the changes' columns 7, 10, 23, 15, 10 mm; graph 1 70 mm wide; «Лит.» 15 mm in cells of
  // 5; «Лист» 15 and «Листов» 20 mm; the organisation from 277 mm.
  EXPECT_TRUE(Has(lines, 20, 252, 205, 252, 0.5));
  EXPECT_TRUE(Has(lines, 20, 267, 205, 267, 0.5));
  for (const double x : {27.0, 37.0, 60.0, 75.0}) EXPECT_TRUE(Has(lines, x, 252, x, 267, 0.5));
  for (const double x : {37.0, 60.0, 75.0}) EXPECT_TRUE(Has(lines, x, 267, x, 292, 0.5));
  EXPECT_TRUE(Has(lines, 85, 252, 85, 292, 0.5));
  EXPECT_TRUE(Has(lines, 155, 267, 155, 292, 0.5));
  EXPECT_TRUE(Has(lines, 170, 267, 170, 277, 0.5));
  EXPECT_TRUE(Has(lines, 185, 267, 185, 277, 0.5));
  EXPECT_TRUE(Has(lines, 160, 272, 160, 277, 0.2));
  EXPECT_TRUE(Has(lines, 165, 272, 165, 277, 0.2));
  EXPECT_TRUE(Has(lines, 155, 272, 205, 272, 0.2));
  EXPECT_TRUE(Has(lines, 155, 277, 205, 277, 0.5));
  for (const double y : {257.0, 262.0, 272.0, 277.0, 282.0, 287.0}) {
    EXPECT_TRUE(Has(lines, 20, y, 85, y, 0.2)) << y;
  }
  ExpectTitleBlockOnly(lines, 252);
}

TEST(DrawingFrameTest, LaterSheetsHaveTheFrameAndForm2aMeasuredOnThePdf) {
  const std::string pdf = ThreeSheets();
  for (const int sheet : {2, 3}) {
    const std::vector<Segment> lines = PdfLines(pdf, sheet);
    ExpectFrame(lines);
    // Form 2a, 185 × 15 mm: its top at 277 mm; graph 2 110 mm wide; the sheet's box 10 mm,
    // «Лист» over its number from 284 mm.
    EXPECT_TRUE(Has(lines, 20, 277, 205, 277, 0.5));
    for (const double x : {27.0, 37.0, 60.0, 75.0, 85.0, 195.0}) {
      EXPECT_TRUE(Has(lines, x, 277, x, 292, 0.5)) << x;
    }
    EXPECT_TRUE(Has(lines, 195, 284, 205, 284, 0.5));
    EXPECT_TRUE(Has(lines, 20, 282, 85, 282, 0.2));
    EXPECT_TRUE(Has(lines, 20, 287, 85, 287, 0.2));
    ExpectTitleBlockOnly(lines, 277);
  }
}

TEST(DrawingFrameTest, TitleBlocksCarryTheNamesTheSheetAndTheSheets) {
  const std::vector<std::string> pages = testing::PdfPages(ThreeSheets());
  ASSERT_EQ(pages.size(), 3u);
  const std::string first = testing::Squeezed(pages[0]);
  for (const char* text : {"ВР.001.00.01 РР", "Разраб. Иванов", "Пров. Петров", "Т. контр.",
                           "Н. контр.", "Утв.", "Вал ведущий", "Расчёт припусков", "ООО «Завод»",
                           "Лит. Лист Листов", "Изм. Лист № докум. Подп. Дата"}) {
    EXPECT_NE(first.find(text), std::string::npos) << text << " in " << first;
  }
  // The sheet 1 of 3 under «Лист» and «Листов».
  EXPECT_NE(first.find("1 3"), std::string::npos) << first;
  for (const int sheet : {2, 3}) {
    const std::string page = testing::Squeezed(pages[static_cast<std::size_t>(sheet - 1)]);
    // «Лист» above the designation's line, which ends with the sheet's number.
    EXPECT_EQ(page.find("Лист ВР.001.00.01 РР " + std::to_string(sheet) + " Изм."), 0u) << page;
    EXPECT_EQ(page.find("Разраб."), std::string::npos) << page;
  }
}

TEST(DrawingFrameTest, TextAreaLiesInsideTheFrameAboveTheTitleBlock) {
  EXPECT_EQ(DrawingTextAreaMm(1, 5), QRectF(QPointF(25, 10), QPointF(200, 247)));
  EXPECT_EQ(DrawingTextAreaMm(2, 5), QRectF(QPointF(25, 10), QPointF(200, 272)));
}

}  // namespace
}  // namespace report
