#pragma once

#include <QPushButton>

#include "controls/form.h"
#include "controls/memo.h"

// The notice that a casting of the chosen size, material and class is not made. The casting
// calculation shows it without blocking; "OK" (Enter), Escape and the close box hide it.
class NotMadeNotice : public controls::Form {
  Q_OBJECT

 public:
  NotMadeNotice();

  void Button1Click();

  controls::Memo* Memo1;
  QPushButton* Button1;
};
