#pragma once

#include <QPushButton>

#include "form.h"
#include "memo.h"

// The notice that a casting of the chosen size, material and class is not made. The casting
// calculation shows it without blocking; "OK" and the close box hide it.
class TForm8 : public controls::Form {
  Q_OBJECT

 public:
  TForm8();

  void Button1Click();

  controls::Memo* Memo1;
  QPushButton* Button1;
};

extern TForm8* Form8;
