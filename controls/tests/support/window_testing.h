#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "controls/error_box.h"
#include "controls/radio_group.h"

namespace controls::testing {

// Records the error boxes shown while it lives, instead of showing them.
class ErrorBoxRecorder {
 public:
  struct Box {
    QString caption;
    QString text;
  };

  ErrorBoxRecorder()
      : previous_(SetErrorBoxHook([this](const QString& caption, const QString& text) {
          boxes_.push_back({caption, text});
        })) {}
  ~ErrorBoxRecorder() { SetErrorBoxHook(std::move(previous_)); }
  ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
  ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  std::vector<Box> boxes_;
  ErrorBoxHook previous_;
};

// A click where a user clicks a radio button, a check box or a button: on its left, at
// mid-height, where it always lands on the button whatever its text.
inline void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// A click on a memo's text, as on a link.
inline void ClickMemo(QPlainTextEdit* memo) { QTest::mouseClick(memo->viewport(), Qt::LeftButton); }

// Types text into a control key by key; unlike QTest::keyClicks it takes any letter, Cyrillic
// included.
inline void TypeText(QWidget* control, const QString& text) {
  for (const QChar letter : text) {
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(letter), Qt::NoModifier);
  }
}

// Whether a control is set to be shown, whether or not its window is on screen.
inline bool Shown(const QWidget* widget) { return !widget->isHidden(); }

// Whether every line of a memo is shown whole: none wraps and the last one ends inside the memo.
inline void ExpectAllLinesShown(QPlainTextEdit* memo) {
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
  }
  QTextCursor end(memo->document());
  end.movePosition(QTextCursor::End);
  EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
}

// Where a radio button's text ends, in its parent's coordinates, as its style draws it.
inline int TextRight(const QRadioButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  return button->geometry().left() + contents.left() +
         button->fontMetrics().horizontalAdvance(button->text());
}

// Where a group box's title box ends, as its style draws it: the title and the blank after it,
// over which the frame's line is not drawn.
inline int GroupTitleBoxRight(const QGroupBox* group) {
  QStyleOptionGroupBox option;
  option.initFrom(group);
  option.text = group->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  return group->style()
      ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
      .right();
}

// A group box's texts end this many pixels inside its outer edge: clear of the frame's two lines
// by two pixels, so that no letter touches or cuts the frame.
inline constexpr int kGroupFrameClearance = 4;

// The texts of a radio group, its title and its items, that touch or cross its frame.
inline std::vector<std::string> GroupTextFaults(const RadioGroup* group) {
  std::vector<std::string> faults;
  const int last = group->width() - 1 - kGroupFrameClearance;
  if (GroupTitleBoxRight(group) > last) faults.push_back(group->title().toStdString());
  for (int i = 0; i < group->Count(); ++i) {
    // TextRight is one past the text's last pixel.
    if (TextRight(group->Item(i)) - 1 > last) {
      faults.push_back(group->Item(i)->text().toStdString());
    }
  }
  return faults;
}

// Whether a radio group's title and each item's text end inside its frame and clear of it.
inline void ExpectTextsFit(const RadioGroup* group) {
  EXPECT_EQ(GroupTextFaults(group), std::vector<std::string>{}) << group->title().toStdString();
}

}  // namespace controls::testing
