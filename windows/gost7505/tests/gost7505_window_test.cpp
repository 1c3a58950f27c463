// The window «Поковка по ГОСТ 7505-89» driven as a user drives it: opened from the menus, the
// inputs typed and chosen, the dimensions typed into the table from the keyboard, the comma as
// the system's decimal separator; its documents opened by its own «Открыть…», the main window's
// and the calculator windows'.
#include "windows/gost7505/gost7505_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/file_dialog.h"
#include "controls/print_preview.h"
#include "controls/tests/support/dialog_testing.h"
#include "testing/pdf_text.h"

namespace {

using controls::SaveAnswer;
using controls::testing::FileDialogAnswers;
using controls::testing::SaveQuestionAnswers;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::TypeOver;
using program_testing::windows;

Gost7505Window& Window() { return *windows().gost7505; }

// The editor of the cell being edited; those of earlier edits may not yet be deleted.
template <class Editor>
Editor* OpenEditor(QTableWidget* table) {
  for (Editor* e : table->findChildren<Editor*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

// Types a text into a cell of a table: the first letter starts the editor, as in a spreadsheet,
// Enter ends it.
void TypeCell(QTableWidget* table, int row, int column, const QString& text) {
  table->setFocus();
  table->setCurrentCell(row, column);
  controls::testing::TypeText(table, text.left(1));
  QLineEdit* editor = OpenEditor<QLineEdit>(table);
  ASSERT_NE(editor, nullptr);
  controls::testing::TypeText(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits the cell once back in the event loop
}

// Chooses a dimension's kind in the drop-down list its cell opens with F2.
void ChooseKind(int row, int kind) {
  QTableWidget* table = Window().Dimensions;
  table->setFocus();
  table->setCurrentCell(row, Gost7505Window::kKind);
  QTest::keyClick(table, Qt::Key_F2);
  QComboBox* box = OpenEditor<QComboBox>(table);
  ASSERT_NE(box, nullptr);
  while (box->currentIndex() < kind) QTest::keyClick(box, Qt::Key_Down);
  while (box->currentIndex() > kind) QTest::keyClick(box, Qt::Key_Up);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
}

struct DimensionRow {
  const char* name;
  int kind;  // 0 outer, 1 inner, 2 thickness
  const char* size;
  const char* ra1;
  const char* ra2;
};

// Types the rows from the first, adding rows with Insert as the table needs them.
void TypeDimensions(const std::vector<DimensionRow>& rows) {
  QTableWidget* table = Window().Dimensions;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (r >= table->rowCount()) {
      table->setFocus();
      table->setCurrentCell(r - 1, 0);
      QTest::keyClick(table, Qt::Key_Insert);
    }
    const DimensionRow& d = rows[static_cast<std::size_t>(r)];
    TypeCell(table, r, Gost7505Window::kName, QString::fromUtf8(d.name));
    ChooseKind(r, d.kind);
    TypeCell(table, r, Gost7505Window::kSize, QString::fromUtf8(d.size));
    TypeCell(table, r, Gost7505Window::kRa1, QString::fromUtf8(d.ra1));
    TypeCell(table, r, Gost7505Window::kRa2, QString::fromUtf8(d.ra2));
  }
}

// A table's row, its cells joined by " | ".
std::string Row(const QTableWidget* table, int row) {
  std::string text;
  for (int c = 0; c < table->columnCount(); ++c) {
    const QTableWidgetItem* item = table->item(row, c);
    text += (c == 0 ? "" : " | ") + (item != nullptr ? item->text().toStdString() : "");
  }
  return text;
}

std::vector<std::string> Rows(const QTableWidget* table) {
  std::vector<std::string> rows;
  for (int r = 0; r < table->rowCount(); ++r) rows.push_back(Row(table, r));
  return rows;
}

// The forging's figures as shown: mass, r, complexity, index, flatness.
std::string Figures() {
  const Gost7505Window& w = Window();
  return (w.EditForgingMass->text() + " | " + w.EditRatio->text() + " | " +
          w.EditComplexity->text() + " | " + w.EditIndex->text() + " | " + w.EditFlatness->text())
      .toStdString();
}

// The standard's worked example: 0,62 kg, М1, С1, Т3, rounding on.
void TypeWorkedExample() {
  Gost7505Window& w = Window();
  TypeOver(w.EditMass, QStringLiteral("0,62"));
  TypeOver(w.EditKr, QStringLiteral("1"));
  ChooseItem(w.SteelBox, 0);
  ChooseItem(w.ClassBox, 2);
  ChooseItem(w.ComplexityBox, 0);
  TypeDimensions({{"Ø60", 0, "60", "6,3", "6,3"},
                  {"Ø34", 0, "34", "0,8", "0,8"},
                  {"31", 2, "31", "6,3", "0,8"},
                  {"21", 2, "21", "6,3", "6,3"}});
}

const std::vector<std::string> kWorkedExampleRows = {
    "Ø60 | наружный | 1,0 | 1,0 | 62 | 62 | 0,9 | 62 +0,6 −0,3",
    "Ø34 | наружный | 1,0 | 1,0 | 36 | 36 | 0,8 | 36 +0,5 −0,3",
    "31 | толщина | 1,2 | 1,3 | 33,5 | 33,5 | 0,8 | 33,5 +0,5 −0,3",
    "21 | толщина | 1,1 | 1,1 | 23,2 | 23 | 0,8 | 23 +0,5 −0,3",
};

class Gost7505WindowTest : public program_testing::FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    windows().main->Gost1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
};

TEST_F(Gost7505WindowTest, OpensFromTheMainWindowAndFromTheForgingWindow) {
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Поковка по ГОСТ 7505-89"));
  EXPECT_EQ(windows().main->Gost1->text(), QStringLiteral("Поковка по ГОСТ 7505-89…"));
  Window().close();
  EXPECT_FALSE(Window().isVisible());
  program_testing::Open(windows().main->RB2);
  EXPECT_EQ(windows().forging->File1->actions().last(), windows().forging->Gost1);
  windows().forging->Gost1->trigger();
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(windows().forging->isVisible()) << "the forging window stays open beneath it";
}

TEST_F(Gost7505WindowTest, TheWorkedExampleTypedInAndCalculated) {
  TypeWorkedExample();
  EXPECT_FALSE(Window().Csv1->isEnabled()) << "nothing to export before a result";
  Click(Window().CalculateButton);
  EXPECT_EQ(Figures(), "0,62 |  | С1 | 6 | 0,2");
  EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
  EXPECT_TRUE(Window().Csv1->isEnabled());

  // Rounding off: the accepted size is the forging size.
  Click(Window().RoundCheck);
  Click(Window().CalculateButton);
  EXPECT_EQ(Row(Window().Results, 3),
            "21 | толщина | 1,1 | 1,1 | 23,2 | 23,2 | 0,8 | 23,2 +0,5 −0,3");
}

// The complexity found from the enclosing figure: r shown, and the index follows it. A cylinder
// of the part D = L = 100 mm (the figure 105 × 105) weighs 7,137 kg; a forging of 2 kg gives
// r = 0,28, so С3.
TEST_F(Gost7505WindowTest, TheComplexityFromTheEnclosingFigureShowsR) {
  Gost7505Window& w = Window();
  TypeOver(w.EditMass, QStringLiteral("2"));
  TypeOver(w.EditKr, QStringLiteral("1"));
  ChooseItem(w.ClassBox, 2);
  EXPECT_FALSE(w.FigureBox->isEnabled());
  ChooseItem(w.ComplexityBox, Gost7505Window::kByFigure);
  EXPECT_TRUE(w.FigureBox->isEnabled());
  // The label says what sizes to type and what the program does with them.
  EXPECT_EQ(w.LabelFigure->text(), QStringLiteral("Описывающая фигура:\nгабаритные размеры "
                                                  "детали\n(программа увеличит их в 1,05 раза)"));
  EXPECT_TRUE(w.EditEnvelope[0]->isEnabled());
  EXPECT_TRUE(w.EditEnvelope[2]->isHidden()) << "a cylinder has two sizes";
  EXPECT_EQ(w.LabelEnvelope[0]->text(), QStringLiteral("D, мм"));
  TypeOver(w.EditEnvelope[0], QStringLiteral("100"));
  TypeOver(w.EditEnvelope[1], QStringLiteral("100"));
  TypeDimensions({{"Ø90", 0, "90", "12,5", "12,5"}});
  Click(w.CalculateButton);
  // base 4 (1,8 < 2 ≤ 3,2) + М1 0 + С3 2 + Т3 4 = 10.
  EXPECT_EQ(Figures(), "2 | 0,28 | С3 | 10 | 0,2");
  ChooseItem(w.FigureBox, 1);
  EXPECT_FALSE(w.EditEnvelope[2]->isHidden());
  EXPECT_EQ(w.LabelEnvelope[2]->text(), QStringLiteral("L, мм"));
}

// A bad input: the error box names the dimension and the field, the cell it is about is
// selected, and the result on view stays as it was.
TEST_F(Gost7505WindowTest, ABadInputShowsTheErrorBoxAndKeepsTheResult) {
  TypeWorkedExample();
  Click(Window().CalculateButton);
  const std::string figures = Figures();
  ASSERT_EQ(Rows(Window().Results), kWorkedExampleRows);

  const struct {
    const char* what;
    int row;
    int column;
    const char* typed;
    const char* message;
  } cases[] = {
      {"Ra not a number", 1, Gost7505Window::kRa1, "0,8а",
       "Размер «Ø34», поле «Ra поверхности 1, мкм»: «0,8а» не является числом."},
      {"size zero", 2, Gost7505Window::kSize, "0",
       "Размер «31», поле «Размер детали, мм»: значение должно быть больше нуля."},
      {"hole closed", 3, Gost7505Window::kSize, "1",
       "Размер «21», поле «Размер детали, мм»: размер поковки -0,8 мм не больше нуля: отверстие "
       "в поковке не образуется."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString before = Window().Dimensions->item(c.row, c.column)->text();
    if (std::string(c.what) == "hole closed") ChooseKind(c.row, 1);
    TypeCell(Window().Dimensions, c.row, c.column, QString::fromUtf8(c.typed));
    Window().EditMass->setFocus();
    controls::testing::ErrorBoxRecorder boxes;
    Click(Window().CalculateButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(), c.message);
    EXPECT_EQ(Window().Dimensions->currentRow(), c.row);
    EXPECT_EQ(Window().Dimensions->currentColumn(), c.column);
    EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
    EXPECT_EQ(Figures(), figures);
    TypeCell(Window().Dimensions, c.row, c.column, before);
    if (std::string(c.what) == "hole closed") ChooseKind(c.row, 2);
  }
  // A name pasted with a TAB or a line break in it is refused, its cell selected.
  for (const QString& pasted : {QStringLiteral("Ø34\tвал"), QStringLiteral("Ø34\nвал")}) {
    QTableWidget* table = Window().Dimensions;
    table->setFocus();
    table->setCurrentCell(1, Gost7505Window::kName);
    QTest::keyClick(table, Qt::Key_F2);
    QLineEdit* editor = OpenEditor<QLineEdit>(table);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert(pasted);  // as a paste does
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(table->item(1, Gost7505Window::kName)->text(), pasted);
    Window().EditMass->setFocus();
    controls::testing::ErrorBoxRecorder boxes;
    Click(Window().CalculateButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Размер «Ø34" + std::string(pasted.contains('\t') ? "\\t" : "\\n") +
                  "вал», поле «Обозначение»: обозначение содержит управляющий символ (табуляцию, "
                  "перевод строки или другой), а оно пишется в одну строку.");
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), Gost7505Window::kName);
    EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
    TypeCell(table, 1, Gost7505Window::kName, QStringLiteral("Ø34"));
  }

  // A field of the forging: named alone.
  TypeOver(Window().EditMass, QStringLiteral("300"));
  controls::testing::ErrorBoxRecorder boxes;
  Click(Window().CalculateButton);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
            "Поле «Масса детали, кг»: расчётная масса поковки 300 кг больше 250 кг: ГОСТ 7505-89 "
            "не распространяется на такие поковки.");
  EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
}

// Enter in a cell of the dimensions ends its editing and calculates nothing, as in a
// spreadsheet; Ctrl+Enter calculates with what is being typed into a cell; Enter in an edit of
// the inputs and F9 anywhere calculate too.
TEST_F(Gost7505WindowTest, EnterEndsACellsEditingCtrlEnterAndF9Calculate) {
  Gost7505Window& w = Window();
  TypeWorkedExample();  // every cell ended with Enter
  EXPECT_EQ(w.Results->rowCount(), 0) << "Enter in a cell calculated";
  EXPECT_EQ(Row(w.Dimensions, 3), "21 | толщина | 21 | 6,3 | 6,3 | 0");

  w.Dimensions->setFocus();
  w.Dimensions->setCurrentCell(0, Gost7505Window::kName);
  controls::testing::TypeText(w.Dimensions, QStringLiteral("D"));
  QLineEdit* editor = OpenEditor<QLineEdit>(w.Dimensions);
  ASSERT_NE(editor, nullptr);
  controls::testing::TypeText(editor, QStringLiteral("60"));
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  QApplication::processEvents();
  std::vector<std::string> rows = kWorkedExampleRows;
  rows[0].replace(0, std::string("Ø60").size(), "D60");
  EXPECT_EQ(Rows(w.Results), rows);
  EXPECT_EQ(w.Dimensions->item(0, Gost7505Window::kName)->text(), QStringLiteral("D60"));
  EXPECT_EQ(OpenEditor<QLineEdit>(w.Dimensions), nullptr) << "the cell's editing ended";

  // Each key below calculates: a mass too large for the standard says so in an error box.
  TypeOver(w.EditMass, QStringLiteral("300"));
  const struct {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {w.EditMass, Qt::Key_Return, Qt::NoModifier},
      {w.EditKr, Qt::Key_Enter, Qt::KeypadModifier},
      {w.ClassBox, Qt::Key_F9, Qt::NoModifier},
      {w.Results, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.focus->accessibleName().toStdString());
    controls::testing::ErrorBoxRecorder boxes;
    k.focus->setFocus();
    QTest::keyClick(k.focus, k.key, k.modifiers);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Поле «Масса детали, кг»: расчётная масса поковки 300 кг больше 250 кг: ГОСТ "
              "7505-89 не распространяется на такие поковки.");
  }
}

// Insert adds a row after the current one, Ctrl+Delete removes the current one, and the buttons
// do the same; every row of the table reaches the calculation in its order.
TEST_F(Gost7505WindowTest, RowsAddedAndRemovedFromTheKeyboard) {
  QTableWidget* table = Window().Dimensions;
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(Row(table, 0), " | наружный |  | — | — | 0");
  TypeCell(table, 0, Gost7505Window::kName, QStringLiteral("A"));
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Insert);
  EXPECT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->currentRow(), 1);
  TypeCell(table, 1, Gost7505Window::kName, QStringLiteral("C"));
  table->setCurrentCell(0, Gost7505Window::kSize);
  QTest::keyClick(table, Qt::Key_Insert);
  TypeCell(table, 1, Gost7505Window::kName, QStringLiteral("B"));
  std::vector<std::string> names;
  for (const gost7505::Dimension& d : Window().ReadInput().dimensions) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));

  table->setFocus();
  table->setCurrentCell(1, Gost7505Window::kName);
  QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("C"));
  // Delete alone removes no row.
  QTest::keyClick(table, Qt::Key_Delete);
  EXPECT_EQ(table->rowCount(), 2);
  Click(Window().RemoveButton);
  Click(Window().RemoveButton);
  EXPECT_EQ(table->rowCount(), 0);
  Click(Window().AddButton);
  EXPECT_EQ(table->rowCount(), 1);

  // The table takes as many rows as a forging is calculated with, and no more.
  table->setRowCount(static_cast<int>(gost7505::kMaxDimensions) - 1);
  table->setFocus();
  table->setCurrentCell(0, Gost7505Window::kName);
  QTest::keyClick(table, Qt::Key_Insert);
  EXPECT_EQ(table->rowCount(), static_cast<int>(gost7505::kMaxDimensions));
  {
    controls::testing::ErrorBoxRecorder boxes;
    QTest::keyClick(table, Qt::Key_Insert);
    Click(Window().AddButton);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Размер не добавлен: в таблице уже 1000 размеров, а больше расчёт не принимает.");
    EXPECT_EQ(table->rowCount(), static_cast<int>(gost7505::kMaxDimensions));
  }
  table->setRowCount(0);

  // No dimension at all is refused by name.
  Click(Window().RemoveButton);
  TypeOver(Window().EditMass, QStringLiteral("1"));
  TypeOver(Window().EditKr, QStringLiteral("1,5"));
  controls::testing::ErrorBoxRecorder boxes;
  Click(Window().CalculateButton);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text.toStdString(), "Поле «Размеры»: нет ни одного размера.");
}

// Tab goes from the inputs through the table and the buttons to the result, its figures row by
// row; nothing is cut.
TEST_F(Gost7505WindowTest, TabFollowsTheWindowAndNothingIsCut) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Gost7505Window& w = Window();
  const program_testing::NamedControls controls = {
      {"EditMass", w.EditMass},
      {"EditKr", w.EditKr},
      {"SteelBox", w.SteelBox},
      {"ClassBox", w.ClassBox},
      {"ComplexityBox", w.ComplexityBox},
      {"FigureBox", w.FigureBox},
      {"D", w.EditEnvelope[0]},
      {"L", w.EditEnvelope[1]},
      {"L3", w.EditEnvelope[2]},
      {"RoundCheck", w.RoundCheck},
      {"Dimensions", w.Dimensions},
      {"AddButton", w.AddButton},
      {"RemoveButton", w.RemoveButton},
      {"CalculateButton", w.CalculateButton},
      {"EditForgingMass", w.EditForgingMass},
      {"EditComplexity", w.EditComplexity},
      {"EditIndex", w.EditIndex},
      {"EditRatio", w.EditRatio},
      {"EditFlatness", w.EditFlatness},
      {"Results", w.Results},
  };
  program_testing::ExpectTabCycles(
      controls, w.EditMass,
      "EditMass EditKr SteelBox ClassBox ComplexityBox RoundCheck Dimensions AddButton "
      "RemoveButton CalculateButton EditForgingMass EditRatio EditComplexity EditFlatness "
      "EditIndex Results");
  ChooseItem(w.ComplexityBox, Gost7505Window::kByFigure);
  EXPECT_EQ(program_testing::TabCycle(controls, w.ComplexityBox),
            "ComplexityBox FigureBox D L RoundCheck Dimensions AddButton RemoveButton "
            "CalculateButton EditForgingMass EditRatio EditComplexity EditFlatness EditIndex "
            "Results EditMass EditKr SteelBox ClassBox");
  // Every label ends before the control beside it and every text is whole at the default size.
  TypeWorkedExample();
  Click(w.CalculateButton);
  for (const QLabel* label : w.findChildren<QLabel*>()) {
    if (label->isHidden() || label->wordWrap()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  for (const QTableWidget* table : {w.Dimensions, w.Results}) {
    for (int c = 0; c < table->columnCount(); ++c) {
      const int title = table->horizontalHeader()->sectionSizeHint(c);
      EXPECT_GE(table->columnWidth(c), title) << table->accessibleName().toStdString() << " " << c;
    }
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width())
        << table->accessibleName().toStdString();
  }
}

// A new window that holds typed dimensions is asked about when it closes, as a changed
// document is, and shows «*» meanwhile; «Не сохранять» leaves it as new, «Сохранить» asks for a
// name and saves it. Nothing typed, nothing asked. It closed without a word.
TEST_F(Gost7505WindowTest, TypedDimensionsNeverSavedAreAskedAboutOnClosing) {
  const auto caption = [] {
    QApplication::processEvents();  // the caption follows once the change is done
    return Window().windowTitle();
  };
  const QString question = QStringLiteral("Сохранить изменения в окне «Поковка по ГОСТ 7505-89»?");
  TypeOver(Window().EditMass, QStringLiteral("0,62"));
  EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89")) << "no dimension typed yet";
  TypeDimensions({{"Ø60", 0, "60", "6,3", "6,3"}});
  EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89*"));
  for (const SaveAnswer answer : {SaveAnswer::kCancel, SaveAnswer::kDiscard}) {
    SaveQuestionAnswers answers({answer});
    Window().close();
    EXPECT_EQ(answers.texts(), std::vector<QString>{question});
  }
  EXPECT_TRUE(Window().isHidden());
  EXPECT_EQ(Rows(Window().Dimensions), std::vector<std::string>{" | наружный |  | — | — | 0"})
      << "as new";
  EXPECT_EQ(Window().EditMass->text(), QString());
  EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89"));

  windows().main->Gost1->trigger();
  TypeDimensions({{"Ø34", 0, "34", "0,8", "0,8"}});
  {
    SaveQuestionAnswers answers({SaveAnswer::kSave});
    FileDialogAnswers dialog({Path("поковка")});
    Window().close();
    EXPECT_EQ(answers.texts(), std::vector<QString>{question});
  }
  EXPECT_TRUE(Window().isHidden());
  QFile file(Path("поковка.varelon"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(nlohmann::json::parse(file.readAll().toStdString()).at("dimensions").at(0).at("name"),
            "Ø34");
  EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon"));
}

// A result that no longer fits the inputs says so: a line above it, its figures greyed, every
// row as it was, until it is calculated again or the inputs are back as they were.
TEST_F(Gost7505WindowTest, AResultThatNoLongerFitsItsInputsSaysSo) {
  Gost7505Window& w = Window();
  const auto greyed = [](const QLineEdit* edit) {
    return edit->palette().color(QPalette::Active, QPalette::Text) ==
           edit->palette().color(QPalette::Disabled, QPalette::Text);
  };
  // The line, and each of the five figures greyed, as "1 11111".
  const auto marked = [&] {
    std::string figures;
    for (const QLineEdit* figure :
         {w.EditForgingMass, w.EditRatio, w.EditComplexity, w.EditIndex, w.EditFlatness}) {
      figures += greyed(figure) ? '1' : '0';
    }
    return std::string(w.LabelStale->isHidden() ? "0 " : "1 ") + figures;
  };
  TypeWorkedExample();
  Click(w.CalculateButton);
  EXPECT_EQ(marked(), "0 00000");

  TypeOver(w.EditMass, QStringLiteral("0,7"));
  EXPECT_EQ(marked(), "1 11111");
  EXPECT_EQ(
      w.LabelStale->text(),
      QStringLiteral(
          "Данные изменены после расчёта: результат — по прежним данным. Нажмите «Рассчитать»."));
  EXPECT_EQ(Figures(), "0,62 |  | С1 | 6 | 0,2");
  EXPECT_EQ(Rows(w.Results), kWorkedExampleRows);
  EXPECT_LT(w.LabelStale->mapTo(&w, QPoint()).y(), w.Results->mapTo(&w, QPoint()).y());
  TypeOver(w.EditMass, QStringLiteral("0,62"));
  EXPECT_EQ(marked(), "0 00000") << "back as calculated";
  TypeCell(w.Dimensions, 1, Gost7505Window::kSize, QStringLiteral("35"));
  EXPECT_EQ(marked(), "1 11111");
  Click(w.CalculateButton);
  EXPECT_EQ(marked(), "0 00000");
}

// On a screen smaller than the window it opens inside the available area and its page scrolls;
// a document opened after a calculation by the enclosing figure leaves no D and L of it.
TEST_F(Gost7505WindowTest, OpensInsideTheScreenAndAnOpenedDocumentLeavesNoFigureBehind) {
  Gost7505Window& w = Window();
  const QRect area = w.screen()->availableGeometry();
  ASSERT_LT(area.width(), 1000) << "the tests' screen is smaller than the window";
  EXPECT_TRUE(area.contains(w.frameGeometry())) << "inside the available area";
  const QScrollArea* page = w.findChild<QScrollArea*>();
  EXPECT_GT(page->horizontalScrollBar()->maximum(), 0) << "the page scrolls";

  TypeWorkedExample();
  Click(w.CalculateButton);
  const QString path = Path("поковка.varelon");
  {
    FileDialogAnswers dialog({path});
    w.SaveAs1->trigger();
  }
  ChooseItem(w.ComplexityBox, Gost7505Window::kByFigure);
  ChooseItem(w.FigureBox, 1);
  for (QLineEdit* size : w.EditEnvelope) TypeOver(size, QStringLiteral("70"));
  {
    SaveQuestionAnswers answers({SaveAnswer::kDiscard});
    FileDialogAnswers dialog({path});
    w.Open1->trigger();
  }
  EXPECT_EQ(w.ComplexityBox->currentText(), QStringLiteral("С1"));
  ChooseItem(w.ComplexityBox, Gost7505Window::kByFigure);
  EXPECT_EQ(w.FigureBox->currentIndex(), 0);
  for (const QLineEdit* size : w.EditEnvelope) EXPECT_EQ(size->text(), QString());
}

// The file menu: the CSV read back field by field, the note printed and saved as PDF, read back
// by pdftotext.
TEST_F(Gost7505WindowTest, TheCsvAndTheNote) {
  TypeWorkedExample();
  Click(Window().CalculateButton);
  const QString csv = Path("поковка.csv");
  const QString pdf = Path("поковка.pdf");
  controls::SetFileDialogHook([&](const controls::FileQuestion& q) {
    return q.extension == QStringLiteral(".csv") ? csv : pdf;
  });
  Window().Csv1->trigger();
  Window().Pdf1->trigger();
  controls::SetFileDialogHook({});

  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  EXPECT_EQ(
      lines.mid(0, 6),
      (QStringList{QStringLiteral("Расчётная масса поковки, кг;0,62"),
                   QStringLiteral("Степень сложности;С1"), QStringLiteral("Исходный индекс;6"),
                   QStringLiteral("Дополнительный припуск на плоскостность, мм;0,2"), QString(),
                   QStringLiteral("Размер;Вид;Припуск 1, мм;Припуск 2, мм;Размер поковки, "
                                  "мм;Принятый размер, мм;Допуск, мм;На чертеже")}));
  EXPECT_EQ(lines[8], QStringLiteral("31;толщина;1,2;1,3;33,5;33,5;0,8;33,5 +0,5 −0,3"));

  const std::vector<std::string> pages = report::testing::PdfPages(pdf.toStdString());
  std::string text;
  for (const std::string& page : pages) text += report::testing::Squeezed(page) + "\n";
  for (const char* expected : {
           "Исходный индекс: 2 + 0 (М1) + 0 (С1) + 4 (Т3) = 6",
           "Базовый индекс (табл. 2): 0,5 < G ≤ 1,0 кг → 2",
           "Размер «31»: толщина, 31 мм",
           "Столбец табл. 3: толщина: 25 < 31 ≤ 40 → столбец 2",
           "Позиция в ряду: (6 − 1) + 2 = 7",
           "Поверхность 2: Ra 0,8: Ra ≤ 1,25 → ряд 3; основной 1,1 + дополнительный 0 + на "
           "плоскостность 0,2 = 1,3 мм",
           "Размер поковки: 31 + 1,2 + 1,3 = 33,5 мм",
           "Принятый размер: 23,2 → 23 мм (до ближайшего кратного 0,5 мм; ровно посередине — к "
           "большему металлу, вверх)",
           "Столбец табл. 8: по наибольшей толщине поковки: 33,5 ≤ 40 → столбец 1",
           "Ø60 наружный 1,0 1,0 62 62 0,9 62 +0,6 −0,3",
           "ГОСТ 7505-89 «Поковки стальные штампованные. Допуски, припуски и кузнечные напуски».",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
  }

  // The print preview gets the same pages.
  int printed = 0;
  const controls::PrintPreviewHook previous =
      controls::SetPrintPreviewHook([&printed](const controls::PaintPages&) { ++printed; });
  Window().Print1->trigger();
  controls::SetPrintPreviewHook(previous);
  EXPECT_EQ(printed, 1);
}

// Saved, then opened in a window set otherwise: the inputs and the result as they were. The file
// is read back by a JSON parser; a file of another kind is refused and changes nothing.
TEST_F(Gost7505WindowTest, SavedAndOpenedAgain) {
  TypeWorkedExample();
  Click(Window().CalculateButton);
  const QString path = Path("поковка");
  controls::SetFileDialogHook([&path](const controls::FileQuestion&) { return path; });
  Window().SaveAs1->trigger();
  const QString saved = Path("поковка.varelon");
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon"));

  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const nlohmann::json json = nlohmann::json::parse(file.readAll().toStdString());
  EXPECT_EQ(json.at("kind"), "gost7505");
  EXPECT_EQ(json.at("mass"), "0,62");
  EXPECT_EQ(json.at("class"), 3);
  EXPECT_EQ(json.at("dimensions").at(2).at("ra"), nlohmann::json::parse(R"(["6,3", "0,8"])"));
  EXPECT_EQ(
      json.at("result").at("rows").at(6),
      nlohmann::json::parse(R"(["31", "1,2", "1,3", "33,5", "33,5", "0,8", "+0,5", "-0,3"])"));

  // Another forging in the window, then the saved one opened.
  TypeOver(Window().EditMass, QStringLiteral("3"));
  ChooseItem(Window().ClassBox, 4);
  Click(Window().RoundCheck);
  Click(Window().RemoveButton);
  Click(Window().CalculateButton);
  controls::SetFileDialogHook([&saved](const controls::FileQuestion&) { return saved; });
  {
    // The open document changed: asked about first, the changes not kept.
    controls::testing::SaveQuestionAnswers answers({controls::SaveAnswer::kDiscard});
    Window().Open1->trigger();
    EXPECT_EQ(
        answers.texts(),
        std::vector<QString>{QStringLiteral("Сохранить изменения в файле «поковка.varelon»?")});
  }
  EXPECT_EQ(Window().EditMass->text(), QStringLiteral("0,62"));
  EXPECT_EQ(Window().ClassBox->currentText(), QStringLiteral("Т3"));
  EXPECT_TRUE(Window().RoundCheck->isChecked());
  EXPECT_EQ(Window().Dimensions->rowCount(), 4);
  EXPECT_EQ(Figures(), "0,62 |  | С1 | 6 | 0,2");
  EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);

  // A document of a route kind is no document of this window.
  const QString route_document = QStringLiteral(VARELON_EXAMPLE_PATH);
  controls::SetFileDialogHook(
      [&route_document](const controls::FileQuestion&) { return route_document; });
  TypeOver(Window().EditMass, QStringLiteral("0,7"));
  controls::testing::ErrorBoxRecorder boxes;
  Window().Open1->trigger();
  controls::SetFileDialogHook({});
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
            "Файл «example.varelon» не открыт: это не документ поковки по ГОСТ 7505-89.");
  EXPECT_EQ(Window().EditMass->text(), QStringLiteral("0,7"));
  EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon"));
}

// ---------------------------------------------------------------------------------------------
// A document of this kind opened by the main window's or a calculator window's «Открыть…».

using controls::SaveAnswer;
using controls::testing::ErrorBoxRecorder;
using controls::testing::FileDialogAnswers;
using controls::testing::SaveQuestionAnswers;

const std::vector<std::string> kWorkedExampleInputs = {
    "Ø60 | наружный | 60 | 6,3 | 6,3 | 0",
    "Ø34 | наружный | 34 | 0,8 | 0,8 | 0",
    "31 | толщина | 31 | 6,3 | 0,8 | 0",
    "21 | толщина | 21 | 6,3 | 6,3 | 0",
};

// The window whose «Открыть…» is used: the main window, or a calculator window opened from it.
struct Opener {
  const char* what;
  QAbstractButton* (*kind_in_main_window)();  // none for the main window
  QWidget* (*window)();
  QAction* (*open)();
};

const Opener kOpeners[] = {
    {"main window", nullptr, []() -> QWidget* { return windows().main; },
     [] { return windows().main->Open1; }},
    {"rolled stock window", []() -> QAbstractButton* { return windows().main->RB1; },
     []() -> QWidget* { return windows().rolled; }, [] { return windows().rolled->Open1; }},
    {"forging window", []() -> QAbstractButton* { return windows().main->RB2; },
     []() -> QWidget* { return windows().forging; }, [] { return windows().forging->Open1; }},
    {"casting window", []() -> QAbstractButton* { return windows().main->RB3; },
     []() -> QWidget* { return windows().casting; }, [] { return windows().casting->Open1; }},
};

// The worked example saved from this window as «поковка.varelon», then the program started
// again: the window of a die forging hidden and empty, the main window shown.
class GostDocumentElsewhereTest : public program_testing::FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    windows().main->Gost1->trigger();
    TypeWorkedExample();
    Click(Window().CalculateButton);
    ASSERT_EQ(Rows(Window().Results), kWorkedExampleRows);
    FileDialogAnswers dialog({saved_});
    Window().SaveAs1->trigger();
    ASSERT_TRUE(QFile::exists(saved_));
    Restart();
  }

  static void Restart() {
    program_testing::DestroyWindows();
    program_testing::CreateWindows();
    windows().main->show();
  }

  // The opener's window on screen, as the user has it before «Открыть…».
  static void ShowOpener(const Opener& opener) {
    if (opener.kind_in_main_window != nullptr) program_testing::Open(opener.kind_in_main_window());
    ASSERT_TRUE(opener.window()->isVisible());
  }

  // «Открыть…» of the opener with the file chosen in the dialog.
  static void OpenWith(const Opener& opener, const QString& path) {
    FileDialogAnswers dialog({path});
    opener.open()->trigger();
    ASSERT_EQ(dialog.questions().size(), 1u);
  }

  // Which of the program's windows are on screen, in the order of app::Windows.
  static std::string WindowsShown() {
    std::string shown;
    for (const QWidget* w :
         {static_cast<QWidget*>(windows().main), static_cast<QWidget*>(windows().rolled),
          static_cast<QWidget*>(windows().forging), static_cast<QWidget*>(windows().casting),
          static_cast<QWidget*>(windows().gost7505)}) {
      shown += w->isVisible() ? '+' : '-';
    }
    return shown;
  }

  const QString saved_ = Path("поковка.varelon");
};

// From each opener the document shows in the window of a die forging as its own «Открыть…»
// shows it, and the opener goes as it goes for a document of another kind; closing the window
// then brings the main window back.
TEST_F(GostDocumentElsewhereTest, OpensInTheGostWindowFromEveryWindow) {
  for (const Opener& opener : kOpeners) {
    SCOPED_TRACE(opener.what);
    Restart();
    ShowOpener(opener);
    ErrorBoxRecorder boxes;
    OpenWith(opener, saved_);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(WindowsShown(), "----+") << "the window of the document's kind alone";
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon"));
    EXPECT_EQ(Window().DocumentPath(), saved_);
    EXPECT_EQ(Window().EditMass->text(), QStringLiteral("0,62"));
    EXPECT_EQ(Window().EditKr->text(), QStringLiteral("1"));
    EXPECT_EQ(Window().SteelBox->currentText(), QStringLiteral("М1"));
    EXPECT_EQ(Window().ComplexityBox->currentText(), QStringLiteral("С1"));
    EXPECT_EQ(Window().ClassBox->currentText(), QStringLiteral("Т3"));
    EXPECT_TRUE(Window().RoundCheck->isChecked());
    EXPECT_EQ(Rows(Window().Dimensions), kWorkedExampleInputs);
    EXPECT_EQ(Figures(), "0,62 |  | С1 | 6 | 0,2");
    EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
    EXPECT_TRUE(Window().Csv1->isEnabled());
    EXPECT_FALSE(Window().HasUnsavedChanges()) << "opened, not changed";

    Window().close();
    EXPECT_EQ(WindowsShown(), "+----") << "never no window on screen";
  }
}

// A help window left open beside it is no window to go on from: closing the window of the die
// forging still brings the main window back, and closing the help window then leaves it shown.
TEST_F(GostDocumentElsewhereTest, AHelpWindowLeftOpenDoesNotHideTheMainWindow) {
  Restart();
  ShowOpener(kOpeners[0]);
  windows().help->show();
  OpenWith(kOpeners[0], saved_);
  ASSERT_TRUE(Window().isVisible());
  Window().close();
  EXPECT_TRUE(windows().main->isVisible()) << "the help window is no way on";
  windows().help->close();
  EXPECT_TRUE(windows().main->isVisible());
}

// The document named on the command line opens in its window too.
TEST_F(GostDocumentElsewhereTest, OpensFromTheCommandLine) {
  program_testing::DestroyWindows();
  program_testing::StartProgram(*qApp, saved_);
  controls::WatchSystemLocale(*qApp, [] { return QStringLiteral(","); });
  QTRY_VERIFY(windows().gost7505 != nullptr && windows().gost7505->isVisible());
  EXPECT_EQ(WindowsShown(), "----+");
  EXPECT_EQ(Rows(Window().Results), kWorkedExampleRows);
}

// A gost7505 document the reader refuses, and a file that is none: the error box names the file
// and says what is wrong in one sentence, and nothing on screen changes.
TEST_F(GostDocumentElsewhereTest, ABadFileChangesNothing) {
  QFile good(saved_);
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  nlohmann::json bad = nlohmann::json::parse(good.readAll().toStdString());
  bad["class"] = 9;
  const QString bad_class = Path("класс.varelon");
  QFile file(bad_class);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(bad.dump()));
  file.close();

  const struct {
    QString path;
    const char* message;
  } files[] = {
      {bad_class,
       "Файл «класс.varelon» не открыт: значение «class» равно 9, а допустимы целые числа от 1 "
       "до 5."},
      {Path("нет.varelon"), "Файл «нет.varelon» не открыт: такого файла нет."},
  };
  for (const Opener& opener : {kOpeners[0], kOpeners[2]}) {
    for (const auto& f : files) {
      SCOPED_TRACE(std::string(opener.what) + ", " + f.message);
      Restart();
      ShowOpener(opener);
      const std::string shown = WindowsShown();
      const QString caption = opener.window()->windowTitle();
      ErrorBoxRecorder boxes;
      OpenWith(opener, f.path);
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.boxes()[0].text.toStdString(), f.message);
      EXPECT_EQ(WindowsShown(), shown);
      EXPECT_EQ(opener.window()->windowTitle(), caption);
      EXPECT_EQ(Window().EditMass->text(), QString());
      EXPECT_EQ(Window().Dimensions->rowCount(), 1);
      EXPECT_EQ(Window().windowTitle(), QStringLiteral("Поковка по ГОСТ 7505-89"));
    }
  }
}

// The document open in the window and changed, then it or another opened from another window
// or the window's own menu: the question names its file; a cancel keeps the change, «Не
// сохранять» drops it, «Сохранить» saves it before the other document is shown. Unchanged,
// nothing is asked.
TEST_F(GostDocumentElsewhereTest, UnsavedChangesAreAskedAboutWhenOpenedAgain) {
  const QString copy = Path("копия.varelon");
  ASSERT_TRUE(QFile::copy(saved_, copy));
  OpenWith(kOpeners[0], saved_);
  ASSERT_TRUE(Window().isVisible());
  {
    SaveQuestionAnswers answers;
    EXPECT_TRUE(program_testing::OpenDocumentFile(saved_, windows().main));
    EXPECT_TRUE(answers.texts().empty()) << "nothing changed, nothing asked";
  }
  const QString question = QStringLiteral("Сохранить изменения в файле «поковка.varelon»?");
  const struct {
    const char* what;
    SaveAnswer answer;
    QAction* (*open)();     // none: the main window's handler
    const QString* opened;  // the document then open
    const char* mass_after;
    const char* mass_in_file;
  } cases[] = {
      {"cancel, main window", SaveAnswer::kCancel, nullptr, &saved_, "0,7", "0,62"},
      {"cancel, own menu", SaveAnswer::kCancel, [] { return Window().Open1; }, &saved_, "0,7",
       "0,62"},
      {"discard", SaveAnswer::kDiscard, nullptr, &saved_, "0,62", "0,62"},
      {"save, another document", SaveAnswer::kSave, nullptr, &copy, "0,62", "0,7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TypeOver(Window().EditMass, QStringLiteral("0,7"));
    EXPECT_TRUE(Window().HasUnsavedChanges());
    SaveQuestionAnswers answers({c.answer});
    const bool kept = c.answer == SaveAnswer::kCancel;
    if (c.open != nullptr) {
      FileDialogAnswers dialog({*c.opened});
      c.open()->trigger();
    } else {
      EXPECT_EQ(program_testing::OpenDocumentFile(*c.opened, windows().main), !kept);
    }
    EXPECT_EQ(answers.texts(), std::vector<QString>{question});
    EXPECT_EQ(Window().EditMass->text(), QString::fromUtf8(c.mass_after));
    EXPECT_EQ(Window().HasUnsavedChanges(), kept);
    EXPECT_EQ(Window().DocumentPath(), *c.opened);
    QFile file(saved_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(nlohmann::json::parse(file.readAll().toStdString()).at("mass"), c.mass_in_file);
    EXPECT_TRUE(Window().isVisible());
  }
}

// The calculator window left has a changed document of its own: it is asked about first, and a
// cancel leaves everything as it was.
TEST_F(GostDocumentElsewhereTest, TheCalculatorWindowLeftIsAskedAboutItsDocument) {
  program_testing::Open(windows().main->RB2);
  Click(windows().forging->RB1);
  {
    FileDialogAnswers dialog({Path("свободная.varelon")});
    windows().forging->SaveAs1->trigger();
  }
  TypeOver(windows().forging->Edit1, QStringLiteral("77"));
  ASSERT_TRUE(windows().forging->HasUnsavedChanges());

  SaveQuestionAnswers answers({SaveAnswer::kCancel});
  OpenWith(kOpeners[2], saved_);
  EXPECT_EQ(
      answers.texts(),
      std::vector<QString>{QStringLiteral("Сохранить изменения в файле «свободная.varelon»?")});
  EXPECT_EQ(WindowsShown(), "--+--");
  EXPECT_EQ(windows().forging->Edit1->text(), QStringLiteral("77"));
  EXPECT_EQ(Window().EditMass->text(), QString());
}

// The window's document changed, then the window closed: asked as a calculator window is, where
// it closed without a word. «*» marks the change meanwhile; a cancel keeps the window open,
// «Не сохранять» shows the file again, «Сохранить» writes the change.
TEST_F(GostDocumentElsewhereTest, ClosingAChangedDocumentAsksFirst) {
  const auto caption = [] {
    QApplication::processEvents();  // the caption follows once the change is done
    return Window().windowTitle();
  };
  const struct {
    SaveAnswer answer;
    bool stays;
    const char* mass_after;
    const char* mass_in_file;
  } cases[] = {
      {SaveAnswer::kCancel, true, "0,7", "0,62"},
      {SaveAnswer::kDiscard, false, "0,62", "0,62"},
      {SaveAnswer::kSave, false, "0,7", "0,7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Restart();
    OpenWith(kOpeners[0], saved_);
    EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon"));
    TypeOver(Window().EditMass, QStringLiteral("0,7"));
    EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon*"));

    SaveQuestionAnswers answers({c.answer});
    Window().close();
    EXPECT_EQ(
        answers.texts(),
        std::vector<QString>{QStringLiteral("Сохранить изменения в файле «поковка.varelon»?")});
    EXPECT_EQ(Window().isVisible(), c.stays);
    EXPECT_EQ(windows().main->isVisible(), !c.stays);
    EXPECT_EQ(Window().EditMass->text(), QString::fromUtf8(c.mass_after));
    EXPECT_EQ(caption(), QStringLiteral("Поковка по ГОСТ 7505-89 — поковка.varelon") +
                             (c.stays ? QStringLiteral("*") : QString()));
    QFile file(saved_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(nlohmann::json::parse(file.readAll().toStdString()).at("mass"), c.mass_in_file);
  }
}

// Its file dialogs start in the last folder a document was saved to or opened from, whichever
// window did it, as the calculator windows' do (they started in the home folder), and a folder
// it saves to is where the others start next.
TEST_F(GostDocumentElsewhereTest, ItsFileDialogsStartInTheLastFolderUsed) {
  const QString first = Path("первая");
  const QString second = Path("вторая");
  ASSERT_TRUE(QDir().mkpath(first));
  ASSERT_TRUE(QDir().mkpath(second));
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  FileDialogAnswers dialog({first + QStringLiteral("/вал.varelon")});
  windows().rolled->SaveAs1->trigger();

  windows().forging->Gost1->trigger();
  Window().Open1->trigger();  // cancelled
  dialog.Add(second + QStringLiteral("/поковка-2.varelon"));
  Window().SaveAs1->trigger();
  windows().rolled->Open1->trigger();  // cancelled
  ASSERT_EQ(dialog.questions().size(), 4u);
  EXPECT_EQ(dialog.questions()[1].start, first);
  EXPECT_EQ(dialog.questions()[2].start, first);
  EXPECT_EQ(dialog.questions()[3].start, second);
}

}  // namespace
