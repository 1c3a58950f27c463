/*
 * Sets the notice window's title and its outer size.
 */
#include "Unit8.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : controls::Form(QStringLiteral("Информация!")) { SetOuterSize(339, 142); }
