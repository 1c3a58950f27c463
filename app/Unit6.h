#pragma once

#include <QLabel>

#include "form.h"
#include "memo.h"

// The about window: the program's title and what it does, its picture, and the environment it
// was built with.
class TForm6 : public controls::Form {
  Q_OBJECT

 public:
  TForm6();

  QLabel* Image1;
  controls::Memo* Memo1;
  QLabel* Label1;
};

extern TForm6* Form6;

// The environment the program is built with: Qt, the C++ standard and the compiler, a line each.
QString BuildEnvironment();
