// The rolled-stock window driven as a user drives it: opened from the main window, with clicks,
// ticks and typing, the comma as the system's decimal separator.
#include "windows/rolled/rolled_window.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"

namespace {

using program_testing::Calculate;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::ClickTick;
using program_testing::ClickTicks;
using program_testing::GridCells;
using program_testing::TypeOver;
using program_testing::windows;

program_testing::NamedControls Controls() {
  const RolledWindow& w = *windows().rolled;
  return {{"Label1", w.Label1},
          {"RB1", w.RB1},
          {"RB2", w.RB2},
          {"RG1", w.RG1},
          {"RG2", w.RG2},
          {"Label2", w.Label2},
          {"CB1", w.CB1},
          {"CB2", w.CB2},
          {"Label5", w.Label5},
          {"CListB1", w.CListB1},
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
// kind checked, the items of RG1 to RG4 and of CB1 and CB2, the ticks and the totals.
std::string State() {
  const RolledWindow& w = *windows().rolled;
  const char* kind = w.RB1->isChecked() ? "RB1" : w.RB2->isChecked() ? "RB2" : "none";
  return "shown: " + program_testing::ShownNames(Controls()) + "; kind: " + kind +
         "; RG1-RG4: " + std::to_string(w.RG1->ItemIndex()) + " " +
         std::to_string(w.RG2->ItemIndex()) + " " + std::to_string(w.RG3->ItemIndex()) + " " +
         std::to_string(w.RG4->ItemIndex()) + "; CB1 CB2: " + std::to_string(w.CB1->ItemIndex()) +
         " " + std::to_string(w.CB2->ItemIndex()) +
         "; ticks: " + program_testing::Ticked(w.CListB1) +
         "; totals: " + w.Edit4->text().toStdString() + " " + w.Edit5->text().toStdString();
}

constexpr char kStart[] = "Label1 RB1 RB2 Button1";
constexpr char kSectionalInput[] =
    "Label1 RB1 RB2 RG1 Label2 CB1 Label5 CListB1 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
    "CheckRefined Button1 Button2";
constexpr char kSectionalResult[] =
    "Label1 RB1 RB2 RG1 Label2 CB1 Label5 CListB1 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
    "CheckRefined sg1 Label3 Label4 Label9 Edit4 Edit5 Button1 Button2";
constexpr char kCrossHelicalResult[] =
    "Label1 RB1 RB2 RG2 Label2 CB2 Label5 CListB1 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
    "CheckRefined sg1 Label3 Label4 Label9 Edit4 Edit5 Button1 Button2";

class RolledWindowTest : public program_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    program_testing::Open(windows().main->RB1);
  }
  static std::string Row(int row, int first_column = 0, int last_column = 10) {
    return GridCells(windows().rolled->sg1, row, first_column, last_column);
  }
};

TEST_F(RolledWindowTest, OpensWithOnlyTheChoiceOfRollingKind) {
  EXPECT_TRUE(windows().rolled->isVisible());
  EXPECT_EQ(State(), std::string("shown: ") + kStart +
                         "; kind: none; RG1-RG4: 0 0 0 0; CB1 CB2: 0 0; ticks: ; totals:  ");
  EXPECT_EQ(windows().rolled->CB1->currentText(), QStringLiteral("До   30"));
  EXPECT_EQ(windows().rolled->CB2->currentText(), QStringLiteral("До   10"));
  EXPECT_EQ(windows().rolled->CListB1->count(), 13);
  EXPECT_EQ(windows().rolled->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
            Controls().size())
      << "every control of the window is named above";

  // Scrolled down by 192 pixels, or as far as the content allows.
  const QScrollBar* scroll = windows().rolled->findChild<QScrollArea*>()->verticalScrollBar();
  EXPECT_EQ(scroll->value(), std::min(192, scroll->maximum()));
}

// Tab visits the checked kind alone, as for radio buttons on one window, then the window as it
// is read: the rolling's choices, the steps, the part's data, the groups, the grid, the buttons
// and the totals.
TEST_F(RolledWindowTest, EveryControlFitsItsPlaceAndTabFollowsTheWindowInEachKind) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().rolled));
  program_testing::ExpectFitAndTabCycles(windows().rolled, Controls(),
                                         {
                                             {windows().rolled->RB1,
                                              "RB1 RG1 CB1 CListB1 Edit1 Edit2 Edit3 CheckRefined "
                                              "RG3 RG4 sg1 Button1 Button2 Edit4 Edit5"},
                                             {windows().rolled->RB2,
                                              "RB2 RG2 CB2 CListB1 Edit1 Edit2 Edit3 CheckRefined "
                                              "RG3 RG4 sg1 Button1 Button2 Edit4 Edit5"},
                                         });
}

// The worked example of the route calculation: the window's defaults, items 0, 1 and 12.
TEST_F(RolledWindowTest, WorkedExampleTwoSidedThenOneSided) {
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  Calculate(windows().rolled->Button2);

  EXPECT_EQ(Row(0),
            " | Rz, мкм | h, мкм | Погр., мкм | 2z(min),мкм | d(min),мм | Td, мкм | d(max),мм | "
            "d(min),мм | 2z(max),мкм | 2z(min),мкм");
  EXPECT_EQ(Row(1), "Прокат | 125 | 150 | 250 | --- | 31,786 | 1300 | 33,09 | 31,79 | --- | ---");
  EXPECT_EQ(Row(2),
            "Обдирка               IT 14 | 125 | 120 | 0 | 1050 | 30,736 | 520 | 31,26 | 30,74 | "
            "1830 | 1050");
  EXPECT_EQ(Row(3),
            "Точен. черн.         IT 12 | 63 | 60 | 0 | 490 | 30,246 | 210 | 30,46 | 30,25 | 800 | "
            "490");
  EXPECT_EQ(Row(4),
            "Шлиф. тонк.         IT 5 | 0,8 | 2 | 0 | 246 | 30 | 100 | 30,1 | 30 | 360 | 250");
  EXPECT_EQ(Row(5), " |  |  |  |  |  |  |  |  |  | ");
  EXPECT_EQ(windows().rolled->Edit4->text(), QStringLiteral("2990"));
  EXPECT_EQ(windows().rolled->Edit5->text(), QStringLiteral("1790"));
  // The blank's 31,79 mm is beyond the bar's diameters «До   30»: the findings say so.
  EXPECT_EQ(program_testing::ShownNames(Controls()),
            program_testing::WithFindings(kSectionalResult));

  ClickItem(windows().rolled->RG3, 1);  // "односторонний припуск"
  Calculate(windows().rolled->Button2);
  EXPECT_EQ(Row(0),
            " | Rz, мкм | h, мкм | Погр., мкм | z(min),мкм | d(min),мм | Td, мкм | d(max),мм | "
            "d(min),мм | z(max),мкм | z(min),мкм");
  const struct {
    int row;
    const char* min_allowance;
    const char* calculated;
    const char* accepted;
  } one_sided[] = {
      {1, "---", "30,893", "30,89"},
      {2, "525", "30,368", "30,37"},
      {3, "245", "30,123", "30,12"},
      {4, "123", "30", "30"},
  };
  for (const auto& r : one_sided) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(windows().rolled->sg1->DisplayText(4, r.row).toStdString(), r.min_allowance);
    EXPECT_EQ(windows().rolled->sg1->DisplayText(5, r.row).toStdString(), r.calculated);
    EXPECT_EQ(windows().rolled->sg1->DisplayText(8, r.row).toStdString(), r.accepted);
  }
  EXPECT_EQ(windows().rolled->Edit4->text(), QStringLiteral("2090"));
  EXPECT_EQ(windows().rolled->Edit5->text(), QStringLiteral("890"));
}

// An edit takes a pasted text whole, however long: a megabyte of zeros ending in 30 is the size
// 30. The final row shows the size as pasted, every other cell comes out as for "30" typed.
TEST_F(RolledWindowTest, APastedMegabyteIsTakenWhole) {
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  TypeOver(windows().rolled->Edit2, QStringLiteral("30"));
  Calculate(windows().rolled->Button2);
  const route::RouteTable typed = windows().rolled->sg1->Table();
  const QString totals = windows().rolled->Edit4->text() + ' ' + windows().rolled->Edit5->text();

  QString pasted(1 << 20, QLatin1Char('0'));
  pasted.replace(pasted.size() - 2, 2, QStringLiteral("30"));
  QGuiApplication::clipboard()->setText(pasted);
  windows().rolled->Edit2->setFocus();
  windows().rolled->Edit2->selectAll();
  QTest::keyClick(windows().rolled->Edit2, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(windows().rolled->Edit2->text().size(), pasted.size());
  EXPECT_TRUE(windows().rolled->Edit2->text() == pasted);
  Calculate(windows().rolled->Button2);

  // The final row's two sizes (calculated and accepted) are the size as entered.
  constexpr int kFinalRow = 4;
  for (int row = 1; row <= kFinalRow; ++row) {
    for (int column = 0; column < route::RouteTable::kColumns; ++column) {
      SCOPED_TRACE("column " + std::to_string(column) + " row " + std::to_string(row));
      const QString shown = windows().rolled->sg1->DisplayText(column, row);
      if (row == kFinalRow && (column == 5 || column == 8)) {
        EXPECT_EQ(typed.Cell(column, row), "30");
        EXPECT_EQ(shown.size(), pasted.size());
        EXPECT_TRUE(shown == pasted);
      } else {
        EXPECT_EQ(shown.toStdString(), typed.Cell(column, row));
      }
    }
  }
  EXPECT_EQ(windows().rolled->sg1->DisplayText(5, 1), QStringLiteral("31,786"));
  EXPECT_EQ(windows().rolled->Edit4->text() + ' ' + windows().rolled->Edit5->text(), totals);
}

// The user's choices reach the calculation: the cross-helical kind, its accuracy and diameter
// range, and the fixing method.
TEST_F(RolledWindowTest, CrossHelicalChoicesReachTheStockRow) {
  Click(windows().rolled->RB2);
  ClickItem(windows().rolled->RG2, 1);                    // "Повышенная"
  program_testing::ChooseItem(windows().rolled->CB2, 6);  // "Св. 120  до  180"
  ClickItem(windows().rolled->RG4, 1);  // "Консольное зарепление"
  Calculate(windows().rolled->Button2);
  EXPECT_EQ(Row(1, 0, 3), "Прокат | 1250 | 2000 | 47,1");
}

TEST_F(RolledWindowTest, TheHandlersMakeTheirChanges) {
  const RolledWindow& w = *windows().rolled;
  Click(w.RB1);
  EXPECT_EQ(State(), std::string("shown: ") + kSectionalInput +
                         "; kind: RB1; RG1-RG4: 0 0 0 0; CB1 CB2: 0 0; ticks: ; totals:  ");

  ClickTicks(w.CListB1, {0, 1, 12});
  ClickItem(w.RG3, 1);
  Calculate(w.Button2);
  // Choices made after the calculation, for the next handler to reset.
  ClickItem(w.RG1, 2);
  program_testing::ChooseItem(w.CB1, 3);
  ClickItem(w.RG4, 2);
  EXPECT_EQ(
      State(),
      "shown: " + program_testing::WithStaleMark(program_testing::WithFindings(kSectionalResult)) +
          "; kind: RB1; RG1-RG4: 2 0 1 2; CB1 CB2: 3 0; ticks: 0 1 12; "
          "totals: 2090 890");
  const route::RouteTable table = w.sg1->Table();

  // Another kind after a calculation: choices back to their first items, the ticks kept, the
  // old table still on view, the totals emptied.
  Click(w.RB2);
  EXPECT_EQ(State(),
            "shown: " +
                program_testing::WithStaleMark(program_testing::WithFindings(kCrossHelicalResult)) +
                "; kind: RB2; RG1-RG4: 0 0 0 0; CB1 CB2: 0 0; ticks: 0 1 12; totals:  ");
  EXPECT_EQ(w.sg1->Table(), table);
  EXPECT_EQ(w.CB1->currentText(), QStringLiteral("До   30"));

  ClickItem(w.RG2, 1);
  program_testing::ChooseItem(w.CB2, 5);
  ClickItem(w.RG3, 1);
  Click(w.RB1);
  EXPECT_EQ(
      State(),
      "shown: " + program_testing::WithStaleMark(program_testing::WithFindings(kSectionalResult)) +
          "; kind: RB1; RG1-RG4: 0 0 0 0; CB1 CB2: 0 0; ticks: 0 1 12; totals:  ");

  // "Главное меню": back to the start, the ticks removed; the edits, the totals, the cells and the
  // diameter ranges stay.
  TypeOver(w.Edit2, QStringLiteral("45"));
  Calculate(w.Button2);
  program_testing::ChooseItem(w.CB1, 2);
  const route::RouteTable second_table = w.sg1->Table();
  const QString totals = w.Edit4->text() + " " + w.Edit5->text();
  Click(w.Button1);
  EXPECT_FALSE(windows().main->isHidden());
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(State(), std::string("shown: ") + kStart + "; kind: none; RG1-RG4: 0 0 0 0; " +
                         "CB1 CB2: 2 0; ticks: ; totals: " + totals.toStdString());
  EXPECT_EQ(w.sg1->Table(), second_table);

  // And back through the main window: no kind chosen, the edits as typed; the next choice resets
  // the diameter range and the first calculation shows the table again.
  program_testing::Open(windows().main->RB1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(program_testing::ShownNames(Controls()), kStart);
  EXPECT_EQ(w.Edit2->text(), QStringLiteral("45"));
  Click(w.RB1);
  EXPECT_EQ(w.CB1->ItemIndex(), 0);
  ClickTick(w.CListB1, 0);
  Calculate(w.Button2);
  // One rough step does not reach the part's tolerance: the findings say so under the totals.
  EXPECT_EQ(program_testing::ShownNames(Controls()),
            program_testing::WithFindings(kSectionalResult));
  EXPECT_EQ(w.sg1->DisplayText(5, 2), QStringLiteral("45"));
}

TEST_F(RolledWindowTest, ClickingTheCheckedKindAgainChangesNothing) {
  const RolledWindow& w = *windows().rolled;
  const struct {
    QAbstractButton* kind;
    controls::RadioGroup* accuracy;
    QComboBox* diameter;
  } cases[] = {{w.RB1, w.RG1, w.CB1}, {w.RB2, w.RG2, w.CB2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind->text().toStdString());
    Click(c.kind);
    ClickItem(c.accuracy, 1);
    program_testing::ChooseItem(c.diameter, 2);
    ClickItem(w.RG3, 1);
    ClickItem(w.RG4, 2);
    ClickTick(w.CListB1, 3);
    Calculate(w.Button2);
    program_testing::ExpectClickChangesNothing(&w, c.kind, State);
  }
}

// A bad input: the error box with the exact message, and the table, the totals and every control
// on screen as they were, the bad text included.
TEST_F(RolledWindowTest, ABadInputShowsItsErrorAndChangesNothing) {
  const RolledWindow& w = *windows().rolled;
  const program_testing::BadInput cases[] = {
      {"length", w.RB1, w.Edit1, "abc", "'abc' is not a valid floating point value."},
      {"minimum diameter", w.RB1, w.Edit2, "3O", "'3O' is not a valid floating point value."},
      {"empty minimum diameter", w.RB2, w.Edit2, "", "'' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Click(c.kind);
    TypeOver(w.Edit1, QStringLiteral("100"));
    TypeOver(w.Edit2, QStringLiteral("30"));
    ClickTicks(w.CListB1, {0, 1});
    Calculate(w.Button2);
    ClickTick(w.CListB1, 12);  // a route the failed calculation would have written
    program_testing::ExpectRefused(&w, State, c);
    ClickTicks(w.CListB1, {0, 1, 12});  // the list is shared by both kinds: start the next afresh
  }
}

TEST_F(RolledWindowTest, AThirteenStepRouteShowsAllItsRows) {
  Click(windows().rolled->RB1);
  for (int item = 0; item < 13; ++item) ClickTick(windows().rolled->CListB1, item);
  Calculate(windows().rolled->Button2);
  EXPECT_EQ(windows().rolled->sg1->ShownRows(), 15);
  for (int row = 2; row <= 14; ++row) {
    EXPECT_EQ(windows().rolled->sg1->DisplayText(0, row),
              windows().rolled->CListB1->item(row - 2)->text());
  }
  // The final row: the last item's Rz and h, and the part's size and tolerance.
  EXPECT_EQ(Row(14, 1, 3), "0,8 | 2 | 0");
  EXPECT_EQ(Row(14, 5, 8), "30 | 100 | 30,1 | 30");
  EXPECT_FALSE(windows().rolled->Edit4->text().isEmpty());
}

}  // namespace
