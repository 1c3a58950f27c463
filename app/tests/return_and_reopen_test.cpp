// Two things a user meets in the calculator windows: the buttons after "Главное меню" has hidden a
// long table, and a combo box's choice saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/tests/program_testing.h"
#include "controls/tests/support/dialog_testing.h"
#include "windows/casting/casting_window.h"
#include "windows/forging/forging_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using controls::testing::Click;
using program_testing::Calculate;
using program_testing::ClickItem;
using program_testing::ClickTick;
using program_testing::windows;

// Where the controls below the grid are, and the size of the content that holds them.
std::string Places(const frame::CalculatorFrame* w) {
  std::string places;
  for (const QWidget* control : std::vector<const QWidget*>{w->Button1, w->Button2, w->Label9,
                                                            w->Edit4, w->Edit5, w->Client()}) {
    const QRect r = control->geometry();
    places += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
              std::to_string(r.width()) + "x" + std::to_string(r.height()) + "; ";
  }
  return places;
}

class ReturnTest : public program_testing::ProgramTest {};

// A 17-step casting route puts the buttons under a grid of 19 rows. Once "Главное меню" has hidden
// that grid, the window opened again has them where they were before any calculation, under the
// inputs, and the content no taller than then.
TEST_F(ReturnTest, TheButtonsComeBackUnderTheInputsWhenTheLongTableIsHidden) {
  MainWindow* main = windows().main;
  CastingWindow* w = windows().casting;
  program_testing::Open(main->RB3);
  Click(w->RB1);
  ClickItem(w->RG2, 2);
  ASSERT_TRUE(w->CListB3->isVisible());
  const std::string at_start = Places(w);
  const int start_top = w->Button1->y();
  for (int item = 0; item < w->CListB3->count(); ++item) ClickTick(w->CListB3, item);
  ASSERT_EQ(w->CListB3->count(), 17);
  Calculate(w->Button2);
  ASSERT_EQ(w->sg1->ShownRows(), 19);
  ASSERT_GT(w->Button1->y(), start_top + 150);

  Click(w->Button1);
  program_testing::Open(main->RB3);
  Click(w->RB1);
  ClickItem(w->RG2, 2);
  EXPECT_EQ(Places(w), at_start);
}

// What a combo box shows is what is saved and what opens again: typing over it picks an item (by
// its first letters) or nothing, never a text of its own that the document cannot hold.
class ReopenTest : public program_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
  }
  QTemporaryDir dir_;
};

TEST_F(ReopenTest, AComboBoxReopensShowingWhatItShowedWhenSaved) {
  struct Case {
    const char* what;
    QAbstractButton* (*kind_in_main_window)(MainWindow*);
    frame::CalculatorFrame* (*window)();
    QAbstractButton* (*kind)();
    QComboBox* (*box)();
    const char* typed;
  };
  const Case cases[] = {
      {"rolled, sectional diameter", [](MainWindow* m) -> QAbstractButton* { return m->RB1; },
       []() -> frame::CalculatorFrame* { return windows().rolled; },
       []() -> QAbstractButton* { return windows().rolled->RB1; },
       []() -> QComboBox* { return windows().rolled->CB1; }, "45"},
      {"forging, mass class", [](MainWindow* m) -> QAbstractButton* { return m->RB2; },
       []() -> frame::CalculatorFrame* { return windows().forging; },
       []() -> QAbstractButton* { return windows().forging->RB2; },
       []() -> QComboBox* { return windows().forging->CB2; }, "Св. 4"},
      {"casting, casting range", [](MainWindow* m) -> QAbstractButton* { return m->RB3; },
       []() -> frame::CalculatorFrame* { return windows().casting; },
       []() -> QAbstractButton* { return windows().casting->RB1; },
       []() -> QComboBox* { return windows().casting->CB1; }, "700"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program_testing::Open(c.kind_in_main_window(windows().main));
    Click(c.kind());
    QComboBox* box = c.box();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    controls::testing::TypeText(box, QString::fromUtf8(c.typed));
    const QString shown = box->currentText();
    const QString path = dir_.filePath(QString::fromUtf8(c.what) + ".varelon");
    {
      controls::testing::FileDialogAnswers dialog({path});
      c.window()->SaveAs1->trigger();
      ASSERT_EQ(dialog.questions().size(), 1u);
    }

    // The program started again, the document opened from the main window.
    program_testing::DestroyWindows();
    program_testing::CreateWindows();
    windows().main->show();
    {
      controls::testing::FileDialogAnswers dialog({path});
      windows().main->Open1->trigger();
      ASSERT_EQ(dialog.questions().size(), 1u);
    }
    ASSERT_TRUE(c.window()->isVisible());
    EXPECT_EQ(c.box()->currentText().toStdString(), shown.toStdString());
    EXPECT_GE(c.box()->currentIndex(), 0);
    Click(c.window()->Button1);
  }
}

}  // namespace
