#pragma once

#include <string_view>

#include "controls/form.h"
#include "controls/memo.h"

// The accuracy-class chooser of the casting window: three descriptions of the sand-mould classes;
// a click on one emits its class (the program selects it in the casting window's RG2) and closes
// the chooser; Escape closes it with no class chosen.
class ClassChooser : public controls::Form {
  Q_OBJECT

 public:
  ClassChooser();

  void Memo1Click();
  void Memo2Click();
  void Memo3Click();

  controls::Memo* Memo1;
  controls::Memo* Memo2;
  controls::Memo* Memo3;

 signals:
  // 0, 1 or 2: the class whose description was clicked.
  void ClassChosen(int accuracy_class);

 private:
  void ChooseClass(int accuracy_class);
};

// The chooser's caption, which also names the casting window's link to it.
inline constexpr std::string_view kClassChooserCaption = "Выбор класса точности";
