#include "report/part_note.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>

#include "paint/note_files.h"
#include "part/part_calculation.h"
#include "part/tests/part_testing.h"
#include "testing/pdf_lines.h"
#include "testing/pdf_text.h"

namespace report {
namespace {

using testing::Squeezed;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// A die forging's part of three surfaces, its note written as PDF.
class PartNoteTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A rolled shaft, the forged shaft linked to Ø60, the hole as a route of one's own linked to
    // Ø20 отв.
    part::Part p = part::testing::ForgingPart("60", "20");
    p.surfaces[1].document = part::testing::Calculated(part::testing::RouteHole());
    p.surfaces.insert(p.surfaces.begin(),
                      {"Ø50h7", part::testing::Calculated(part::testing::Shaft()), ""});
    p.fields.designation = "ВР.001.00.01";
    const PartNote note = MakePartNote(p, part::Calculate(p), "02.01.2027", "вал.varelon");
    path_ = ::testing::TempDir() + "part_note_" + std::to_string(getpid()) + ".pdf";
    QString error;
    ASSERT_TRUE(WritePartNotePdf(note, QString::fromStdString(path_), &error))
        << error.toStdString();
    pages_ = testing::PdfPages(path_);
  }

  static std::string path_;
  static std::vector<std::string> pages_;
};

std::string PartNoteTest::path_;
std::vector<std::string> PartNoteTest::pages_;

TEST_F(PartNoteTest, EveryPageHasTheFrameAndItsTitleBlockMeasuredOnThePdf) {
  ASSERT_GE(pages_.size(), 5u);
  for (std::size_t page = 1; page <= pages_.size(); ++page) {
    const std::vector<testing::Segment> lines = testing::PdfLines(path_, static_cast<int>(page));
    const auto has = [&](double x1, double y1, double x2, double y2) {
      return std::any_of(lines.begin(), lines.end(), [&](const testing::Segment& s) {
        return s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2 && s.width == 0.5;
      });
    };
    EXPECT_TRUE(has(20, 5, 205, 5)) << page;
    EXPECT_TRUE(has(205, 5, 205, 292)) << page;
    EXPECT_TRUE(has(205, 292, 20, 292)) << page;
    EXPECT_TRUE(has(20, 292, 20, 5)) << page;
    // Form 2, 40 mm high, on the first sheet; form 2a, 15 mm, on the others.
    const double top = page == 1 ? 252 : 277;
    EXPECT_TRUE(has(20, top, 205, top)) << page;
    EXPECT_TRUE(has(85, top, 85, 292)) << page;
  }
}

TEST_F(PartNoteTest, TitleBlocksCountTheSheetsAndTheTextsComeInOrder) {
  const std::string first = Squeezed(pages_[0]);
  EXPECT_NE(first.find("Лит. Лист Листов"), std::string::npos) << first;
  EXPECT_NE(first.find("1 " + std::to_string(pages_.size())), std::string::npos) << first;
  for (const char* text :
       {"Расчётно-пояснительная записка", "Масса заготовки, кг: m = G = 0,620 кг",
        "КИМ: КИМ = m_д / m_з = 0,5 / 0,620 = 0,806", "Ø50h7 50 25 53,23 4805 3230",
        "Ø60h8 60 30 61,8 3670 1800 63 63 +0,9 −0,5", "Сравнение с поковкой", "не покрывает",
        "Разраб. Иванов", "Завод", "Расчёт припусков"}) {
    EXPECT_NE(first.find(text), std::string::npos) << text << " in " << first;
  }
  std::string all;
  for (std::size_t page = 1; page < pages_.size(); ++page) {
    const std::string text = Squeezed(pages_[page]);
    EXPECT_NE(text.find("ВР.001.00.01 " + std::to_string(page + 1)), std::string::npos) << text;
    all += text + "\n";
  }
  // Each surface's pages in the part's order, the die forging's after them, one legend at the
  // end.
  const std::size_t shaft = all.find("Поверхность «Ø50h7» 1. Заготовка");
  const std::size_t forged = all.find("Поверхность «Ø60h8» 1. Заготовка");
  const std::size_t hole = all.find("Поверхность «Ø20H7 отв.» 1. Заготовка");
  const std::size_t forging = all.find("Заготовка: Поковка по ГОСТ 7505-89");
  const std::size_t legend = all.find("Обозначения и источники");
  EXPECT_LT(shaft, forged);
  EXPECT_LT(forged, hole);
  EXPECT_LT(hole, forging);
  EXPECT_LT(forging, legend);
  EXPECT_NE(legend, std::string::npos);
  EXPECT_EQ(Count(all, "Обозначения и источники"), 1u);
  EXPECT_EQ(Count(all, "Rz — шероховатость поверхности"), 1u);
  EXPECT_EQ(Count(all, "3. Таблица маршрута"), 3u);
}

}  // namespace
}  // namespace report
