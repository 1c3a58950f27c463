#pragma once

#include "form.h"
#include "memo.h"

// The accuracy-class chooser of the casting window: three descriptions of the sand-mould classes;
// a click on one selects its class in the casting window's RG2 and closes the chooser.
class TForm7 : public controls::Form {
  Q_OBJECT

 public:
  TForm7();

  void Memo1Click();
  void Memo2Click();
  void Memo3Click();

  controls::Memo* Memo1;
  controls::Memo* Memo2;
  controls::Memo* Memo3;

 private:
  void ChooseClass(int accuracy_class);
};

extern TForm7* Form7;
