#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "controls/check_list_box.h"
#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/memo.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "controls/tests/support/window_testing.h"

namespace controls {
namespace {

using testing::Click;

TEST(RadioGroup, ClickRunsOnEveryChangeOfTheSelectedItemAndOnlyThen) {
  QWidget window;
  RadioGroup group(&window, QStringLiteral("Вид припуска"),
                   {QStringLiteral("первый"), QStringLiteral("второй"), QStringLiteral("третий")});
  group.setGeometry(0, 0, 153, 65);
  window.show();
  std::vector<int> seen;  // the item index each click handler saw
  QObject::connect(&group, &RadioGroup::Click, [&] { seen.push_back(group.ItemIndex()); });
  EXPECT_EQ(group.ItemIndex(), 0);

  Click(group.Item(1));   // the user
  Click(group.Item(1));   // the item already selected
  group.SetItemIndex(1);  // the program, no change
  group.SetItemIndex(2);  // the program
  group.hide();
  group.SetItemIndex(0);  // hidden boxes too
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(group.Item(0)->isChecked());
  EXPECT_FALSE(group.Item(2)->isChecked());
}

TEST(RadioButton, ClickRunsOnlyWhenCheckedAndTheProgramUnchecksSilently) {
  QWidget window;
  RadioButton rb1(&window, QStringLiteral("Сортовой"));
  RadioButton rb2(&window, QStringLiteral("Поперечно-винтовой"));
  rb1.setGeometry(0, 0, 113, 17);
  rb2.setGeometry(0, 20, 129, 17);
  window.show();
  std::vector<std::string> clicks;
  QObject::connect(&rb1, &RadioButton::Click, [&] { clicks.push_back("RB1"); });
  QObject::connect(&rb2, &RadioButton::Click, [&] { clicks.push_back("RB2"); });

  Click(&rb1);
  Click(&rb1);  // already checked: nothing runs
  Click(&rb2);  // checks RB2 and clears RB1
  EXPECT_FALSE(rb1.isChecked());
  EXPECT_EQ(clicks, (std::vector<std::string>{"RB1", "RB2"}));

  rb2.SetChecked(false);
  EXPECT_FALSE(rb1.isChecked());
  EXPECT_FALSE(rb2.isChecked());
  EXPECT_EQ(clicks.size(), 2u) << "unchecking runs nothing";

  Click(&rb2);  // checked again after the program cleared it
  rb1.SetChecked(true);
  EXPECT_EQ(clicks, (std::vector<std::string>{"RB1", "RB2", "RB2", "RB1"}));
  EXPECT_FALSE(rb2.isChecked());
}

// A set of radio buttons is one stop for Tab, at its checked button whoever checked it (the
// user's click that gave another button the focus before, or the program), at the first when
// none is checked.
TEST(RadioButtons, TabStopsAtTheCheckedOneWhateverCheckedIt) {
  QWidget window;
  QLineEdit before(&window);
  RadioButton rb1(&window, QStringLiteral("Сортовой"));
  RadioButton rb2(&window, QStringLiteral("Поперечно-винтовой"));
  RadioGroup group(&window, QStringLiteral("Вид припуска"),
                   {QStringLiteral("первый"), QStringLiteral("второй"), QStringLiteral("третий")});
  rb1.setGeometry(0, 30, 113, 17);
  rb2.setGeometry(0, 50, 129, 17);
  group.setGeometry(0, 70, 153, 65);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Tab's stops from the edit before the buttons, once round.
  const auto stops = [&] {
    std::vector<QWidget*> seen;
    before.setFocus();
    for (QWidget* focus = &before; seen.size() < 10;) {
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget();
      if (focus == &before) break;
      seen.push_back(focus);
    }
    return seen;
  };

  EXPECT_EQ(stops(), (std::vector<QWidget*>{&rb1, group.Item(0)}));
  Click(&rb1);
  Click(group.Item(0));
  rb2.SetChecked(true);
  group.SetItemIndex(2);
  EXPECT_EQ(stops(), (std::vector<QWidget*>{&rb2, group.Item(2)}));
  rb2.SetChecked(false);
  EXPECT_EQ(stops(), (std::vector<QWidget*>{&rb1, group.Item(2)}));
}

TEST(CheckListBox, TicksAreReadAndSetByIndexAndToggledWithTheSpaceBar) {
  QWidget window;
  CheckListBox list(&window, {QStringLiteral("Точение черновое"),
                              QStringLiteral("Точение чистовое"), QStringLiteral("Шлифование")});
  list.setGeometry(0, 0, 153, 145);
  window.show();
  EXPECT_EQ(list.Ticks(), (std::vector<bool>{false, false, false}));

  list.SetChecked(0, true);
  list.setCurrentRow(2);
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ(list.Ticks(), (std::vector<bool>{true, false, true}));
  QTest::keyClick(&list, Qt::Key_Space);
  list.SetChecked(0, false);
  EXPECT_EQ(list.Ticks(), (std::vector<bool>{false, false, false}));
}

TEST(Memo, AClickRunsClickAndTheTextWrapsWithoutScrollBars) {
  QWidget window;
  Memo memo(&window, QStringLiteral("Выбор класса\nточности ?"));
  memo.setGeometry(0, 0, 81, 33);
  window.show();
  int clicks = 0;
  QObject::connect(&memo, &Memo::Click, [&] { ++clicks; });
  testing::ClickMemo(&memo);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(memo.verticalScrollBar()->isVisible());
  EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// The box takes no text of its own: a typed or pasted text that begins no item changes nothing,
// the arrow keys pick the next or previous item, and -1 shows nothing.
TEST(ComboBox, PicksOneOfItsItemsAndTakesNoTypedText) {
  QWidget window;
  ComboBox box(&window, {QStringLiteral("До   30"), QStringLiteral("Св.   30  до    80"),
                         QStringLiteral("Св.   80  до  180")});
  window.show();
  EXPECT_FALSE(box.isEditable());
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(box.currentText(), QStringLiteral("До   30"));

  box.setFocus();
  testing::TypeText(&box, QStringLiteral("45"));
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(box.currentText(), QStringLiteral("До   30"));
  EXPECT_EQ(box.count(), 3);
  QGuiApplication::clipboard()->setText(QStringLiteral("45"));
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.currentText(), QStringLiteral("До   30"));

  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.ItemIndex(), 1);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.ItemIndex(), 2);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(box.currentText(), QStringLiteral("Св.   30  до    80"));

  box.SetItemIndex(-1);
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.currentText(), QString());
  box.SetItemIndex(2);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_EQ(box.currentText(), QStringLiteral("Св.   80  до  180"));
}

// Qt's line edit keeps only the first 32,767 characters of a text by default; the windows' edits
// take a pasted text whole.
TEST(Edits, TakeAPastedTextWhole) {
  QWidget window;
  QLineEdit* edit = MakeEdit(&window, QStringLiteral("30"));
  window.show();
  EXPECT_EQ(edit->text(), QStringLiteral("30"));
  const QString pasted = QString(40000, QLatin1Char('0')) + QStringLiteral("30");
  QGuiApplication::clipboard()->setText(pasted);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text().size(), pasted.size());
  EXPECT_TRUE(edit->text() == pasted);
}

}  // namespace
}  // namespace controls
