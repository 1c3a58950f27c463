#pragma once

#include "form.h"

// The accuracy-class chooser of the casting window; its three descriptions are still to come.
class TForm7 : public controls::Form {
  Q_OBJECT

 public:
  TForm7();
};

extern TForm7* Form7;
