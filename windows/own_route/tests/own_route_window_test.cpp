// The window «Свой маршрут» driven as a user drives it: opened from the main window's menu, the
// route typed into its tables from the keyboard, a grade and components of ρ₀, a refusal that
// selects its cell, a kind carried over from a calculator window, saved and opened again, and
// unsaved work asked about; the comma is the system's decimal separator.
#include "windows/own_route/own_route_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/dialog_testing.h"
#include "route/route_steps.h"
#include "testing/pdf_text.h"

namespace {

using controls::SaveAnswer;
using controls::testing::ErrorBoxRecorder;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::GridRow;
using program_testing::TypeOver;
using program_testing::windows;

OwnRouteWindow& Window() { return *windows().own_route; }

QString U(const char* text) { return QString::fromUtf8(text); }

// The editor of the cell being edited; those of earlier edits may not yet be deleted.
QLineEdit* OpenEditor(QTableWidget* table) {
  for (QLineEdit* e : table->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

// Types a text into a cell: the first letter starts the editor, as in a spreadsheet, Enter ends
// it. An empty text leaves the cell as it is.
void TypeCell(QTableWidget* table, int row, int column, const QString& text) {
  if (text.isEmpty()) return;
  table->setFocus();
  table->setCurrentCell(row, column);
  controls::testing::TypeText(table, text.left(1));
  QLineEdit* editor = OpenEditor(table);
  ASSERT_NE(editor, nullptr);
  controls::testing::TypeText(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits the cell once back in the event loop
}

// A row's texts in the table's order: name, Rz, h, Td, ε, ρ, K_y, accepted size.
using Typed = std::vector<const char*>;

// Types the blank into row 0 and the steps into the rows after it, adding rows with Insert.
void TypeRoute(const Typed& blank, const std::vector<Typed>& steps) {
  RouteRowsTable* table = Window().Rows;
  for (int c = 0; c < RouteRowsTable::kColumns; ++c) {
    if (c == RouteRowsTable::kSetupError || c == RouteRowsTable::kRefinement) continue;
    TypeCell(table, 0, c, U(blank[static_cast<std::size_t>(c)]));
  }
  for (int s = 0; s < static_cast<int>(steps.size()); ++s) {
    const int row = s + 1;
    if (row >= table->rowCount()) {
      table->setFocus();
      table->setCurrentCell(row - 1, 0);
      QTest::keyClick(table, Qt::Key_Insert);
    }
    for (int c = 0; c < RouteRowsTable::kColumns; ++c) {
      TypeCell(table, row, c, U(steps[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)]));
    }
  }
}

// The die forging's route of the refined method, typed in, rounded to tenths.
void TypeDieForging() {
  OwnRouteWindow& w = Window();
  TypeOver(w.EditSize, U("100,5"));
  ChooseItem(w.RoundingBox, 2);  // 1 decimal
  TypeRoute({"Поковка", "160", "200", "2200", "", "270", "", ""},
            {{"Точ/фрез черн.", "100", "100", "870", "250", "", "0,06", ""},
             {"Точ/фрез чис.", "25", "25", "220", "16", "", "0,05", ""},
             {"Шлиф. тонк.", "2,5", "5", "100", "", "", "", ""}});
}

// The refined method's example as its table shows it (rows 1 to 4, 12 columns).
const std::vector<std::vector<std::string>> kDieForgingRows = {
    {"Поковка", "160", "200", "270", "---", "---", "102,528473334812", "2200", "104,8", "102,6",
     "---", "---"},
    {"Точ/фрез черн.", "100", "100", "16,2", "250", "1455,93477971896", "101,072538555093", "870",
     "101,97", "101,1", "2830", "1500"},
    {"Точ/фрез чис.", "25", "25", "13,5", "16", "445,538555093459", "100,627", "220", "100,92",
     "100,7", "1050", "400"},
    {"Шлиф. тонк.", "2,5", "5", "0", "0", "127", "100,5", "100", "100,6", "100,5", "320", "200"},
};

// The grid's rows 1 to the final row of the result on view.
std::vector<std::vector<std::string>> GridRows() {
  std::vector<std::vector<std::string>> rows;
  const std::optional<document::ShownResult>& shown = Window().CurrentDocument().result;
  if (!shown) return rows;
  for (int r = 1; r <= shown->FinalRow(); ++r) rows.push_back(GridRow(Window().sg1, r));
  return rows;
}

class OwnRouteWindowTest : public program_testing::FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    windows().main->OwnRoute1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
};

TEST_F(OwnRouteWindowTest, ARouteTypedInShowsTheRefinedMethodsTable) {
  EXPECT_EQ(windows().main->OwnRoute1->text(), U("Свой маршрут…"));
  EXPECT_EQ(Window().windowTitle(), U("Свой маршрут"));
  EXPECT_FALSE(Window().Csv1->isEnabled()) << "nothing to export before a result";
  TypeDieForging();
  Click(Window().CalculateButton);
  EXPECT_EQ(GridRows(), kDieForgingRows);
  EXPECT_EQ(Window().EditMax->text(), U("4200"));
  EXPECT_EQ(Window().EditMin->text(), U("2100"));
  EXPECT_TRUE(Window().Csv1->isEnabled());
  EXPECT_TRUE(Window().Diagram1->isEnabled());
  ASSERT_FALSE(Window().Findings->isHidden());
  EXPECT_TRUE(Window().Findings->text().contains(U("«Точ/фрез чис.»: принятый 2z(min) = 400 мкм")))
      << Window().Findings->text().toStdString();

  // Ctrl+Enter calculates again with what is being typed, a hole's label follows the surface.
  ClickItem(Window().RGSurface, 1);
  EXPECT_EQ(Window().LabelSize->text(), U("Max диаметр отверстия, мм"));
  QTest::keyClick(&Window(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(GridRow(Window().sg1, 1)[6], "98,4715266651875");
  EXPECT_EQ(Window().sg1->DisplayText(route::kCalculatedSize, 0), U("D(max),мм"));
}

// A grade typed as «IT7» is the standard tolerance at the finished size; ρ₀ from its components.
TEST_F(OwnRouteWindowTest, AGradeAndTheComponentsOfTheBlanksDeviation) {
  OwnRouteWindow& w = Window();
  TypeOver(w.EditSize, U("50"));
  TypeRoute({"Штамповка", "150", "250", "3000", "", "", "", ""},
            {{"Точение черновое", "50", "50", "IT12", "", "", "0,06", ""},
             {"Точение чистовое", "20", "20", "IT7", "", "", "", ""}});
  w.Components->setFocus();
  QTest::keyClick(w.Components, Qt::Key_Insert);
  TypeCell(w.Components, 0, ComponentsTable::kName, U("ρ_см"));
  TypeCell(w.Components, 0, ComponentsTable::kValue, U("1000"));
  Click(w.AddComponentButton);
  TypeCell(w.Components, 1, ComponentsTable::kName, U("ρ_кор"));
  TypeCell(w.Components, 1, ComponentsTable::kValue, U("500"));
  ErrorBoxRecorder boxes;
  Click(w.CalculateButton);
  ASSERT_EQ(boxes.boxes().size(), 0u) << boxes.boxes()[0].text.toStdString();
  EXPECT_EQ(GridRow(w.sg1, 1)[3], "1118,03398874989");
  EXPECT_EQ(GridRow(w.sg1, 2)[3], "67,0820393249934");
  EXPECT_EQ(GridRow(w.sg1, 2)[7], "250");  // IT12 over 30 up to 50 mm
  EXPECT_EQ(GridRow(w.sg1, 3)[7], "25");   // IT7, the part's tolerance
  // A component refused: its value's cell is selected, an empty row before it not counted.
  w.Components->Restore({{"ρ_см", "1000"}, {"", ""}, {"ρ_ц", "-5"}});
  Click(w.CalculateButton);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
            "Заготовка, составляющая ρ₀ «ρ_ц»: отрицательное значение «-5» недопустимо.");
  EXPECT_EQ(w.Components->currentRow(), 2);
  EXPECT_EQ(w.Components->currentColumn(), ComponentsTable::kValue);
  EXPECT_TRUE(w.Components->hasFocus());
  EXPECT_EQ(GridRow(w.sg1, 1)[3], "1118,03398874989");
}

// A bad value: the error box names the row and the field, its cell (or control) is selected,
// and the result on view stays as it was.
TEST_F(OwnRouteWindowTest, ARefusalSelectsTheCellItNamesAndKeepsTheResult) {
  TypeDieForging();
  Click(Window().CalculateButton);
  ASSERT_EQ(GridRows(), kDieForgingRows);
  RouteRowsTable* rows = Window().Rows;

  TypeCell(rows, 2, RouteRowsTable::kH, U("-25"));
  EXPECT_FALSE(Window().LabelStale->isHidden()) << "the result is marked as not the route typed";
  Window().EditSize->setFocus();
  {
    ErrorBoxRecorder boxes;
    Click(Window().CalculateButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Переход 2, поле «h, мкм»: отрицательное значение «-25» недопустимо.");
  }
  EXPECT_EQ(rows->currentRow(), 2);
  EXPECT_EQ(rows->currentColumn(), RouteRowsTable::kH);
  EXPECT_TRUE(rows->hasFocus());
  EXPECT_EQ(GridRows(), kDieForgingRows);
  EXPECT_EQ(Window().EditMax->text(), U("4200"));

  TypeCell(rows, 2, RouteRowsTable::kH, U("25"));
  EXPECT_TRUE(Window().LabelStale->isHidden()) << "the route typed is back as calculated";
  TypeOver(Window().EditSize, U("100.5"));
  {
    ErrorBoxRecorder boxes;
    Click(Window().CalculateButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Поле «Min диаметр вала, мм»: «100.5» — не число.");
  }
  EXPECT_TRUE(Window().EditSize->hasFocus());
  EXPECT_EQ(GridRows(), kDieForgingRows);

  // No step left: the table is named as its label names it, the button that adds one focused.
  TypeOver(Window().EditSize, U("100,5"));
  rows->setFocus();
  rows->setCurrentCell(1, 0);
  for (int i = 0; i < 3; ++i) QTest::keyClick(rows, Qt::Key_Delete, Qt::ControlModifier);
  ASSERT_EQ(rows->rowCount(), 1);
  {
    ErrorBoxRecorder boxes;
    QTest::keyClick(&Window(), Qt::Key_F9);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Таблица «Заготовка и переходы»: в маршруте нет ни одного перехода.");
  }
  EXPECT_TRUE(Window().LabelRows->text().startsWith(U("Заготовка и переходы (")));
  EXPECT_TRUE(Window().AddButton->hasFocus());
  EXPECT_EQ(GridRows(), kDieForgingRows);
}

// Insert adds a step after the current row, Ctrl+Up and Ctrl+Down move it, Ctrl+Delete removes
// it; the blank stays first.
TEST_F(OwnRouteWindowTest, StepsAreAddedMovedAndRemovedFromTheKeyboard) {
  RouteRowsTable* rows = Window().Rows;
  ASSERT_EQ(rows->rowCount(), 2);
  TypeCell(rows, 1, RouteRowsTable::kName, U("Точение"));
  rows->setCurrentCell(1, 0);
  QTest::keyClick(rows, Qt::Key_Insert);
  TypeCell(rows, 2, RouteRowsTable::kName, U("Шлифование"));
  const auto names = [&] {
    std::vector<std::string> texts;
    for (int r = 0; r < rows->rowCount(); ++r) texts.push_back(CellText(rows, r, 0));
    return texts;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Точение", "Шлифование"}));
  EXPECT_EQ(rows->verticalHeaderItem(2)->text(), U("Переход 2"));
  // Between two steps, the new one is the current row; Ctrl+Delete takes it out again.
  rows->setCurrentCell(1, 0);
  QTest::keyClick(rows, Qt::Key_Insert);
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Точение", "", "Шлифование"}));
  EXPECT_EQ(rows->currentRow(), 2);
  QTest::keyClick(rows, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Точение", "Шлифование"}));
  rows->setCurrentCell(2, 0);
  QTest::keyClick(rows, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Шлифование", "Точение"}));
  EXPECT_EQ(rows->currentRow(), 1);
  QTest::keyClick(rows, Qt::Key_Up, Qt::ControlModifier);  // not above the blank
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Шлифование", "Точение"}));
  QTest::keyClick(rows, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Точение", "Шлифование"}));
  rows->setCurrentCell(1, 0);
  QTest::keyClick(rows, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Шлифование"}));
  EXPECT_EQ(rows->verticalHeaderItem(1)->text(), U("Переход 1"));
  rows->setCurrentCell(0, 0);
  QTest::keyClick(rows, Qt::Key_Delete, Qt::ControlModifier);  // the blank stays
  EXPECT_EQ(rows->rowCount(), 2);
  // The blank takes no ε and no K_y.
  EXPECT_FALSE(rows->item(0, RouteRowsTable::kSetupError)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(rows->item(0, RouteRowsTable::kRefinement)->flags() & Qt::ItemIsEditable);
  // As many steps as a route takes: Insert adds no more and says so.
  rows->Restore({}, std::vector<own_route::Step>(route::kMaxSteps));
  rows->setCurrentCell(1, 0);
  {
    ErrorBoxRecorder boxes;
    QTest::keyClick(rows, Qt::Key_Insert);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Переход не добавлен: в маршруте уже 100 переходов, а больше расчёт не принимает.");
  }
  EXPECT_EQ(rows->rowCount(), static_cast<int>(route::kMaxSteps) + 1);
}

// The forging window's refined route carried over: its rows, ε and K_y as typed, its rounding
// digit; the same table, cell for cell, in the window of a route of one's own, which takes its
// place.
TEST_F(OwnRouteWindowTest, AKindCarriedOverShowsTheKindsTable) {
  Window().close();
  // A route without a step is no route of one's own: said, and nothing carried over.
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  {
    ErrorBoxRecorder boxes;
    windows().rolled->Carry1->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Маршрут не перенесён: в нём нет ни одного перехода, а свой маршрут начинается с "
              "перехода.");
  }
  EXPECT_FALSE(Window().isVisible());
  Click(windows().rolled->Button1);
  program_testing::Open(windows().main->RB2);
  ForgingWindow& f = *windows().forging;
  Click(f.RB2);
  ChooseItem(f.CB2, 1);
  program_testing::ClickTicks(f.clistb2, {0, 2, 9});
  TypeOver(f.Edit2, U("100,5"));
  Click(f.CheckRefined);
  const auto type_refined = [&](int row, int column, const char* text) {
    TypeCell(f.RefinedSteps, row, column, U(text));
  };
  type_refined(0, frame::CalculatorFrame::kSetupErrorColumn, "250");
  type_refined(0, frame::CalculatorFrame::kRefinementColumn, "0,06");
  type_refined(1, frame::CalculatorFrame::kSetupErrorColumn, "16");
  type_refined(1, frame::CalculatorFrame::kRefinementColumn, "0,05");
  program_testing::Calculate(f.Button2);
  EXPECT_TRUE(f.File1->actions().contains(f.Carry1));
  f.Carry1->trigger();
  ASSERT_TRUE(Window().isVisible());
  EXPECT_TRUE(f.isHidden());
  for (int r = 0; r <= 4; ++r) {
    EXPECT_EQ(GridRow(Window().sg1, r), GridRow(f.sg1, r)) << r;
  }
  EXPECT_EQ(Window().EditMax->text(), f.Edit4->text());
  EXPECT_EQ(Window().RoundingBox->currentIndex(), 2);  // tenths
  EXPECT_EQ(CellText(Window().Rows, 1, RouteRowsTable::kRefinement), "0,06");
  EXPECT_EQ(CellText(Window().Rows, 2, RouteRowsTable::kSetupError), "16");
  EXPECT_EQ(CellText(Window().Rows, 3, RouteRowsTable::kTolerance), "100");
  QApplication::processEvents();  // the caption follows once the change is done
  EXPECT_EQ(Window().windowTitle(), U("Свой маршрут*"));
}

// Saved, left, and opened in a program started again: every control and cell as it was; the
// file is a route document.
TEST_F(OwnRouteWindowTest, SavedAndOpenedAgain) {
  TypeDieForging();
  TypeCell(Window().Rows, 0, RouteRowsTable::kAccepted, U("103"));
  Click(Window().CalculateButton);
  const std::vector<std::vector<std::string>> rows = GridRows();
  const std::string text = *Window().DocumentText();
  const QString path = Path("свой.varelon");
  {
    controls::testing::FileDialogAnswers answers({path});
    Window().SaveAs1->trigger();
  }
  EXPECT_EQ(Window().windowTitle(), U("Свой маршрут — свой.varelon"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const nlohmann::json saved = nlohmann::json::parse(file.readAll().toStdString());
  EXPECT_EQ(saved["kind"], "route");
  EXPECT_EQ(saved["blank"]["accepted"], "103");
  EXPECT_EQ(saved["rounding"], 1);
  // Its note as PDF and printed (the preview given the painting, the printer writing a PDF),
  // each read back by pdftotext: named after the document, the size taken said so.
  const QString pdf = Path("свой.pdf");
  {
    controls::testing::FileDialogAnswers answers({pdf});
    Window().Pdf1->trigger();
  }
  const QString printed = Path("печать.pdf");
  program_testing::PrintToPdf(Window().Print1, printed);
  for (const QString& file : {pdf, printed}) {
    std::string note;
    for (const std::string& page : report::testing::PdfPages(file.toStdString())) {
      note += report::testing::Squeezed(page) + " ";
    }
    for (const char* expected :
         {"свой.varelon", "по своему маршруту. Заготовка: Поковка",
          "d₀ принят по выбору технолога (расчётный d(min)₀ = 102,528473334812): d₀ = 103"}) {
      EXPECT_NE(note.find(expected), std::string::npos) << file.toStdString() << ": " << expected;
    }
  }

  program_testing::DestroyWindows();
  program_testing::CreateWindows();
  windows().main->show();
  ASSERT_TRUE(program_testing::OpenDocumentFile(path, windows().main));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(GridRows(), rows);
  EXPECT_EQ(*Window().DocumentText(), text);
  EXPECT_EQ(Window().windowTitle(), U("Свой маршрут — свой.varelon"));
  EXPECT_EQ(Window().RoundingBox->currentIndex(), 2);
  EXPECT_EQ(Window().EditSize->text(), U("100,5"));
}

// Closing with unsaved work asks first: «Отмена» keeps the window open, «Не сохранять» closes it.
TEST_F(OwnRouteWindowTest, UnsavedWorkIsAskedAboutOnClose) {
  Window().close();
  EXPECT_FALSE(Window().isVisible()) << "a new window has nothing to lose";
  windows().main->OwnRoute1->trigger();
  TypeOver(Window().EditSize, U("30"));
  {
    controls::testing::SaveQuestionAnswers answers({SaveAnswer::kCancel});
    Window().close();
    EXPECT_EQ(answers.texts().size(), 1u);
  }
  EXPECT_TRUE(Window().isVisible());
  {
    controls::testing::SaveQuestionAnswers answers({SaveAnswer::kDiscard});
    Window().close();
    EXPECT_EQ(answers.texts().size(), 1u);
  }
  EXPECT_FALSE(Window().isVisible());
}

}  // namespace
