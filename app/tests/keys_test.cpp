// The program from the keyboard: Tab through every window in the order it is read, Enter for «OK»
// and for the calculation, F9 and Ctrl+Enter, and Escape for the windows one only reads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/tab_order_testing.h"
#include "files/whole_file.h"
#include "part/part_document.h"
#include "part/tests/part_testing.h"

namespace {

using controls::testing::ErrorBoxRecorder;
using program_testing::Calculate;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::ClickTicks;
using program_testing::TypeOver;
using program_testing::windows;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A window as a test leaves it, with what it is.
struct WindowState {
  const char* what;
  std::function<controls::Form*()> make;
};

class KeysTest : public program_testing::ProgramTest {
 protected:
  // The program ended and started again, its main window shown.
  static void StartAgain() {
    program_testing::DestroyWindows();
    program_testing::CreateWindows();
    windows().main->show();
  }
};

// Tab stops at every control a window shows in the order the window is read, top to bottom and
// left to right, found from the controls' places on screen, and Shift+Tab goes the other way:
// in every window, with each of the choices that show other controls.
TEST_F(KeysTest, TabFollowsTheOrderEveryWindowIsReadIn) {
  // The rolled-stock window with no kind, sectional (1) or cross-helical (2) rolling.
  const auto rolled = [](int kind, bool refined) {
    return [kind, refined]() -> controls::Form* {
      program_testing::Open(windows().main->RB1);
      RolledWindow& w = *windows().rolled;
      if (kind != 0) Click(kind == 1 ? w.RB1 : w.RB2);
      if (refined) {
        ClickTicks(w.CListB1, {0, 1});
        Click(w.CheckRefined);
      }
      if (kind != 0) Calculate(w.Button2);
      return &w;
    };
  };
  const WindowState states[] = {
      {"the main window", [] { return windows().main; }},
      {"the main window, the casting chosen",
       [] {
         Click(windows().main->RB3);
         return windows().main;
       }},
      {"the rolled stock before a choice", rolled(0, false)},
      {"sectional rolled stock calculated", rolled(1, false)},
      {"cross-helical rolled stock by the refined method", rolled(2, true)},
      {"free forging calculated",
       [] {
         program_testing::Open(windows().main->RB2);
         Click(windows().forging->RB1);
         Calculate(windows().forging->Button2);
         return windows().forging;
       }},
      {"die forging, a hole by the refined method",
       [] {
         program_testing::Open(windows().main->RB2);
         ForgingWindow& w = *windows().forging;
         Click(w.RB2);
         ClickTicks(w.clistb2, {0, 2});
         Click(w.CheckRefined);
         ClickItem(w.RGSurface, 1);
         Calculate(w.Button2);
         return &w;
       }},
      {"a steel casting in sand moulds",
       [] {
         program_testing::Open(windows().main->RB3);
         Click(windows().casting->RB2);
         Calculate(windows().casting->Button2);
         return windows().casting;
       }},
      {"a chill casting, its choices set by the program as a document sets them",
       [] {
         program_testing::Open(windows().main->RB3);
         CastingWindow& w = *windows().casting;
         Click(w.RB3);
         w.RG1->SetItemIndex(1);
         w.RG3->SetItemIndex(1);
         w.RG4->SetItemIndex(2);
         return &w;
       }},
      {"the die forging by GOST 7505-89",
       [] {
         windows().gost7505->ShowAndRaise();
         return windows().gost7505;
       }},
      {"the die forging by GOST 7505-89, a box enclosing it",
       [] {
         Gost7505Window& w = *windows().gost7505;
         w.ShowAndRaise();
         ChooseItem(w.ComplexityBox, Gost7505Window::kByFigure);
         ChooseItem(w.FigureBox, 1);
         return &w;
       }},
      {"the part of a bar",
       [] {
         windows().main->Part1->trigger();
         return windows().part;
       }},
      {"the part of a die forging, its forging taken from the window",
       [] {
         windows().main->Part1->trigger();
         PartWindow& w = *windows().part;
         ChooseItem(w.BlankBox, 1);
         return &w;
       }},
      {"the part of three surfaces calculated, opened from its file",
       [] {
         static const QTemporaryDir folder;
         const QString file = folder.filePath(QStringLiteral("деталь.varelon"));
         part::Part whole = part::testing::ForgingPart();
         whole.surfaces.push_back({"Ø50h7", part::testing::Calculated(part::testing::Shaft()), ""});
         EXPECT_EQ(files::WriteWhole(file.toStdString(), part::WritePart(whole)), std::nullopt);
         program_testing::OpenDocumentFile(file, windows().main);
         return windows().part;
       }},
      {"help",
       [] {
         windows().help->ShowAndRaise();
         return windows().help;
       }},
      {"about",
       [] {
         windows().about->ShowAndRaise();
         return windows().about;
       }},
      {"the accuracy-class chooser",
       [] {
         windows().chooser->ShowAndRaise();
         return windows().chooser;
       }},
      {"the notice",
       [] {
         windows().notice->ShowAndRaise();
         return windows().notice;
       }},
  };
  for (const WindowState& state : states) {
    SCOPED_TRACE(state.what);
    StartAgain();
    controls::Form* form = state.make();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    controls::testing::ExpectTabInReadingOrder(form->Client());
  }
}

// Enter presses «OK» whether a blank's radio button or «OK» has the focus, the main keyboard's
// and the keypad's alike; the radio buttons keep their own keys: the arrows choose, Space checks.
TEST_F(KeysTest, EnterPressesOkInTheMainWindowAndTheRadioButtonsKeepTheirKeys) {
  const struct {
    const char* what;
    std::function<void()> keys;
    std::function<QWidget*()> opened;
  } cases[] = {
      {"Enter on the first blank",
       [] {
         windows().main->RB1->setFocus();
         QTest::keyClick(windows().main->RB1, Qt::Key_Return);
       },
       [] { return windows().rolled; }},
      {"the arrow to the next blank, then the keypad's Enter",
       [] {
         windows().main->RB1->setFocus();
         QTest::keyClick(windows().main->RB1, Qt::Key_Down);
         EXPECT_TRUE(windows().main->isVisible()) << "the arrow only chooses";
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
       },
       [] { return windows().forging; }},
      {"Space on the casting, then Enter on «OK»",
       [] {
         windows().main->RB3->setFocus();
         QTest::keyClick(windows().main->RB3, Qt::Key_Space);
         EXPECT_TRUE(windows().main->RB3->isChecked());
         EXPECT_TRUE(windows().main->isVisible()) << "Space only checks";
         windows().main->Button1->setFocus();
         QTest::keyClick(windows().main->Button1, Qt::Key_Return);
       },
       [] { return windows().casting; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgain();
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows().main));
    c.keys();
    EXPECT_FALSE(windows().main->isVisible());
    EXPECT_TRUE(c.opened()->isVisible());
  }
}

// In every calculator window F9 calculates, wherever the focus is, and so do Enter in an edit
// (the keypad's too) and Ctrl+Enter anywhere; Enter in the step list is the list's own. Before a
// blank kind is chosen there is nothing to calculate and F9 does nothing.
TEST_F(KeysTest, EnterInAnEditF9AndCtrlEnterCalculateInEveryCalculatorWindow) {
  const struct {
    const char* what;
    std::function<frame::CalculatorFrame*()> open;  // the kind chosen, the steps ticked
    std::function<QWidget*()> steps;
    const char* max_total;
    const char* min_total;
  } windows_tested[] = {
      {"rolled stock",
       [] {
         program_testing::Open(windows().main->RB1);
         Click(windows().rolled->RB1);
         ClickTicks(windows().rolled->CListB1, {0, 1, 12});
         return windows().rolled;
       },
       [] { return windows().rolled->CListB1; }, "2990", "1790"},
      {"forging",
       [] {
         program_testing::Open(windows().main->RB2);
         Click(windows().forging->RB1);
         ClickTicks(windows().forging->CListB1, {0});
         return windows().forging;
       },
       [] { return windows().forging->CListB1; }, "5900", "2500"},
      {"casting",
       [] {
         program_testing::Open(windows().main->RB3);
         Click(windows().casting->RB2);
         ClickTicks(windows().casting->CListB1, {0});
         return windows().casting;
       },
       [] { return windows().casting->CListB1; }, "2870", "2100"},
  };
  for (const auto& t : windows_tested) {
    SCOPED_TRACE(t.what);
    StartAgain();
    frame::CalculatorFrame& w = *t.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.Edit4->text().isEmpty());
    QWidget* steps = t.steps();
    steps->setFocus();
    QTest::keyClick(steps, Qt::Key_F9);
    EXPECT_EQ(w.Edit4->text(), U(t.max_total));
    EXPECT_EQ(w.Edit5->text(), U(t.min_total));
    EXPECT_TRUE(controls::testing::Shown(w.sg1));

    // Each key that calculates meets a length that is no number and says so.
    TypeOver(w.Edit1, U("x"));
    const struct {
      QWidget* focus;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      bool calculates;
    } keys[] = {
        {w.Edit1, Qt::Key_Return, Qt::NoModifier, true},
        {w.Edit2, Qt::Key_Enter, Qt::KeypadModifier, true},
        {w.Edit3, Qt::Key_Return, Qt::NoModifier, true},
        {w.Edit4, Qt::Key_Return, Qt::NoModifier, true},
        {w.Edit5, Qt::Key_Return, Qt::NoModifier, true},
        {w.RG4->Item(0), Qt::Key_F9, Qt::NoModifier, true},
        {w.sg1, Qt::Key_Return, Qt::ControlModifier, true},
        {steps, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, true},
        {steps, Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const auto& k : keys) {
      SCOPED_TRACE(k.focus->accessibleName().toStdString() + " " + std::to_string(k.key));
      ErrorBoxRecorder boxes;
      k.focus->setFocus();
      QTest::keyClick(k.focus, k.key, k.modifiers);
      ASSERT_EQ(boxes.boxes().size(), k.calculates ? 1u : 0u);
      if (k.calculates) {
        EXPECT_EQ(boxes.boxes()[0].text, U("'x' is not a valid floating point value."));
      }
      EXPECT_EQ(w.Edit4->text(), U(t.max_total)) << "the result on view stays";
    }
  }
  StartAgain();
  program_testing::Open(windows().main->RB1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().rolled));
  QTest::keyClick(windows().rolled->RB1, Qt::Key_F9);
  EXPECT_FALSE(controls::testing::Shown(windows().rolled->sg1));
}

// F9 while a setup error is still being typed into its cell calculates with what is typed.
TEST_F(KeysTest, F9CountsTheCellBeingTypedIntoOfTheRefinedMethod) {
  program_testing::Open(windows().main->RB2);
  ForgingWindow& w = *windows().forging;
  Click(w.RB1);
  ClickTicks(w.CListB1, {0});
  Click(w.CheckRefined);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.RefinedSteps->setFocus();
  w.RefinedSteps->setCurrentCell(0, frame::CalculatorFrame::kSetupErrorColumn);
  QTest::keyClick(w.RefinedSteps, '-');  // opens the cell's editor
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : w.RefinedSteps->findChildren<QLineEdit*>()) {
    if (e->isVisible()) editor = e;
  }
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "16");
  ErrorBoxRecorder boxes;
  QTest::keyClick(editor, Qt::Key_F9);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, U("Переход «") + w.CListB1->item(0)->text() +
                                       U("», столбец «ε, мкм»: отрицательное значение «-16» "
                                         "недопустимо."));
  EXPECT_EQ(w.RefinedSteps->item(0, frame::CalculatorFrame::kSetupErrorColumn)->text(), U("-16"));
}

// Escape closes the help, the about window, the accuracy-class chooser (no class chosen) and the
// notice, wherever their focus is.
TEST_F(KeysTest, EscapeClosesTheWindowsOneOnlyReads) {
  const std::vector<controls::Form*> forms = {windows().help, windows().about, windows().chooser,
                                              windows().notice};
  for (controls::Form* form : forms) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    form->ShowAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form;
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
  }
  EXPECT_EQ(windows().casting->RG2->ItemIndex(), 0);
  EXPECT_TRUE(windows().main->isVisible());
}

}  // namespace
