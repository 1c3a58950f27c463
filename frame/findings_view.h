#pragma once

#include <QLabel>
#include <string>
#include <vector>

namespace frame {

// The route's findings under the totals: a read-only text of several lines that the mouse
// selects and copies, named «Замечания» for a screen reader. It takes no keyboard focus, so Tab
// goes round the window's controls as without it. Hidden while there are no findings.
class FindingsView : public QLabel {
 public:
  explicit FindingsView(QWidget* parent);

  // Shows the findings, one a paragraph under the heading «Замечания:», or hides the view when
  // there are none.
  void SetFindings(const std::vector<std::string>& findings);
  // Sets the view's place and the width it wraps to; returns the height it takes.
  int Place(int left, int top, int width);
};

}  // namespace frame
