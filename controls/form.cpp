#include "controls/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace controls {
namespace {

// The frame the layouts' outer sizes include: a sizeable border on each side and the caption.
constexpr int kBorder = 4;
constexpr int kCaption = 19;

}  // namespace

Form::Form(const QString& caption) : client_(new QWidget) {
  setWindowTitle(caption);
  setCentralWidget(client_);
}

Form::~Form() {
  if (main_form_ == this) main_form_ = nullptr;
}

void Form::ShowAndRaise() {
  show();
  raise();
  activateWindow();
}

void Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Sent once the window exists, so its frame is known, and before it reaches the screen.
  if (!event->spontaneous()) {
    QRect outer = frameGeometry();
    if (!placed_ && owner_ != nullptr) outer.moveCenter(owner_->frameGeometry().center());
    if (const QScreen* on = owner_ != nullptr ? owner_->screen() : screen()) {
      const QRect area = on->availableGeometry();
      // A form larger than the area, which it may be made smaller than, is made to fit it; its
      // content then scrolls.
      const QSize frame = frameGeometry().size() - size();
      const QSize fitting = size().boundedTo(area.size() - frame).expandedTo(minimumSize());
      if (fitting != size()) {
        resize(fitting);
        outer.setSize(fitting + frame);
      }
      // Right and bottom edges first, so that a form larger than the area keeps its top left
      // corner, title bar and menu on screen.
      outer.moveRight(std::min(outer.right(), area.right()));
      outer.moveBottom(std::min(outer.bottom(), area.bottom()));
      outer.moveLeft(std::max(outer.left(), area.left()));
      outer.moveTop(std::max(outer.top(), area.top()));
    }
    if (outer.topLeft() != frameGeometry().topLeft()) move(outer.topLeft());
    placed_ = true;
  }
}

void Form::SetBounds(int left, int top, int width, int height) {
  placed_ = true;
  move(left, top);
  SetOuterSize(width, height);
}

void Form::SetOuterSize(int width, int height) {
  resize(width - 2 * kBorder, height - 2 * kBorder - kCaption);
}

QScrollArea* Form::ScrollArea() {
  auto* scroll_area = new QScrollArea;
  scroll_area->setFrameShape(QFrame::NoFrame);
  scroll_area->setFocusPolicy(Qt::NoFocus);  // the window's scrolling is no stop for Tab
  takeCentralWidget();
  scroll_area->setWidget(client_);
  setCentralWidget(scroll_area);
  return scroll_area;
}

QScrollArea* Form::ScrollClient(int width, int height) {
  client_->setFixedSize(width, height);
  return ScrollArea();
}

QScrollArea* Form::ScrollLaidOutClient() {
  QScrollArea* scroll_area = ScrollArea();
  scroll_area->setWidgetResizable(true);
  return scroll_area;
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  // The loop simply ends, as when the main window closes: the other windows get no close event.
  if (this == main_form_) QCoreApplication::exit(0);
}

}  // namespace controls
