#pragma once

#include "form.h"
#include "memo.h"

// The help window: what an allowance is and how the program determines it. The user reads,
// selects and copies the text; typing and pasting leave it as it is.
class TForm5 : public controls::Form {
  Q_OBJECT

 public:
  TForm5();

  controls::Memo* Memo1;
};

extern TForm5* Form5;

// The help text: 24 lines broken by hand to the memo's width, in 4 paragraphs.
extern const char* const kHelpText;
