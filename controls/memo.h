#pragma once

#include <QPlainTextEdit>

namespace controls {

// A multi-line text box as the windows use them: the text wraps at the box's width, there are
// no scroll bars, the text starts two pixels from the edge, Tab and Shift+Tab move on to the
// window's next or previous control (they never type a tab), and a click on it runs Click (some
// memos serve as links).
class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  Memo(QWidget* parent, const QString& text);

  // No border and the window's face colour: the memo reads as text of its window.
  void SetFlat();
  // The mouse cursor over the text (the text area keeps its own cursor otherwise).
  void SetCursorShape(Qt::CursorShape shape);
  // A text to read, select and copy, with the mouse or the keyboard, but not to change: typing
  // and pasting leave it as it is.
  void SetReadOnly();
  // A link: its text can be neither changed nor selected, Enter and Space run Click as a click
  // does, and a dotted frame round the text shows when it has the keyboard focus.
  void SetLink();

 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Where the text's letters are, in the viewport's coordinates.
  QRect TextBounds() const;

  bool link_ = false;
};

}  // namespace controls
