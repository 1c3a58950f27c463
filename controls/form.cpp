#include "form.h"

#include <QCloseEvent>
#include <QCoreApplication>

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

void Form::SetBounds(int left, int top, int width, int height) {
  move(left, top);
  SetOuterSize(width, height);
}

void Form::SetOuterSize(int width, int height) {
  resize(width - 2 * kBorder, height - 2 * kBorder - kCaption);
}

QScrollArea* Form::ScrollClient(int width, int height) {
  auto* scroll_area = new QScrollArea;
  scroll_area->setFrameShape(QFrame::NoFrame);
  scroll_area->setFocusPolicy(Qt::NoFocus);  // the window's scrolling is no stop for Tab
  takeCentralWidget();
  client_->setFixedSize(width, height);
  scroll_area->setWidget(client_);
  setCentralWidget(scroll_area);
  return scroll_area;
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  // The loop simply ends, as when the main window closes: the other windows get no close event.
  if (this == main_form_) QCoreApplication::exit(0);
}

}  // namespace controls
