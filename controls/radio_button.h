#pragma once

#include <QAbstractButton>
#include <QRadioButton>
#include <vector>

namespace controls {

// A radio button whose Click runs only when it becomes checked: by the user, or by the program
// through SetChecked(true). Radio buttons on one parent exclude each other, and Tab stops at the
// checked one of them (KeepTabOnChecked). The program can uncheck a button, leaving none of its
// siblings checked, without running anything.
class RadioButton : public QRadioButton {
  Q_OBJECT

 public:
  RadioButton(QWidget* parent, const QString& text);

  void SetChecked(bool checked);

 signals:
  void Click();
};

// Tab stops at the checked button of a set of radio buttons, or at the first when none is
// checked: the set is one choice. Qt alone stops at the one that last had the focus, which a
// choice the program makes (a document opened) does not move.
void KeepTabOnChecked(const std::vector<QAbstractButton*>& set);

}  // namespace controls
