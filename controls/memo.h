#pragma once

#include <QPlainTextEdit>

namespace controls {

// A multi-line text box as the windows use them: the text wraps at the box's width, there are
// no scroll bars, the text starts two pixels from the edge, and a click on it runs Click (some
// memos serve as links).
class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  Memo(QWidget* parent, const QString& text);

  // No border and the window's face colour: the memo reads as text of its window.
  void SetFlat();
  // The mouse cursor over the text (the text area keeps its own cursor otherwise).
  void SetCursorShape(Qt::CursorShape shape);

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace controls
