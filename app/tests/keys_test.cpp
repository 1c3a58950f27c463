// The program from the keyboard: Tab through every window in the order it is read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/tab_order_testing.h"

namespace {

using program_testing::Calculate;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::ClickTicks;
using program_testing::windows;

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

}  // namespace
