#pragma once

#include <QLineEdit>

namespace controls {

// A one-line edit as the windows use them. It takes a typed or pasted text whole, however long:
// Qt's line edit keeps only the first 32,767 characters by default, and the engine reads the
// whole text.
QLineEdit* MakeEdit(QWidget* parent, const QString& text = {});

// Lets an edit take a text of any length.
void TakeWholeText(QLineEdit* edit);

}  // namespace controls
