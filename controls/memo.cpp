#include "memo.h"

#include <QMouseEvent>

namespace controls {

Memo::Memo(QWidget* parent, const QString& text) : QPlainTextEdit(text, parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Qt's default of four pixels would wrap lines that were broken by hand to the box's width.
  document()->setDocumentMargin(2);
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

void Memo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Click();
}

}  // namespace controls
