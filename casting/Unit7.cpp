/*
 * Sets the accuracy-class window's title and fixes its outer size.
 */
#include "Unit7.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : controls::Form(QStringLiteral("Выбор класса точности")) {
  SetOuterSize(310, 136);
}
