#pragma once

#include "form.h"

// The notice that a casting is not made; its text and "OK" are still to come.
class TForm8 : public controls::Form {
  Q_OBJECT

 public:
  TForm8();
};

extern TForm8* Form8;
