// The refined method in the calculator windows, driven as a user drives them: «Уточнённый
// расчёт» ticked, the steps' ε and K_y typed into its table, the surface chosen; the grid in its
// twelve columns, the copy in the order shown, the document saved and opened in a program started
// again, the ticks of the steps and «Главное меню», and the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/dialog_testing.h"
#include "windows/casting/casting_window.h"
#include "windows/forging/forging_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using controls::testing::FileDialogAnswers;
using controls::testing::Shown;
using program_testing::Calculate;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::ClickTick;
using program_testing::ClickTicks;
using program_testing::TypeOver;
using program_testing::windows;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Types a text into a cell of the refined method's table from the keyboard: the cell made
// current with the arrow keys' model, the first key starting the edit, Enter ending it.
void TypeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
  table->setFocus();
  table->setCurrentCell(row, column);
  QTest::keyClick(table, text.at(0).toLatin1());  // opens the cell's editor with it
  // The editor open now; those of earlier edits may not yet be deleted.
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : table->findChildren<QLineEdit*>()) {
    if (e->isVisible()) editor = e;
  }
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, text.mid(1).toLatin1().constData());
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits the cell once back in the event loop
}

// The table's rows as "step | ε | K_y", a row a line.
std::string TableRows(const QTableWidget* table) {
  std::string rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* cell = table->item(row, column);
      rows += (column == 0 ? "" : " | ") + (cell ? cell->text().toStdString() : "(none)");
    }
    rows += '\n';
  }
  return rows;
}

// One row of the grid in the order it shows its columns, the step's name left out.
std::vector<std::string> ShownRow(const controls::StringGrid* grid, int row) {
  std::vector<std::string> cells;
  for (int column : route::ShownColumns(grid->Refined())) {
    if (column != route::kName) cells.push_back(grid->DisplayText(column, row).toStdString());
  }
  return cells;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + ' ') {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

class RefinedWindowTest : public program_testing::ProgramTest {
 protected:
  // The forging of the worked example: die forging, mass class 1, steps 0, 2 and 9, size
  // "100,5", the refined method on with ε "250" and K_y "0,06" on item 0, ε "16" and K_y "0,05"
  // on item 2, the surface as given.
  static void EnterExample(int surface) {
    program_testing::Open(windows().main->RB2);
    ForgingWindow& w = *windows().forging;
    Click(w.RB2);
    ChooseItem(w.CB2, 1);
    ClickTicks(w.clistb2, {0, 2, 9});
    TypeOver(w.Edit2, U("100,5"));
    Click(w.CheckRefined);
    ClickItem(w.RGSurface, surface);
    TypeIntoCell(w.RefinedSteps, 0, frame::CalculatorFrame::kSetupErrorColumn, U("250"));
    TypeIntoCell(w.RefinedSteps, 0, frame::CalculatorFrame::kRefinementColumn, U("0,06"));
    TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kSetupErrorColumn, U("16"));
    TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kRefinementColumn, U("0,05"));
  }
};

// The two-sided worked example through the window, shaft and hole: every cell in the order the
// grid shows them, the totals, the titles of a hole, and Ctrl+C copying in that order.
TEST_F(RefinedWindowTest, TheWorkedForgingShowsEveryCellForShaftAndHole) {
  struct Case {
    const char* what;
    int surface;
    const char* label7;
    std::vector<const char*> rows;  // rows 1 to 4, after the name
    std::vector<const char*> sizes_titles;
  };
  const Case cases[] = {
      {"shaft",
       0,
       "Min  размер рассматрив-го сечения, мм",
       {"160 200 270 --- --- 102,528473334812 2200 104,8 102,6 --- ---",
        "100 100 16,2 250 1455,93477971896 101,072538555093 870 101,97 101,1 2830 1500",
        "25 25 13,5 16 445,538555093459 100,627 220 100,92 100,7 1050 400",
        "2,5 5 0 0 127 100,5 100 100,6 100,5 320 200"},
       {"d(min),мм", "d(max),мм", "d(min),мм"}},
      {"hole",
       1,
       "Max диаметр отверстия, мм",
       {"160 200 270 --- --- 98,4715266651875 2200 96,2 98,4 --- ---",
        "100 100 16,2 250 1455,93477971896 99,9274614449065 870 99,03 99,9 2830 1500",
        "25 25 13,5 16 445,538555093459 100,373 220 100,08 100,3 1050 400",
        "2,5 5 0 0 127 100,5 100 100,4 100,5 320 200"},
       {"D(max),мм", "D(min),мм", "D(max),мм"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterExample(c.surface);
    ForgingWindow& w = *windows().forging;
    EXPECT_EQ(w.Label7->text(), U(c.label7));
    EXPECT_TRUE(Shown(w.Label7) && w.Label7->geometry().right() < w.Edit2->x());
    Calculate(w.Button2);
    ASSERT_TRUE(Shown(w.sg1));
    EXPECT_EQ(w.sg1->model()->columnCount(), 11);  // and the names' column: 12
    EXPECT_EQ(w.sg1->DisplayText(route::kSetupError, 0), U("ε, мкм"));
    EXPECT_EQ(w.sg1->DisplayText(route::kCalculatedSize, 0), U(c.sizes_titles[0]));
    EXPECT_EQ(w.sg1->DisplayText(route::kMaxSize, 0), U(c.sizes_titles[1]));
    EXPECT_EQ(w.sg1->DisplayText(route::kAcceptedSize, 0), U(c.sizes_titles[2]));
    const int items[] = {0, 2, 9};
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(ShownRow(w.sg1, row), Words(c.rows[static_cast<std::size_t>(row - 1)])) << row;
      if (row > 1) {
        EXPECT_EQ(w.sg1->DisplayText(route::kName, row), w.clistb2->item(items[row - 2])->text());
      }
    }
    EXPECT_EQ(w.Edit4->text(), U("4200"));
    EXPECT_EQ(w.Edit5->text(), U("2100"));

    // Ctrl+C copies what the grid shows, ε after «Погр., мкм».
    w.sg1->setFocus();
    QTest::keyClick(w.sg1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.sg1, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1].split(QLatin1Char('\t')).join(QLatin1Char(' ')).toStdString(), c.rows[1]);
    Click(w.Button1);
  }
}

// Off, the grid is today's: eleven columns in their order, nothing of the method's shown, and
// the band's room not taken.
// A negative ε or K_y stops the calculation with an error box that names the step and the
// column; the result on view stays. Minus zero is no negative number.
TEST_F(RefinedWindowTest, NegativeValuesAreRefusedNamingTheStepAndTheColumn) {
  EnterExample(0);
  ForgingWindow& w = *windows().forging;
  Calculate(w.Button2);
  const QString totals = w.Edit4->text();
  ASSERT_FALSE(totals.isEmpty());
  const struct {
    int column;
    const char* typed;
    const char* message;
  } cases[] = {
      {frame::CalculatorFrame::kSetupErrorColumn, "-16",
       "Переход «Точ/фрез чис.      IT 11», столбец «ε, мкм»: отрицательное значение «-16» "
       "недопустимо."},
      {frame::CalculatorFrame::kRefinementColumn, "-0,05",
       "Переход «Точ/фрез чис.      IT 11», столбец «K_y»: отрицательное значение «-0,05» "
       "недопустимо."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeIntoCell(w.RefinedSteps, 0, frame::CalculatorFrame::kSetupErrorColumn, U("250"));
    TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kSetupErrorColumn, U("16"));
    TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kRefinementColumn, U("0,05"));
    TypeIntoCell(w.RefinedSteps, 1, c.column, U(c.typed));
    controls::testing::ErrorBoxRecorder boxes;
    Calculate(w.Button2);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, U(c.message));
    EXPECT_EQ(w.Edit4->text(), totals);
  }
  TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kSetupErrorColumn, U("-0"));
  TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kRefinementColumn, U("-0"));
  controls::testing::ErrorBoxRecorder boxes;
  Calculate(w.Button2);
  EXPECT_EQ(boxes.boxes().size(), 0u);
  EXPECT_EQ(ShownRow(w.sg1, 3)[3], "0");  // ε of the second step
}

TEST_F(RefinedWindowTest, OffTheWindowIsAsWithoutTheMethod) {
  program_testing::Open(windows().main->RB1);
  RolledWindow& w = *windows().rolled;
  const QPoint grid_place = w.sg1->pos();
  Click(w.RB1);
  ClickTicks(w.CListB1, {0, 1, 12});
  EXPECT_TRUE(Shown(w.CheckRefined));
  EXPECT_FALSE(w.CheckRefined->isChecked());
  EXPECT_FALSE(Shown(w.RefinedSteps));
  EXPECT_EQ(w.RGSurface, nullptr);  // a rolled bar has no hole to enlarge
  Calculate(w.Button2);
  EXPECT_EQ(w.sg1->model()->columnCount(), 10);
  EXPECT_EQ(w.sg1->pos(), grid_place);
  EXPECT_EQ(ShownRow(w.sg1, 2), Words("125 120 0 1050 30,736 520 31,26 30,74 1830 1050"));
  EXPECT_EQ(w.Edit4->text(), U("2990"));

  // On, the band opens above the grid and moves it down; off again, everything goes back.
  Click(w.CheckRefined);
  EXPECT_TRUE(Shown(w.RefinedSteps));
  EXPECT_GT(w.sg1->y(), grid_place.y());
  EXPECT_EQ(controls::testing::LayoutFaults(w.Client()), std::vector<std::string>{});
  Click(w.CheckRefined);
  EXPECT_EQ(w.sg1->pos(), grid_place);
}

// Ticking or unticking a step keeps what was typed for the others, and for itself when it is
// ticked again; «Главное меню» resets the method: unticked, a shaft, nothing typed.
TEST_F(RefinedWindowTest, TypedValuesFollowTheStepsAndTheMainMenuResetsThem) {
  program_testing::Open(windows().main->RB3);
  CastingWindow& w = *windows().casting;
  Click(w.RB1);
  ClickTicks(w.CListB1, {0, 3, 5});
  Click(w.CheckRefined);
  ClickItem(w.RGSurface, 1);
  const QString step0 = w.CListB1->item(0)->text();
  const QString step3 = w.CListB1->item(3)->text();
  const QString step5 = w.CListB1->item(5)->text();
  auto row = [](const QString& step, const char* eps, const char* ky) {
    return step.toStdString() + " | " + eps + " | " + ky + "\n";
  };
  EXPECT_EQ(TableRows(w.RefinedSteps),
            row(step0, "0", "0") + row(step3, "0", "0") + row(step5, "0", "0"));
  TypeIntoCell(w.RefinedSteps, 0, frame::CalculatorFrame::kSetupErrorColumn, U("120"));
  TypeIntoCell(w.RefinedSteps, 1, frame::CalculatorFrame::kRefinementColumn, U("0,04"));
  TypeIntoCell(w.RefinedSteps, 2, frame::CalculatorFrame::kSetupErrorColumn, U("7,5"));

  ClickTick(w.CListB1, 3);  // unticked
  EXPECT_EQ(TableRows(w.RefinedSteps), row(step0, "120", "0") + row(step5, "7,5", "0"));
  ClickTick(w.CListB1, 1);
  EXPECT_EQ(
      TableRows(w.RefinedSteps),
      row(step0, "120", "0") + row(w.CListB1->item(1)->text(), "0", "0") + row(step5, "7,5", "0"));
  ClickTicks(w.CListB1, {1, 3});  // 1 unticked, 3 ticked again
  EXPECT_EQ(TableRows(w.RefinedSteps),
            row(step0, "120", "0") + row(step3, "0", "0,04") + row(step5, "7,5", "0"));

  Click(w.Button1);
  program_testing::Open(windows().main->RB3);
  Click(w.RB1);
  EXPECT_FALSE(w.CheckRefined->isChecked());
  EXPECT_FALSE(Shown(w.RefinedSteps));
  EXPECT_FALSE(Shown(w.RGSurface));
  EXPECT_EQ(w.RGSurface->ItemIndex(), 0);
  EXPECT_EQ(w.Label7->text(), U("Min размер рассматриваемого сечения, мм"));
  ClickTicks(w.CListB1, {0, 3, 5});
  Click(w.CheckRefined);
  EXPECT_EQ(TableRows(w.RefinedSteps),
            row(step0, "0", "0") + row(step3, "0", "0") + row(step5, "0", "0"));
}

// Tab goes from the tolerance to «Уточнённый расчёт» above the groups and, past them, to the
// table and the surface beside it, and each is named for a screen reader by its visible label.
TEST_F(RefinedWindowTest, TheKeysReachTheMethodsControlsAndAReaderNamesThem) {
  program_testing::Open(windows().main->RB2);
  ForgingWindow& w = *windows().forging;
  Click(w.RB1);
  ClickTicks(w.CListB1, {0, 1});
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().forging));
  w.Edit3->setFocus();
  QTest::keyClick(w.Edit3, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.CheckRefined);
  QTest::keyClick(w.CheckRefined, Qt::Key_Space);
  EXPECT_TRUE(w.CheckRefined->isChecked());
  QTest::keyClick(w.CheckRefined, Qt::Key_Tab);
  EXPECT_TRUE(w.RG3->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(w.RG4->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.RefinedSteps);
  QTest::keyClick(w.RefinedSteps, '3');  // typing starts in the first ε cell
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(w.RefinedSteps->item(0, frame::CalculatorFrame::kSetupErrorColumn)->text(), U("3"));
  QTest::keyClick(w.RefinedSteps, Qt::Key_Tab);  // Tab leaves the table
  EXPECT_TRUE(w.RGSurface->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // the hole, by the keys
  EXPECT_EQ(w.RGSurface->ItemIndex(), 1);

  EXPECT_EQ(w.CheckRefined->accessibleName(), w.CheckRefined->text());
  EXPECT_EQ(w.RefinedSteps->accessibleName(), w.LabelRefined->text());
  EXPECT_EQ(w.RGSurface->accessibleName(), w.RGSurface->title());
}

// Saved and opened in a program started again: the same ticks, surface, typed cells, label,
// grid and totals, and no unsaved change.
TEST_F(RefinedWindowTest, ADocumentKeepsTheMethodsInputsAndResult) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EnterExample(1);
  ForgingWindow* w = windows().forging;
  Calculate(w->Button2);
  auto state = [](const ForgingWindow& f) {
    std::string s = f.CheckRefined->isChecked() ? "on" : "off";
    s += " surface " + std::to_string(f.RGSurface->ItemIndex()) + "\n" +
         f.Label7->text().toStdString() + "\n" + TableRows(f.RefinedSteps);
    for (int row = 0; row < f.sg1->ShownRows(); ++row) {
      for (const std::string& cell : ShownRow(f.sg1, row)) s += cell + "|";
      s += '\n';
    }
    return s + f.Edit4->text().toStdString() + " " + f.Edit5->text().toStdString();
  };
  const std::string before = state(*w);
  {
    FileDialogAnswers dialog({dir.filePath(U("отверстие.varelon"))});
    w->SaveAs1->trigger();
    ASSERT_EQ(dialog.questions().size(), 1u);
  }
  {
    // The file, read by a JSON parser: version 1.1, the method's inputs, rows in the shown order.
    QFile file(dir.filePath(U("отверстие.varelon")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const nlohmann::json saved = nlohmann::json::parse(file.readAll().toStdString());
    EXPECT_EQ(saved.at("version"), "1.1");
    const nlohmann::json& refined = saved.at("refined");
    EXPECT_EQ(refined.at("on"), true);
    EXPECT_EQ(refined.at("surface"), "hole");
    EXPECT_EQ(refined.at("steps").at("0").at("setup-error"), "250");
    EXPECT_EQ(refined.at("steps").at("2").at("refinement"), "0,05");
    EXPECT_EQ(saved.at("result").at("rows").at(2).get<std::vector<std::string>>(),
              (std::vector<std::string>{w->clistb2->item(0)->text().toStdString(), "100", "100",
                                        "16,2", "250", "1455,93477971896", "99,9274614449065",
                                        "870", "99,03", "99,9", "2830", "1500"}));
  }
  program_testing::DestroyWindows();
  program_testing::CreateWindows();
  windows().main->show();
  {
    FileDialogAnswers dialog({dir.filePath(U("отверстие.varelon"))});
    windows().main->Open1->trigger();
    ASSERT_EQ(dialog.questions().size(), 1u);
  }
  w = windows().forging;
  ASSERT_TRUE(Shown(w));
  EXPECT_EQ(state(*w), before);
  EXPECT_TRUE(Shown(w->RefinedSteps));
  EXPECT_FALSE(w->HasUnsavedChanges());
}

// A result calculated without the method, saved after «Уточнённый расчёт» was ticked: the grid
// reopens in the eleven columns it was calculated in, the box ticked as saved.
TEST_F(RefinedWindowTest, AResultKeepsTheMethodItWasCalculatedBy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(U("вал.varelon"));
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  Calculate(windows().rolled->Button2);
  Click(windows().rolled->CheckRefined);
  {
    FileDialogAnswers dialog({path});
    windows().rolled->SaveAs1->trigger();
  }
  program_testing::DestroyWindows();
  program_testing::CreateWindows();
  windows().main->show();
  {
    FileDialogAnswers dialog({path});
    windows().main->Open1->trigger();
  }
  RolledWindow& w = *windows().rolled;
  ASSERT_TRUE(Shown(&w));
  EXPECT_TRUE(w.CheckRefined->isChecked());
  EXPECT_EQ(w.sg1->model()->columnCount(), 10);
  EXPECT_EQ(ShownRow(w.sg1, 2), Words("125 120 0 1050 30,736 520 31,26 30,74 1830 1050"));
  EXPECT_FALSE(w.HasUnsavedChanges());
}

}  // namespace
