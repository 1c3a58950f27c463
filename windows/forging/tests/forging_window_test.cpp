// The forging window driven as a user drives it: opened from the main window, with clicks, ticks
// and typing, the comma as the system's decimal separator.
#include "windows/forging/forging_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/program_testing.h"

namespace {

using program_testing::Calculate;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::ClickTicks;
using program_testing::GridCells;
using program_testing::TypeOver;
using program_testing::windows;

program_testing::NamedControls Controls() {
  const ForgingWindow& w = *windows().forging;
  return {{"Label1", w.Label1},
          {"RB1", w.RB1},
          {"RB2", w.RB2},
          {"RG1", w.RG1},
          {"Label10", w.Label10},
          {"CB2", w.CB2},
          {"Label2", w.Label2},
          {"CB1", w.CB1},
          {"Label5", w.Label5},
          {"CListB1", w.CListB1},
          {"clistb2", w.clistb2},
          {"Label6", w.Label6},
          {"Edit1", w.Edit1},
          {"Label7", w.Label7},
          {"Edit2", w.Edit2},
          {"Label8", w.Label8},
          {"Edit3", w.Edit3},
          {"RG3", w.RG3},
          {"RG4", w.RG4},
          {"CheckRefined", w.CheckRefined},
          {"LabelRefined", w.LabelRefined},
          {"RefinedSteps", w.RefinedSteps},
          {"Findings", program_testing::FindingsOf(&w)},
          {"RGSurface", w.RGSurface},
          {"sg1", w.sg1},
          {"Label3", w.Label3},
          {"Label4", w.Label4},
          {"LabelStale", w.LabelStale},
          {"Label9", w.Label9},
          {"Edit4", w.Edit4},
          {"Edit5", w.Edit5},
          {"Button1", w.Button1},
          {"Button2", w.Button2}};
}

// Everything a handler may change, in one line for a readable failure: the controls shown, the
// kind checked, the items of RG1, RG3, RG4 and of CB1, CB2, the ticks of both lists and the
// totals.
std::string State() {
  const ForgingWindow& w = *windows().forging;
  const char* kind = w.RB1->isChecked() ? "RB1" : w.RB2->isChecked() ? "RB2" : "none";
  return "shown: " + program_testing::ShownNames(Controls()) + "; kind: " + kind +
         "; RG1 RG3 RG4: " + std::to_string(w.RG1->ItemIndex()) + " " +
         std::to_string(w.RG3->ItemIndex()) + " " + std::to_string(w.RG4->ItemIndex()) +
         "; CB1 CB2: " + std::to_string(w.CB1->ItemIndex()) + " " +
         std::to_string(w.CB2->ItemIndex()) + "; ticks: " + program_testing::Ticked(w.CListB1) +
         " / " + program_testing::Ticked(w.clistb2) + "; totals: " + w.Edit4->text().toStdString() +
         " " + w.Edit5->text().toStdString();
}

constexpr char kStart[] = "Label1 RB1 RB2 Button1";
constexpr char kFreeInput[] =
    "Label1 RB1 RB2 RG1 Label2 CB1 Label5 CListB1 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
    "CheckRefined Button1 Button2";
constexpr char kFreeResult[] =
    "Label1 RB1 RB2 RG1 Label2 CB1 Label5 CListB1 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
    "CheckRefined sg1 Label3 Label4 Label9 Edit4 Edit5 Button1 Button2";
constexpr char kDieResult[] =
    "Label1 RB1 RB2 Label10 CB2 Label5 clistb2 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
    "CheckRefined sg1 Label3 Label4 Label9 Edit4 Edit5 Button1 Button2";

class ForgingWindowTest : public program_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    program_testing::Open(windows().main->RB2);
  }
  static std::string Row(int row, int first_column = 0, int last_column = 10) {
    return GridCells(windows().forging->sg1, row, first_column, last_column);
  }
};

TEST_F(ForgingWindowTest, OpensWithOnlyTheChoiceOfForgingKind) {
  EXPECT_TRUE(windows().forging->isVisible());
  EXPECT_EQ(State(), std::string("shown: ") + kStart +
                         "; kind: none; RG1 RG3 RG4: 0 0 0; CB1 CB2: 0 0; ticks:  / ; totals:  ");
  EXPECT_EQ(windows().forging->CB1->currentText(), QStringLiteral("До     180"));
  EXPECT_EQ(windows().forging->CB2->currentText(), QStringLiteral("До   0,25"));
  EXPECT_EQ(windows().forging->CListB1->count(), 15);
  EXPECT_EQ(windows().forging->clistb2->count(), 10);
  EXPECT_EQ(windows().forging->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
            Controls().size())
      << "every control of the window is named above";
}

// Tab visits the checked kind alone, as for radio buttons on one window, then the window as it
// is read: the kind's choices, its steps, the part's data, the groups, the grid, the buttons and
// the totals.
TEST_F(ForgingWindowTest, EveryControlFitsItsPlaceAndTabFollowsTheWindowInEachKind) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().forging));
  program_testing::ExpectFitAndTabCycles(windows().forging, Controls(),
                                         {
                                             {windows().forging->RB1,
                                              "RB1 RG1 CB1 CListB1 Edit1 Edit2 Edit3 CheckRefined "
                                              "RG3 RG4 sg1 Button1 Button2 Edit4 Edit5"},
                                             {windows().forging->RB2,
                                              "RB2 CB2 clistb2 Edit1 Edit2 Edit3 CheckRefined RG3 "
                                              "RG4 sg1 Button1 Button2 Edit4 Edit5"},
                                         });
}

TEST_F(ForgingWindowTest, FreeForgingHeldAsACantilever) {
  Click(windows().forging->RB1);
  ClickItem(windows().forging->RG4, 1);  // "Консольное зарепление": k = 3.0 at 100 mm, L = 150
  ClickTicks(windows().forging->CListB1, {0});
  Calculate(windows().forging->Button2);
  EXPECT_EQ(Row(1),
            "Поковка | 400 | 400 | 48,65 | --- | 101,6973 | 3500 | 105,2 | 101,7 | --- | ---");
  EXPECT_EQ(Row(2),
            "Обдирка               IT 17 | 1250 | 350 | 0 | 1697,3 | 100 | 100 | 100,1 | 100 | "
            "5100 | 1700");
  EXPECT_EQ(windows().forging->Edit4->text(), QStringLiteral("5100"));
  EXPECT_EQ(windows().forging->Edit5->text(), QStringLiteral("1700"));
  // One rough step does not reach the part's tolerance: the findings say so under the totals.
  EXPECT_EQ(program_testing::ShownNames(Controls()), program_testing::WithFindings(kFreeResult));
}

// Each kind's own choices and step list reach the stock row and the step rows.
TEST_F(ForgingWindowTest, EachKindReadsItsOwnChoicesAndList) {
  const ForgingWindow& w = *windows().forging;
  Click(w.RB1);
  ClickItem(w.RG1, 2);  // "На подкладных штампах"
  ChooseItem(w.CB1, 2);
  ClickTicks(w.CListB1, {9});
  Calculate(w.Button2);
  EXPECT_EQ(Row(1, 0, 3), "Поковка | 625 | 625 | 450");
  EXPECT_EQ(Row(2, 0, 3), "Точ/фрез тонк.    IT 7 | 5 | 5 | 0");

  Click(w.RB2);
  ChooseItem(w.CB2, 1);
  ClickTicks(w.clistb2, {0});
  Calculate(w.Button2);
  EXPECT_EQ(Row(1, 0, 3), "Поковка | 160 | 200 | 270");
  EXPECT_EQ(Row(2, 0, 3), "Точ/фрез черн.    IT 14 | 100 | 100 | 0");
}

TEST_F(ForgingWindowTest, TheHandlersMakeTheirChanges) {
  const ForgingWindow& w = *windows().forging;
  Click(w.RB1);
  EXPECT_EQ(State(), std::string("shown: ") + kFreeInput +
                         "; kind: RB1; RG1 RG3 RG4: 0 0 0; CB1 CB2: 0 0; ticks:  / ; totals:  ");

  ClickItem(w.RG4, 1);
  ClickTicks(w.CListB1, {0});
  Calculate(w.Button2);
  // Choices made after the calculation, for the next handler to reset.
  ClickItem(w.RG1, 2);
  ChooseItem(w.CB1, 3);
  ClickItem(w.RG3, 1);
  ClickTicks(w.CListB1, {6});
  EXPECT_EQ(State(),
            std::string("shown: ") +
                program_testing::WithStaleMark(program_testing::WithFindings(kFreeResult)) +
                "; kind: RB1; RG1 RG3 RG4: 2 1 1; CB1 CB2: 3 0; ticks: 0 6 / ; "
                "totals: 5100 1700");
  const route::RouteTable table = w.sg1->Table();

  // Another kind after a calculation: its own controls and list, every choice at its first item,
  // no ticks, the old table still on view, the totals emptied.
  Click(w.RB2);
  EXPECT_EQ(State(), std::string("shown: ") +
                         program_testing::WithStaleMark(program_testing::WithFindings(kDieResult)) +
                         "; kind: RB2; RG1 RG3 RG4: 0 0 0; CB1 CB2: 0 0; ticks:  / ; totals:  ");
  EXPECT_EQ(w.sg1->Table(), table);

  ChooseItem(w.CB2, 4);
  ClickItem(w.RG4, 2);
  ClickTicks(w.clistb2, {1, 9});
  Click(w.RB1);
  EXPECT_EQ(State(),
            std::string("shown: ") +
                program_testing::WithStaleMark(program_testing::WithFindings(kFreeResult)) +
                "; kind: RB1; RG1 RG3 RG4: 0 0 0; CB1 CB2: 0 0; ticks:  / ; totals:  ");

  // "Главное меню": back to the start, every tick removed; the edits, the totals, the cells and
  // the class boxes stay.
  TypeOver(w.Edit1, QStringLiteral("200"));
  ClickTicks(w.CListB1, {2});
  Calculate(w.Button2);
  ChooseItem(w.CB1, 4);
  const route::RouteTable second_table = w.sg1->Table();
  const std::string totals = (w.Edit4->text() + " " + w.Edit5->text()).toStdString();
  Click(w.Button1);
  EXPECT_FALSE(windows().main->isHidden());
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(State(),
            std::string("shown: ") + kStart +
                "; kind: none; RG1 RG3 RG4: 0 0 0; CB1 CB2: 4 0; ticks:  / ; totals: " + totals);
  EXPECT_EQ(w.sg1->Table(), second_table);

  // And back through the main window: no kind chosen, the edits as typed; the next choice resets
  // the class boxes and the first calculation shows the table again.
  program_testing::Open(windows().main->RB2);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(program_testing::ShownNames(Controls()), kStart);
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("200"));
  Click(w.RB2);
  EXPECT_EQ(w.CB1->ItemIndex(), 0);
  Calculate(w.Button2);
  EXPECT_EQ(program_testing::ShownNames(Controls()), kDieResult);
  EXPECT_EQ(Row(1, 0, 3), "Поковка | 80 | 150 | 360");  // k = 1.8 at 100 mm, L = 200
}

TEST_F(ForgingWindowTest, ClickingTheCheckedKindAgainChangesNothing) {
  const ForgingWindow& w = *windows().forging;
  const struct {
    QAbstractButton* kind;
    QComboBox* size_or_mass;
    controls::CheckListBox* steps;
  } cases[] = {{w.RB1, w.CB1, w.CListB1}, {w.RB2, w.CB2, w.clistb2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind->text().toStdString());
    Click(c.kind);
    if (c.kind == w.RB1) ClickItem(w.RG1, 1);
    ChooseItem(c.size_or_mass, 2);
    ClickItem(w.RG3, 1);
    ClickItem(w.RG4, 2);
    ClickTicks(c.steps, {3});
    Calculate(w.Button2);
    program_testing::ExpectClickChangesNothing(&w, c.kind, State);
  }
}

// A bad input: the error box with the exact message, and the table, the totals and every control
// on screen as they were, the bad text included.
TEST_F(ForgingWindowTest, ABadInputShowsItsErrorAndChangesNothing) {
  const ForgingWindow& w = *windows().forging;
  const program_testing::BadInput cases[] = {
      {"length", w.RB1, w.Edit1, "abc", "'abc' is not a valid floating point value."},
      {"minimum size", w.RB2, w.Edit2, "1 00", "'1 00' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Click(c.kind);
    TypeOver(w.Edit1, QStringLiteral("150"));
    TypeOver(w.Edit2, QStringLiteral("100"));
    Calculate(w.Button2);
    // A route the failed calculation would have written.
    ClickTicks(c.kind == w.RB1 ? w.CListB1 : w.clistb2, {0, 1});
    program_testing::ExpectRefused(&w, State, c);
  }
}

}  // namespace
