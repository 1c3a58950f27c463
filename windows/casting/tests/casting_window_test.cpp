// The casting window, its accuracy-class chooser and its notice driven as a user drives them:
// opened from the main window, with clicks, ticks and typing, the comma as the system's decimal
// separator.
#include "windows/casting/casting_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/layout_testing.h"
#include "testing/table_testing.h"
#include "windows/casting/class_chooser.h"
#include "windows/casting/not_made_notice.h"

namespace {

using controls::testing::ClickMemo;
using controls::testing::ErrorBoxRecorder;
using program_testing::Click;
using program_testing::NamedControls;
using program_testing::ShownNames;
using program_testing::windows;
using Row = std::vector<std::string>;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The width a combo box gives the text of its item, as its style draws it.
int TextRoom(const QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  return box->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
      .width();
}

// The casting window opened from the main window, as the program makes it, with its chooser and
// notice.
class CastingWindowTest : public program_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    program_testing::Open(windows().main->RB3);
  }

  static void Calculate() { program_testing::Calculate(windows().casting->Button2); }

  // The size range as the user picks it: the arrow keys in the combo box.
  static void ChooseCastingRange(int range) {
    program_testing::ChooseItem(windows().casting->CB1, range);
  }

  // Ticks items as the user does with the keyboard: moves to each with the arrow keys and presses
  // the space bar.
  static void Tick(controls::CheckListBox* list, std::initializer_list<int> items) {
    for (int item : items) {
      QTest::keyClick(list, Qt::Key_Home);
      for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Space);
    }
  }

  static std::string ShownControls(const CastingWindow& w) { return ShownNames(Controls(w)); }

  // The controls that follow the method and the class.
  static std::string MethodControlsShown() {
    const CastingWindow& w = *windows().casting;
    return ShownNames({{"RG2", w.RG2},
                       {"Memo1", w.Memo1},
                       {"Label2", w.Label2},
                       {"CB1", w.CB1},
                       {"CListB1", w.CListB1},
                       {"CListB2", w.CListB2},
                       {"CListB3", w.CListB3},
                       {"CListB4", w.CListB4},
                       {"CListB5", w.CListB5}});
  }

  // Everything a user can see or set in the window but the texts of the edits and the table:
  // shown or hidden, the choices and the ticks.
  static std::string State(const CastingWindow& w) {
    std::string state = ShownControls(w);
    for (const controls::RadioButton* material : {w.RB1, w.RB2, w.RB3}) {
      state += material->isChecked() ? " x" : " o";
    }
    for (const controls::RadioGroup* group : {w.RG1, w.RG2, w.RG3, w.RG4}) {
      state += ' ';
      state += std::to_string(group->ItemIndex());
    }
    for (const controls::CheckListBox* list :
         {w.CListB1, w.CListB2, w.CListB3, w.CListB4, w.CListB5}) {
      state += " ";
      for (const bool tick : list->Ticks()) state += tick ? "x" : "-";
    }
    return state;
  }

  static Row GridRow(int row) { return program_testing::GridRow(windows().casting->sg1, row); }

  static NamedControls Controls(const CastingWindow& w) {
    return {
        {"Label1", w.Label1},
        {"RB1", w.RB1},
        {"RB2", w.RB2},
        {"RB3", w.RB3},
        {"RG1", w.RG1},
        {"RG2", w.RG2},
        {"Memo1", w.Memo1},
        {"Label2", w.Label2},
        {"CB1", w.CB1},
        {"Label5", w.Label5},
        {"CListB1", w.CListB1},
        {"CListB2", w.CListB2},
        {"CListB3", w.CListB3},
        {"CListB4", w.CListB4},
        {"CListB5", w.CListB5},
        {"sg1", w.sg1},
        {"Label3", w.Label3},
        {"Label4", w.Label4},
        {"Label9", w.Label9},
        {"Edit4", w.Edit4},
        {"Edit5", w.Edit5},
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
        {"RGSurface", w.RGSurface},
        {"Button1", w.Button1},
        {"Button2", w.Button2},
    };
  }
};

constexpr char kMaterialChosen[] =
    "Label1 RB1 RB2 RB3 RG1 RG2 Memo1 Label2 CB1 Label5 CListB1 Label6 Edit1 Label7 Edit2 Label8 "
    "Edit3 RG3 RG4 CheckRefined Button1 Button2";
constexpr char kWithResults[] =
    "Label1 RB1 RB2 RB3 RG1 RG2 Memo1 Label2 CB1 Label5 CListB1 sg1 Label3 Label4 Label9 Edit4 "
    "Edit5 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 CheckRefined Button1 Button2";

TEST_F(CastingWindowTest, StartsWithTheMaterialChoiceAloneItsControlsInPlace) {
  EXPECT_EQ(ShownControls(*windows().casting), "Label1 RB1 RB2 RB3 Button1");
  EXPECT_EQ(State(*windows().casting),
            ShownControls(*windows().casting) +
                " o o o 0 0 0 0 ------------- -------------- ----------------- "
                "------------ ------------");
  EXPECT_EQ(windows().casting->Label1->text(), U("Материал отливки:"));
  EXPECT_EQ(windows().casting->Label1->font().pixelSize(), 13);
  EXPECT_EQ(windows().casting->RB3->text(), U("Цвет. металлы и сплавы"));
  EXPECT_EQ(windows().casting->RG1->title(), U("Способ литья"));
  EXPECT_EQ(windows().casting->RG1->Item(3)->text(), U("В оболичковые формы"));
  EXPECT_EQ(windows().casting->RG2->Item(2)->text(), QStringLiteral("III"));
  EXPECT_EQ(windows().casting->Label2->text(), U("Наибольший размер отливки, мм"));
  EXPECT_EQ(windows().casting->Label5->text(), U("Механическая обработка"));
  EXPECT_EQ(windows().casting->Memo1->toPlainText(), U("Выбор класса\nточности ?"));

  // The runs of blanks and the trailing ones are part of the size ranges.
  QStringList ranges;
  for (int i = 0; i < windows().casting->CB1->count(); ++i)
    ranges << windows().casting->CB1->itemText(i);
  EXPECT_EQ(ranges,
            (QStringList{U("До     500"), U("Св.     500  до  1250 "), U("Св.   1250  до  3150"),
                         U("Св.   3150  до  6300"), U("Св.   6300 ")}));
  EXPECT_EQ(windows().casting->CB1->currentText(), U("До     500"));
  EXPECT_FALSE(
      windows().casting->CB1->isEditable());  // it picks one of the ranges, and takes no text
  EXPECT_EQ(windows().casting->CB1->cursor().shape(), Qt::PointingHandCursor);

  const std::pair<const controls::CheckListBox*, std::pair<int, const char*>> lists[] = {
      {windows().casting->CListB1, {13, "Точ/фрез черн.   IT 12"}},
      {windows().casting->CListB2, {14, "Точ/фрез черн.   IT 14"}},
      {windows().casting->CListB3, {17, "Обдирка              IT 16"}},
      {windows().casting->CListB4, {12, "Точ/фрез черн.   IT 12"}},
      {windows().casting->CListB5, {12, "Точ/фрез черн.   IT 11"}},
  };
  for (const auto& [list, expected] : lists) {
    EXPECT_EQ(list->count(), expected.first);
    EXPECT_EQ(list->item(0)->text(), U(expected.second));
    EXPECT_EQ(list->geometry(), QRect(312, 40, 153, 145)) << "one place for the five";
  }

  const std::pair<const QWidget*, QRect> places[] = {
      {windows().casting->RB1, {24, 24, 113, 17}},  {windows().casting->RB2, {24, 40, 129, 17}},
      {windows().casting->RB3, {24, 56, 145, 17}},  {windows().casting->RG1, {24, 80, 181, 81}},
      {windows().casting->RG2, {208, 80, 95, 57}},  {windows().casting->Memo1, {216, 144, 81, 33}},
      {windows().casting->CB1, {40, 184, 145, 21}},
  };
  for (const auto& [control, place] : places) EXPECT_EQ(control->geometry(), place);
  EXPECT_EQ(windows().casting->Label1->pos(), QPoint(24, 8));
  EXPECT_EQ(windows().casting->Label2->pos(), QPoint(24, 168));
  EXPECT_EQ(windows().casting->Label5->pos(), QPoint(320, 24));
}

TEST_F(CastingWindowTest, TheClassLinkLooksAndActsLikeALink) {
  Click(windows().casting->RB1);
  controls::Memo* link = windows().casting->Memo1;
  EXPECT_EQ(link->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(link->palette().color(QPalette::Base),
            windows().casting->palette().color(QPalette::Window));
  EXPECT_TRUE(link->font().underline());
  EXPECT_EQ(link->font().pixelSize(), 9);
  QTest::mouseMove(link->viewport());
  EXPECT_EQ(link->viewport()->cursor().shape(), Qt::WhatsThisCursor);

  ClickMemo(link);
  EXPECT_TRUE(windows().chooser->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the casting window stays usable";
  Click(windows().casting->RG1->Item(1));
  EXPECT_EQ(windows().casting->RG1->ItemIndex(), 1);
  EXPECT_TRUE(windows().chooser->isVisible());
}

// With no window manager to place them, the chooser and the notice open over the casting
// window, not at the screen's corner.
TEST_F(CastingWindowTest, TheChooserAndTheNoticeOpenOverTheCastingWindow) {
  windows().casting->showNormal();
  windows().casting->setGeometry(60, 80, 600, 500);
  Click(windows().casting->RB1);
  ClickMemo(windows().casting->Memo1);
  ASSERT_TRUE(windows().chooser->isVisible());
  EXPECT_EQ(windows().chooser->frameGeometry().center(),
            windows().casting->frameGeometry().center());

  ChooseCastingRange(3);  // not made
  Calculate();
  ASSERT_TRUE(windows().notice->isVisible());
  EXPECT_EQ(windows().notice->frameGeometry().center(),
            windows().casting->frameGeometry().center());
}

// From the keyboard: Tab reaches the link and leaves it again, the link shows that it has the
// focus, typing leaves its text alone, and Enter or Space opens the chooser as a click does.
TEST_F(CastingWindowTest, TheClassLinkWorksFromTheKeyboard) {
  Click(windows().casting->RB1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().casting));
  controls::Memo* link = windows().casting->Memo1;
  const QImage unfocused = link->grab().toImage();
  windows().casting->RG2->Item(0)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), link);
  EXPECT_NE(link->grab().toImage(), unfocused) << "a focus frame";

  controls::testing::TypeText(link, QStringLiteral("Класс"));
  QTest::keyClick(link, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), windows().casting->CListB1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), link);
  EXPECT_EQ(link->toPlainText(), U("Выбор класса\nточности ?"));
  EXPECT_FALSE(windows().chooser->isVisible());

  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    windows().chooser->close();
    QTest::keyClick(link, key);
    EXPECT_TRUE(windows().chooser->isVisible()) << key;
  }
  EXPECT_EQ(link->toPlainText(), U("Выбор класса\nточности ?"));
}

// Tab and Shift+Tab go round the casting window in each material as it is read, the method's
// column (the method, the size range) before the class's (the class, the link), and round the
// chooser and the notice, never stopping in a text.
TEST_F(CastingWindowTest, EveryControlFitsItsPlaceAndTabGoesRoundEachWindowBothWays) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().casting));
  program_testing::ExpectFitAndTabCycles(
      windows().casting, Controls(*windows().casting),
      {
          {windows().casting->RB1,
           "RB1 RG1 CB1 RG2 Memo1 CListB1 Edit1 Edit2 Edit3 CheckRefined RG3 RG4 sg1 Button1 "
           "Button2 Edit4 Edit5"},
          {windows().casting->RB2,
           "RB2 RG1 CB1 RG2 Memo1 CListB1 Edit1 Edit2 Edit3 CheckRefined RG3 RG4 sg1 Button1 "
           "Button2 Edit4 Edit5"},
          {windows().casting->RB3,
           "RB3 RG1 CB1 RG2 Memo1 CListB1 Edit1 Edit2 Edit3 CheckRefined RG3 RG4 sg1 Button1 "
           "Button2 Edit4 Edit5"},
      });

  const struct {
    controls::Form* form;
    NamedControls controls;
    QWidget* first;
    const char* cycle;
  } tested_windows[] = {
      {windows().chooser,
       {{"Memo1", windows().chooser->Memo1},
        {"Memo2", windows().chooser->Memo2},
        {"Memo3", windows().chooser->Memo3}},
       windows().chooser->Memo1,
       "Memo1 Memo2 Memo3"},
      {windows().notice,
       {{"Memo1", windows().notice->Memo1}, {"Button1", windows().notice->Button1}},
       windows().notice->Memo1,
       "Memo1 Button1"},
  };
  for (const auto& w : tested_windows) {
    SCOPED_TRACE(w.form->windowTitle().toStdString());
    w.form->ShowAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form));
    std::vector<std::pair<const QPlainTextEdit*, QString>> texts;
    for (const auto& [name, control] : w.controls) {
      if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        texts.emplace_back(memo, memo->toPlainText());
      }
    }
    program_testing::ExpectTabCycles(w.controls, w.first, w.cycle);
    for (const auto& [memo, text] : texts) EXPECT_EQ(memo->toPlainText(), text);
  }
}

// Where the letters of an item end in its list, after its check box, as the style draws them.
int ItemTextRight(const QListWidget* list, int row) {
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.rect = list->visualItemRect(list->item(row));
  option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.text = list->item(row)->text();
  const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  return text.left() + margin + list->fontMetrics().tightBoundingRect(option.text).right() + 1;
}

// Every own text ends inside its control or before the control beside it, with the fonts the
// program substitutes.
TEST_F(CastingWindowTest, EveryTextFitsItsPlace) {
  Click(windows().casting->RB1);
  const std::pair<const QLabel*, int> labels[] = {
      {windows().casting->Label1, windows().casting->Label5->x()},
      {windows().casting->Label5, windows().casting->Label6->x()},
      {windows().casting->Label2, windows().casting->Memo1->x()},
  };
  for (const auto& [label, next_left] : labels) {
    EXPECT_LT(label->geometry().right(), next_left) << label->text().toStdString();
  }
  for (const QRadioButton* material :
       {windows().casting->RB1, windows().casting->RB2, windows().casting->RB3}) {
    EXPECT_LE(controls::testing::TextRight(material), material->geometry().right())
        << material->text().toStdString();
  }
  for (const controls::RadioGroup* group : {windows().casting->RG1, windows().casting->RG2}) {
    controls::testing::ExpectTextsFit(group);
  }
  for (int i = 0; i < windows().casting->CB1->count(); ++i) {
    EXPECT_LT(windows().casting->CB1->fontMetrics().horizontalAdvance(
                  windows().casting->CB1->itemText(i)),
              TextRoom(windows().casting->CB1));
  }
  controls::testing::ExpectAllLinesShown(windows().casting->Memo1);
  for (controls::CheckListBox* list :
       {windows().casting->CListB1, windows().casting->CListB2, windows().casting->CListB3,
        windows().casting->CListB4, windows().casting->CListB5}) {
    list->show();
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_LE(ItemTextRight(list, i), list->viewport()->width())
          << list->item(i)->text().toStdString();
    }
  }
}

// The chooser sets the class as the user's own choice in RG2 does; it stays open while the method
// changes and then sets the hidden class, which the next choice of sand moulds sets back to I.
TEST_F(CastingWindowTest, TheStepListFollowsMethodAndClassFromTheWindowAndTheChooser) {
  const auto method = [](int index) {
    return [index] { Click(windows().casting->RG1->Item(index)); };
  };
  const auto window_class = [](int index) {
    return [index] { Click(windows().casting->RG2->Item(index)); };
  };
  const auto chooser = [](controls::Memo* ClassChooser::*memo) {
    return [memo] { ClickMemo(windows().chooser->*memo); };
  };
  const auto open_chooser = [] { ClickMemo(windows().casting->Memo1); };
  constexpr char kSand[] = "RG2 Memo1 Label2 CB1 ";
  const struct {
    const char* action;
    std::function<void()> act;
    std::string shown;
    int accuracy_class;
    bool chooser_open;
  } steps[] = {
      {"class II", window_class(1), kSand + std::string("CListB2"), 1, false},
      {"open the chooser", open_chooser, kSand + std::string("CListB2"), 1, true},
      {"chill mould", method(1), "CListB4", 0, true},
      {"chooser: II", chooser(&ClassChooser::Memo2), "CListB4", 1, false},
      {"centrifugal", method(2), "CListB4", 0, false},
      {"shell moulds", method(3), "CListB5", 0, false},
      {"sand moulds", method(0), kSand + std::string("CListB1"), 0, false},
      {"open the chooser", open_chooser, kSand + std::string("CListB1"), 0, true},
      {"shell moulds", method(3), "CListB5", 0, true},
      {"chooser: III", chooser(&ClassChooser::Memo3), "CListB5", 2, false},
      {"sand moulds", method(0), kSand + std::string("CListB1"), 0, false},
      {"class III", window_class(2), kSand + std::string("CListB3"), 2, false},
      {"open the chooser", open_chooser, kSand + std::string("CListB3"), 2, true},
      {"chooser: II", chooser(&ClassChooser::Memo2), kSand + std::string("CListB2"), 1, false},
      {"open the chooser", open_chooser, kSand + std::string("CListB2"), 1, true},
      {"chooser: II again", chooser(&ClassChooser::Memo2), kSand + std::string("CListB2"), 1,
       false},
      {"open the chooser", open_chooser, kSand + std::string("CListB2"), 1, true},
      {"chooser: I", chooser(&ClassChooser::Memo1), kSand + std::string("CListB1"), 0, false},
  };
  Click(windows().casting->RB2);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.action);
    step.act();
    EXPECT_EQ(MethodControlsShown(), step.shown);
    EXPECT_EQ(windows().casting->RG2->ItemIndex(), step.accuracy_class);
    EXPECT_EQ(windows().chooser->isVisible(), step.chooser_open);
  }
  EXPECT_EQ(ShownControls(*windows().casting), kMaterialChosen);
}

TEST_F(CastingWindowTest, ChangingTheMethodResetsTheCastingRange) {
  Click(windows().casting->RB1);
  ChooseCastingRange(3);
  EXPECT_EQ(windows().casting->CB1->currentText(), U("Св.   3150  до  6300"));
  Click(windows().casting->RG1->Item(1));
  Click(windows().casting->RG1->Item(0));
  EXPECT_EQ(windows().casting->CB1->ItemIndex(), 0);
  EXPECT_EQ(windows().casting->CB1->currentText(), U("До     500"));
}

// Ticks stay in a list while another is shown, and only the shown list makes rows.
TEST_F(CastingWindowTest, TicksStayInHiddenListsAndOnlyTheShownListCounts) {
  Click(windows().casting->RB1);
  Tick(windows().casting->CListB1, {0, 1, 2});
  Click(windows().casting->RG2->Item(1));
  Tick(windows().casting->CListB2, {0, 13});
  Click(windows().casting->RG2->Item(2));
  Calculate();
  EXPECT_EQ(windows().casting->sg1->DisplayText(0, 1), U("Отливка"));
  EXPECT_EQ(windows().casting->sg1->DisplayText(0, 2), QString()) << "nothing ticked in CListB3";
  EXPECT_EQ(windows().casting->sg1->DisplayText(8, 1), QStringLiteral("100"))
      << "the stock row is final";

  Click(windows().casting->RG1->Item(1));  // another method and back: the class is I again
  Click(windows().casting->RG1->Item(0));
  Click(windows().casting->RG2->Item(1));
  EXPECT_EQ(windows().casting->CListB2->Ticks(), route::testing::Ticks(14, {0, 13}));
  Calculate();
  EXPECT_EQ(GridRow(1), (Row{"Отливка", "250", "250", "750", "---", "102,9", "2200", "105,1",
                             "102,9", "---", "---"}));
  EXPECT_EQ(GridRow(2), (Row{"Точ/фрез черн.   IT 14", "100", "100", "0", "2500", "100,4", "870",
                             "101,27", "100,4", "3830", "2500"}));
  EXPECT_EQ(GridRow(3), (Row{"Шлиф. тонк.        IT 5", "0,63", "0", "0", "400", "100", "100",
                             "100,1", "100", "1170", "400"}));
  EXPECT_EQ(GridRow(4), Row(11, ""));
  EXPECT_EQ(windows().casting->Edit4->text(), QStringLiteral("5000"));
  EXPECT_EQ(windows().casting->Edit5->text(), QStringLiteral("2900"));
  EXPECT_EQ(windows().casting->CListB1->Ticks(), route::testing::Ticks(13, {0, 1, 2}));
}

TEST_F(CastingWindowTest, ChoosingAMaterialResetsAllButTheEditsAndTheTable) {
  Click(windows().casting->RB1);
  EXPECT_EQ(ShownControls(*windows().casting), kMaterialChosen);
  Click(windows().casting->RG2->Item(1));
  ChooseCastingRange(2);
  Tick(windows().casting->CListB2, {0, 5});
  Tick(windows().casting->CListB1, {});
  Click(windows().casting->RG3->Item(1));
  Click(windows().casting->RG4->Item(2));
  windows().casting->Edit2->selectAll();
  controls::testing::TypeText(windows().casting->Edit2, QStringLiteral("90"));
  Calculate();
  const route::RouteTable table = windows().casting->sg1->Table();
  ASSERT_NE(windows().casting->Edit4->text(), QString());
  Click(windows().casting->RG1->Item(3));
  Tick(windows().casting->CListB5, {4});

  Click(windows().casting->RB2);

  EXPECT_EQ(State(*windows().casting),
            std::string(kWithResults) +
                " o x o 0 0 0 0 ------------- -------------- ----------------- "
                "------------ ------------");
  EXPECT_EQ(windows().casting->CB1->currentText(), U("До     500"));
  EXPECT_EQ(windows().casting->Edit4->text(), QString());
  EXPECT_EQ(windows().casting->Edit5->text(), QString());
  EXPECT_EQ(windows().casting->Edit2->text(), QStringLiteral("90"));
  EXPECT_EQ(windows().casting->sg1->Table(), table) << "on view until the next calculation";
}

// Sand moulds of an entry 0 are not made: the notice opens and the table is still completed.
// The other methods never show it.
TEST_F(CastingWindowTest, TheNoticeComesExactlyForCastingsThatAreNotMade) {
  const struct {
    int material;
    int method;
    int accuracy_class;
    int range;
    const char* rz;
    const char* h;
    bool notice;
  } cases[] = {
      {0, 0, 2, 4, "1000", "1000", false}, {2, 0, 2, 4, "0", "0", true},
      {1, 0, 2, 4, "850", "850", false},   {0, 0, 0, 3, "0", "0", true},
      {1, 1, 0, 0, "200", "200", false},   {2, 3, 0, 0, "40", "100", false},
      {0, 2, 0, 0, "200", "300", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("material " + std::to_string(c.material) + " method " + std::to_string(c.method));
    windows().notice->hide();
    QAbstractButton* const materials[] = {windows().casting->RB1, windows().casting->RB2,
                                          windows().casting->RB3};
    Click(materials[(c.material + 1) % 3]);  // so that the material's own click runs
    Click(materials[c.material]);
    Click(windows().casting->RG1->Item(c.method));
    if (c.method == 0) {
      Click(windows().casting->RG2->Item(c.accuracy_class));
      ChooseCastingRange(c.range);
    }
    Calculate();
    EXPECT_EQ(windows().notice->isVisible(), c.notice);
    EXPECT_EQ(windows().casting->sg1->DisplayText(1, 1).toStdString(), c.rz);
    EXPECT_EQ(windows().casting->sg1->DisplayText(2, 1).toStdString(), c.h);
    EXPECT_NE(windows().casting->Edit4->text(), QString()) << "completed";
  }
}

TEST_F(CastingWindowTest, TheNoticeComesAgainOnEveryPressAndOkOrTheCloseBoxHidesIt) {
  Click(windows().casting->RB1);
  ChooseCastingRange(3);
  Tick(windows().casting->CListB1, {0, 12});
  EXPECT_EQ(windows().notice->Memo1->toPlainText(),
            U("Отливка таких размеров из данного материала при выбранном \n"
              "классе точности не изготавляется.\n\n"
              "Измените пожалуйста класс точности или способ отливки."));

  const std::pair<const char*, std::function<void()>> closings[] = {
      {"OK", [] { QTest::mouseClick(windows().notice->Button1, Qt::LeftButton); }},
      {"close box", [] { windows().notice->close(); }},
      {"OK again", [] { QTest::mouseClick(windows().notice->Button1, Qt::LeftButton); }},
      // The notice opens with OK taking the keys: Enter closes it, as a message box's OK does.
      {"Enter",
       [] {
         ASSERT_TRUE(QTest::qWaitForWindowActive(windows().notice));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
       }},
  };
  for (const auto& [name, close] : closings) {
    SCOPED_TRACE(name);
    Calculate();
    EXPECT_TRUE(windows().notice->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(GridRow(1), (Row{"Отливка", "0", "0", "750", "---", "101,7", "870", "102,57", "101,7",
                               "---", "---"}));
    EXPECT_EQ(GridRow(3), (Row{"Шлиф. тонк.        IT 5", "0,63", "0", "0", "200", "100", "100",
                               "100,1", "100", "450", "200"}));
    EXPECT_EQ(windows().casting->Edit4->text(), QStringLiteral("2470"));
    EXPECT_EQ(windows().casting->Edit5->text(), QStringLiteral("1700"));
    close();
    EXPECT_FALSE(windows().notice->isVisible());
  }
}

// The route's findings under the totals: shown with a result that has some, named «Замечания» for
// a screen reader, selectable by the mouse and out of the Tab order; hidden, with the room they
// took, for a result without any and with the result. The grid, totals and buttons stay where
// they were.
TEST_F(CastingWindowTest, FindingsShowUnderTheTotalsWhenTheRouteHasSome) {
  QLabel* view = nullptr;
  for (QLabel* label : windows().casting->findChildren<QLabel*>()) {
    if (label->accessibleName() == U("Замечания")) view = label;
  }
  ASSERT_NE(view, nullptr);
  Click(windows().casting->RB1);
  Click(windows().casting->RG2->Item(2));
  Tick(windows().casting->CListB3, {0, 1, 2, 3, 4});
  program_testing::TypeOver(windows().casting->Edit2, U("100"));
  program_testing::TypeOver(windows().casting->Edit3, U("220"));
  Calculate();
  EXPECT_TRUE(view->isHidden());
  const QSize clean = windows().casting->Client()->size();
  auto places = [] {
    return std::vector<QRect>{
        windows().casting->sg1->geometry(),     windows().casting->Label9->geometry(),
        windows().casting->Edit4->geometry(),   windows().casting->Edit5->geometry(),
        windows().casting->Button1->geometry(), windows().casting->Button2->geometry()};
  };
  const std::vector<QRect> clean_places = places();

  program_testing::TypeOver(windows().casting->Edit3, U("30"));
  Calculate();
  ASSERT_TRUE(view->isVisible());
  EXPECT_EQ(view->text(), U("Замечания:\n• «Точ/фрез п/чис. IT 11»: допуск последнего перехода 220 "
                            "мкм шире допуска детали 30 мкм: маршрут не обеспечивает точность "
                            "детали."));
  EXPECT_EQ(places(), clean_places);
  for (const QWidget* above : {static_cast<QWidget*>(windows().casting->Edit4),
                               static_cast<QWidget*>(windows().casting->Button1),
                               static_cast<QWidget*>(windows().casting->Button2)}) {
    EXPECT_GT(view->y(), above->geometry().bottom());
  }
  EXPECT_EQ(windows().casting->Client()->width(), clean.width());
  EXPECT_GT(windows().casting->Client()->height(), view->geometry().bottom());
  EXPECT_EQ(controls::testing::LayoutFaults(windows().casting->Client()),
            std::vector<std::string>{});
  EXPECT_TRUE(view->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
  QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(20, view->height() - 5));
  EXPECT_TRUE(view->hasSelectedText());

  // Back to a route without findings: the window is as it was.
  program_testing::TypeOver(windows().casting->Edit3, U("220"));
  Calculate();
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(windows().casting->Client()->size(), clean);

  // The whole list: an earlier step reaches the part, two negative limit allowances, and the last
  // step's accepted minimum allowance below its calculated one; the steps named with their runs
  // of blanks collapsed.
  Tick(windows().casting->CListB3, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  program_testing::TypeOver(windows().casting->Edit3, U("100"));
  Calculate();
  ASSERT_TRUE(view->isVisible());
  const QString three = view->text();
  EXPECT_EQ(three.count(U("\n• ")), 4) << three.toStdString();
  EXPECT_TRUE(three.contains(U("• «Шлиф. тонк. IT 5»: 2z(max) = -78 мкм")));
  EXPECT_TRUE(
      three.contains(U("• «Шлиф. тонк. IT 5»: принятый 2z(min) = 0 мкм меньше "
                       "расчётного 2z(min) = 1,26 мкм")));
  EXPECT_EQ(controls::testing::LayoutFaults(windows().casting->Client()),
            std::vector<std::string>{});
  const int with_findings = windows().casting->Client()->height();

  // A refused calculation keeps the findings with the table it keeps.
  program_testing::TypeOver(windows().casting->Edit3, U("x"));
  {
    ErrorBoxRecorder boxes;
    Calculate();
    EXPECT_EQ(boxes.boxes().size(), 1u);
  }
  EXPECT_EQ(view->text(), three);
  EXPECT_TRUE(view->isVisible());

  // «Главное меню» hides them with the result, and their room goes.
  Click(windows().casting->Button1);
  EXPECT_TRUE(view->isHidden());
  EXPECT_LT(windows().casting->Client()->height(), with_findings - view->height());
}

TEST_F(CastingWindowTest, ASeventeenStepRouteShowsAllItsRows) {
  Click(windows().casting->RB1);
  Click(windows().casting->RG2->Item(2));
  Tick(windows().casting->CListB3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  Calculate();
  EXPECT_EQ(windows().casting->sg1->ShownRows(), 19);
  EXPECT_EQ(windows().casting->sg1->DisplayText(0, 2), U("Обдирка              IT 16"));
  EXPECT_EQ(GridRow(17), (Row{"Шлиф. тонк.        IT 6", "0,63", "0", "0", "40", "100,00126", "22",
                              "100,022", "100", "40", "40"}));
  EXPECT_EQ(GridRow(18), (Row{"Шлиф. тонк.        IT 5", "0,63", "0", "0", "1,26", "100", "100",
                              "100,1", "100", "-78", "0"}));
  EXPECT_EQ(windows().casting->Edit4->text(), QStringLiteral("10640"));
  EXPECT_EQ(windows().casting->Edit5->text(), QStringLiteral("7240"));

  // Every row and every cell whole, the totals and the buttons below the grid.
  EXPECT_EQ(controls::testing::LayoutFaults(windows().casting->Client()),
            std::vector<std::string>{});
  const int grid_bottom = windows().casting->sg1->geometry().bottom();
  for (const QWidget* below : {static_cast<QWidget*>(windows().casting->Edit4),
                               static_cast<QWidget*>(windows().casting->Button1),
                               static_cast<QWidget*>(windows().casting->Button2)}) {
    EXPECT_GT(below->y(), grid_bottom);
  }

  // A window too small for the table scrolls both ways, and the keys reach the last cell.
  auto* area = windows().casting->findChild<QScrollArea*>();
  windows().casting->showNormal();
  windows().casting->resize(500, 400);
  QApplication::processEvents();
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  windows().casting->sg1->setFocus();
  QTest::keyClick(windows().casting->sg1, Qt::Key_End, Qt::ControlModifier);
  const QModelIndex last = windows().casting->sg1->currentIndex();
  EXPECT_EQ(last.row() + 1, 18);
  EXPECT_EQ(last.column() + 1, 10);
  const QRect cell = windows().casting->sg1->visualRect(last).translated(
      windows().casting->sg1->viewport()->mapTo(area->viewport(), QPoint()));
  EXPECT_TRUE(area->viewport()->rect().contains(cell)) << "the last cell scrolled into view";
}

// A refused calculation shows its message and leaves the table, the totals and what is shown as
// they were; a notice due before the failing step has already opened.
TEST_F(CastingWindowTest, BadInputShowsTheMessageAndKeepsTheLastResults) {
  const struct {
    const char* what;
    QWidget* (*control)();
    const char* text;
    int range;
    const char* message;
    bool notice;
  } cases[] = {
      {"length", []() -> QWidget* { return windows().casting->Edit1; }, "пятьсот", 0,
       "'пятьсот' is not a valid floating point value.", false},
      {"size, a point for the comma", []() -> QWidget* { return windows().casting->Edit2; }, "99.5",
       0, "'99.5' is not a valid floating point value.", false},
      {"size, not made", []() -> QWidget* { return windows().casting->Edit2; }, "", 3,
       "'' is not a valid floating point value.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    windows().notice->hide();
    Click(windows().casting->RB2);
    Click(windows().casting->RB1);
    windows().casting->Edit1->setText(QStringLiteral("500"));
    windows().casting->Edit2->setText(QStringLiteral("100"));
    Tick(windows().casting->CListB1, {0, 12});
    Calculate();
    const route::RouteTable table = windows().casting->sg1->Table();
    const std::string shown = ShownControls(*windows().casting);
    const QString totals =
        windows().casting->Edit4->text() + "/" + windows().casting->Edit5->text();

    ErrorBoxRecorder recorder;
    ChooseCastingRange(c.range);
    auto* edit = qobject_cast<QLineEdit*>(c.control());
    edit->selectAll();
    if (*c.text == '\0') {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      controls::testing::TypeText(edit, U(c.text));
    }
    Calculate();

    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, U(c.message));
    EXPECT_EQ(windows().casting->sg1->Table(), table);
    EXPECT_EQ(windows().casting->Edit4->text() + "/" + windows().casting->Edit5->text(), totals);
    EXPECT_EQ(ShownControls(*windows().casting), shown);
    EXPECT_EQ(windows().notice->isVisible(), c.notice);
  }
}

// "Главное меню" leaves every control as a new window has it, whatever the method was (RG1
// selecting item 0 again runs its handler) and whatever the chooser does meanwhile; only the
// edits and the table keep what they held.
TEST_F(CastingWindowTest, MainMenuLeavesTheWindowAsNewButForTheEditsAndTheTable) {
  const CastingWindow fresh;
  for (int method = 0; method < 4; ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    windows().casting->show();
    Click(windows().casting->RB3);
    Click(windows().casting->RG2->Item(2));
    ChooseCastingRange(1);
    Tick(windows().casting->CListB3, {0, 16});
    windows().casting->Edit1->setText(QStringLiteral("250"));
    Calculate();
    const route::RouteTable table = windows().casting->sg1->Table();
    Click(windows().casting->RG3->Item(1));
    Click(windows().casting->RG4->Item(1));
    Click(windows().casting->RG1->Item(method));
    Tick(windows().casting->CListB5, {3});
    ClickMemo(windows().casting->Memo1);  // the chooser is left open

    QTest::mouseClick(windows().casting->Button1, Qt::LeftButton);

    EXPECT_TRUE(windows().casting->isHidden());
    EXPECT_FALSE(windows().main->isHidden());
    EXPECT_EQ(State(*windows().casting), State(fresh));
    EXPECT_EQ(windows().casting->Edit1->text(), QStringLiteral("250"));
    EXPECT_EQ(windows().casting->sg1->Table(), table);

    ClickMemo(windows().chooser->Memo3);  // the class changes, nothing is shown
    EXPECT_EQ(windows().casting->RG2->ItemIndex(), 2);
    EXPECT_EQ(ShownControls(*windows().casting), ShownControls(fresh));

    windows().casting->show();
    Click(windows().casting->RB1);
    EXPECT_EQ(ShownControls(*windows().casting), kMaterialChosen);
    EXPECT_EQ(windows().casting->RG2->ItemIndex(), 0);
    Click(windows().casting->RB3);  // for the next round, RB3 becomes checked again
  }
}

TEST_F(CastingWindowTest, TheChooserShowsTheThreeClassesAsLinks) {
  Click(windows().casting->RB1);
  ClickMemo(windows().casting->Memo1);
  ASSERT_TRUE(windows().chooser->isVisible());
  EXPECT_EQ(windows().chooser->windowTitle(), U("Выбор класса точности"));
  const struct {
    controls::Memo* memo;
    QRect place;
    const char* text;
  } memos[] = {
      {windows().chooser->Memo1,
       {0, 0, 302, 33},
       "I - литьё в формы, изготовленные машинной формовкой  \nпо металлическим моделям;"},
      {windows().chooser->Memo2,
       {0, 33, 302, 41},
       "II - литьё в формы, изготовленные машинной формовкой  \nпо деревянным моделям;\n"},
      {windows().chooser->Memo3,
       {0, 74, 302, 33},
       "III - литьё в формы, изготовленные ручной формовкой  по \nдеревянным моделям."},
  };
  EXPECT_EQ(windows().chooser->Client()->width(), 302);
  for (const auto& m : memos) {
    SCOPED_TRACE(m.text);
    EXPECT_EQ(m.memo->toPlainText(), U(m.text));
    EXPECT_EQ(m.memo->geometry(), m.place);
    EXPECT_EQ(m.memo->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(m.memo->palette().color(QPalette::Base),
              windows().chooser->palette().color(QPalette::Window));
    EXPECT_EQ(m.memo->viewport()->cursor().shape(), Qt::PointingHandCursor);
    controls::testing::ExpectAllLinesShown(m.memo);
  }

  // From the keyboard: Enter or Space on a class chooses it as a click does.
  const struct {
    controls::Memo* memo;
    Qt::Key key;
    int accuracy_class;
  } keys[] = {
      {windows().chooser->Memo2, Qt::Key_Return, 1},
      {windows().chooser->Memo3, Qt::Key_Space, 2},
      {windows().chooser->Memo1, Qt::Key_Enter, 0},
  };
  for (const auto& k : keys) {
    windows().chooser->ShowAndRaise();
    QTest::keyClick(k.memo, k.key);
    EXPECT_EQ(windows().casting->RG2->ItemIndex(), k.accuracy_class);
    EXPECT_FALSE(windows().chooser->isVisible());
  }
}

TEST_F(CastingWindowTest, TheNoticeShowsItsFourLinesAndOk) {
  windows().notice->ShowAndRaise();
  EXPECT_EQ(windows().notice->windowTitle(), U("Информация!"));
  EXPECT_EQ(windows().notice->Memo1->geometry(), QRect(0, 0, 331, 65));
  EXPECT_EQ(windows().notice->Memo1->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(windows().notice->Button1->geometry(), QRect(128, 80, 75, 25));
  EXPECT_EQ(windows().notice->Button1->text(), QStringLiteral("OK"));
  controls::testing::ExpectAllLinesShown(windows().notice->Memo1);
}

}  // namespace
