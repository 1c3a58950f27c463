// The allowance diagram from a calculator window's "Файл" menu, as a user gets it (the file
// dialog answered by a hook): there only while a result with a step is shown, a window whose
// drawing follows its size, saved as SVG (its labels read back with an XML reader) and as PNG.
#include "frame/diagram_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/dialog_testing.h"
#include "paint/diagram_paint.h"
#include "paint/tests/svg_text.h"
#include "windows/casting/casting_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using controls::testing::ErrorBoxRecorder;
using controls::testing::FileDialogAnswers;
using program_testing::CalculateLongCasting;
using program_testing::Click;
using program_testing::windows;

class DiagramWindowTest : public program_testing::FileTest {
 protected:
  // The texts of the shown grid's stage rows that the diagram labels: names, limit and accepted
  // sizes, the limit allowances of the step rows, the blank's and the part's tolerances.
  // The stages' names in the grid (their blanks made one, as a name broken into lines shows it),
  // and the other cells the diagram labels.
  static std::set<std::string> GridLabels(const frame::CalculatorFrame* window,
                                          std::vector<std::string>* names) {
    std::set<std::string> labels;
    int last = 1;
    for (int row = 1; row < window->sg1->ShownRows(); ++row) {
      const std::vector<std::string> cells = program_testing::GridRow(window->sg1, row);
      if (cells[0].empty() && cells[1].empty()) break;
      last = row;
      names->push_back(report::testing::OneBlank(cells[0]));
      for (int column : {7, 8}) labels.insert(cells[column]);
      if (row >= 2) {
        labels.insert(cells[9]);
        labels.insert(cells[10]);
      }
    }
    labels.insert(program_testing::GridRow(window->sg1, 1)[6]);
    labels.insert(program_testing::GridRow(window->sg1, last)[6]);
    return labels;
  }
};

TEST_F(DiagramWindowTest, TheItemIsThereWhileAResultWithAStepIsShown) {
  program_testing::Open(windows().main->RB1);
  EXPECT_FALSE(windows().rolled->Diagram1->isEnabled()) << "no kind chosen";
  EXPECT_EQ(windows().rolled->Diagram1->text(), QStringLiteral("Схема припусков…"));
  EXPECT_EQ(windows().rolled->Diagram1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  Click(windows().rolled->RB1);
  EXPECT_FALSE(windows().rolled->Diagram1->isEnabled()) << "no result yet";
  program_testing::Calculate(windows().rolled->Button2);
  ASSERT_TRUE(windows().rolled->sg1->isVisible());
  EXPECT_FALSE(windows().rolled->Diagram1->isEnabled())
      << "a route without a step has no allowance";
  program_testing::ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  program_testing::Calculate(windows().rolled->Button2);
  EXPECT_TRUE(windows().rolled->Diagram1->isEnabled());

  // Ctrl+D opens it; "Главное меню" takes the result away, and the diagram with it.
  windows().rolled->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().rolled));
  QTest::keyClick(windows().rolled, Qt::Key_D, Qt::ControlModifier);
  ASSERT_NE(windows().rolled->DiagramView(), nullptr);
  EXPECT_TRUE(windows().rolled->DiagramView()->isVisible());
  Click(windows().rolled->Button1);
  EXPECT_FALSE(windows().rolled->Diagram1->isEnabled());
  EXPECT_FALSE(windows().rolled->DiagramView()->isVisible());
}

TEST_F(DiagramWindowTest, TheDrawingFollowsTheWindowsSizeAndTheResultOnView) {
  CalculateLongCasting();
  windows().casting->Diagram1->trigger();
  frame::DiagramWindow* window = windows().casting->DiagramView();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->Shown().stages.size(), 18u);
  for (const QSize size : {QSize(1000, 700), QSize(700, 900), QSize(1500, 800)}) {
    window->resize(size);
    QCoreApplication::processEvents();
    QWidget* canvas = window->Canvas();
    const QRectF area = QRectF(canvas->rect()).adjusted(12, 12, -12, -12);
    const report::DiagramLayout layout =
        report::LayOutDiagram(window->Shown(), area, *canvas, true);
    EXPECT_TRUE(layout.fits) << size.width() << "x" << size.height();
    EXPECT_LE(layout.used.bottom(), area.bottom());
    // Looked at by hand: VARELON_DIAGRAM_SHOTS=DIR keeps the window's picture there.
    if (const QByteArray dir = qgetenv("VARELON_DIAGRAM_SHOTS"); !dir.isEmpty()) {
      window->grab().save(QStringLiteral("%1/window-%2x%3.png")
                              .arg(QString::fromUtf8(dir))
                              .arg(size.width())
                              .arg(size.height()));
    }
  }
  // A new calculation shows in the open window.
  program_testing::ClickTick(windows().casting->CListB3, 16);
  program_testing::Calculate(windows().casting->Button2);
  EXPECT_EQ(window->Shown().stages.size(), 17u);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(DiagramWindowTest, SavedAsSvgItsLabelsAreTheGridsCellsAndAsPngTheWindowsPicture) {
  CalculateLongCasting();
  windows().casting->Diagram1->trigger();
  frame::DiagramWindow* window = windows().casting->DiagramView();
  ASSERT_NE(window, nullptr);
  FileDialogAnswers answers({Path("схема"), Path("схема.png")});
  ASSERT_TRUE(window->SaveAs());
  ASSERT_TRUE(window->SaveAs());
  ASSERT_EQ(answers.questions().size(), 2u);

  QFile svg(Path("схема.svg"));  // a name without an extension is saved as SVG
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const report::testing::SvgPicture picture = report::testing::ReadSvg(svg.readAll());
  std::set<std::string> shown;
  for (const report::testing::SvgLabel& label : picture.labels) shown.insert(label.text);
  std::vector<std::string> names;
  for (const std::string& cell : GridLabels(windows().casting, &names)) {
    EXPECT_TRUE(shown.count(cell)) << cell;
  }
  bool in_columns = false;
  EXPECT_EQ(report::testing::FieldNames(picture, &in_columns), names);
  EXPECT_TRUE(in_columns);
  EXPECT_TRUE(shown.count("Схема расположения припусков и допусков"));

  QImage png(Path("схема.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), window->Canvas()->size());
}

TEST_F(DiagramWindowTest, ASaveThatFailsSaysWhyAndLeavesNoFile) {
  CalculateLongCasting();
  windows().casting->Diagram1->trigger();
  ErrorBoxRecorder boxes;
  FileDialogAnswers answers({Path("нет/схема.svg")});
  EXPECT_FALSE(windows().casting->DiagramView()->SaveAs());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(
      boxes.boxes()[0].text.toStdString(),
      "Файл «схема.svg» не сохранён: папки «" + Path("нет").toStdString() + "» не существует.");
  EXPECT_FALSE(QFile::exists(Path("нет/схема.svg")));
}

}  // namespace
