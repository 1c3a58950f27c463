#pragma once

#include <QLabel>

#include "controls/form.h"
#include "controls/memo.h"

// The about window: the program's title and what it does, its picture, and the environment it
// was built with. Escape closes it.
class AboutWindow : public controls::Form {
  Q_OBJECT

 public:
  AboutWindow();

  QLabel* Image1;
  controls::Memo* Memo1;
  QLabel* Label1;
};

// What the window is, as the main window's help menu says: it also names the window's text.
inline constexpr char kAboutTitle[] = "О программе";

// The environment the program is built with: Qt, the C++ standard and the compiler, a line each.
QString BuildEnvironment();
