#pragma once

#include "controls/form.h"
#include "controls/memo.h"

// The help window: what an allowance is and how the program determines it. The user reads,
// selects and copies the text; typing and pasting leave it as it is. Escape closes it.
class HelpWindow : public controls::Form {
  Q_OBJECT

 public:
  HelpWindow();

  controls::Memo* Memo1;
};

// The help text: 24 lines broken by hand to the memo's width, in 4 paragraphs.
extern const char* const kHelpText;
