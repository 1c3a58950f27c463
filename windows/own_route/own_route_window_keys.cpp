// The window «Свой маршрут» from the keyboard: the keys that calculate.
#include "controls/keys.h"
#include "windows/own_route/own_route_window.h"

void OwnRouteWindow::SetUpKeys() {
  connect(EditSize, &QLineEdit::returnPressed, this, &OwnRouteWindow::CalculateFromKeys);
  controls::AddWindowKeys(this,
                          {QKeySequence(Qt::CTRL | Qt::Key_Return),
                           QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::Key_F9)},
                          [this] { CalculateFromKeys(); });
}

void OwnRouteWindow::CalculateFromKeys() {
  controls::CommitEditing(Rows);
  controls::CommitEditing(Components);
  CalculateButton->click();
}
