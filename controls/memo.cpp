#include "controls/memo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextLayout>

namespace controls {

Memo::Memo(QWidget* parent, const QString& text) : QPlainTextEdit(text, parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Qt's default of four pixels would wrap lines that were broken by hand to the box's width.
  document()->setDocumentMargin(2);
  // A tab typed into a memo would trap a keyboard user in it.
  setTabChangesFocus(true);
}

void Memo::SetFlat() {
  setFrameShape(QFrame::NoFrame);
  QPalette flat = palette();
  flat.setColor(QPalette::Base, flat.color(QPalette::Window));
  setPalette(flat);
}

void Memo::SetCursorShape(Qt::CursorShape shape) {
  setCursor(shape);
  viewport()->setCursor(shape);
}

void Memo::SetReadOnly() {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);  // still a tab stop, as a read-only text box is
}

void Memo::SetLink() {
  link_ = true;
  setReadOnly(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::StrongFocus);
}

void Memo::keyPressEvent(QKeyEvent* event) {
  const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Space;
  if (link_ && activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    emit Click();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void Memo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Click();
}

void Memo::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (!link_ || !hasFocus()) return;
  // A link has no text cursor: the focus frame is all that tells a keyboard user where they are.
  QPainter painter(viewport());
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = TextBounds();
  option.backgroundColor = palette().color(QPalette::Base);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void Memo::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (link_) viewport()->update();
}

void Memo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (link_) viewport()->update();
}

QRect Memo::TextBounds() const {
  QRectF bounds;
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QPointF top_left = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      if (line.naturalTextWidth() > 0) bounds |= line.naturalTextRect().translated(top_left);
    }
  }
  // A pixel or two of room round the letters, inside the memo.
  return bounds.toAlignedRect().adjusted(-2, -1, 2, 1) & viewport()->rect();
}

}  // namespace controls
