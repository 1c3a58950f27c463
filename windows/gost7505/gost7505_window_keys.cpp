// The window of a die forging by GOST 7505-89 from the keyboard: the keys that calculate.
#include "controls/keys.h"
#include "windows/gost7505/gost7505_window.h"

void Gost7505Window::SetUpKeys() {
  for (QLineEdit* edit : {EditMass, EditKr, EditEnvelope[0], EditEnvelope[1], EditEnvelope[2]}) {
    connect(edit, &QLineEdit::returnPressed, this, &Gost7505Window::CalculateFromKeys);
  }
  controls::AddWindowKeys(this,
                          {QKeySequence(Qt::CTRL | Qt::Key_Return),
                           QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::Key_F9)},
                          [this] { CalculateFromKeys(); });
  CalculateButton->setToolTip(QStringLiteral("Ctrl+Enter, F9"));
}

void Gost7505Window::CalculateFromKeys() {
  controls::CommitEditing(Dimensions);
  CalculateButton->click();
}
