#pragma once

#include <QRadioButton>

namespace controls {

// A radio button whose Click runs only when it becomes checked: by the user, or by the program
// through SetChecked(true). Radio buttons on one parent exclude each other. The program can
// uncheck a button, leaving none of its siblings checked, without running anything.
class RadioButton : public QRadioButton {
  Q_OBJECT

 public:
  RadioButton(QWidget* parent, const QString& text);

  void SetChecked(bool checked);

 signals:
  void Click();
};

}  // namespace controls
