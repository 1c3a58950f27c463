// Two things a user meets in the calculator windows: the buttons after "Главное меню" has hidden a
// long table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/tests/program_testing.h"
#include "casting/window/casting_window.h"

namespace {

using controls::testing::Click;
using program_testing::Calculate;
using program_testing::ClickItem;
using program_testing::ClickTick;

// The program's one window of a class.
template <class W>
W* Window() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<W*>(widget)) return window;
  }
  ADD_FAILURE() << "no such window";
  return nullptr;
}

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
  MainWindow* main = Window<MainWindow>();
  CastingWindow* w = Window<CastingWindow>();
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

}  // namespace
