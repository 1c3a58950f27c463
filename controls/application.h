#pragma once

#include <QApplication>

namespace controls {

// What the program and every window test set up once, before the first window is made: the
// classic Windows style, the font substitution, the windows' font (MS Sans Serif 8 pt), the decimal
// separator from the system locale, an end of the program that comes only from closing the main
// form, and Qt's own texts in Russian (qt_translation.h).
void SetUpApplication(QApplication& app);

}  // namespace controls
