#pragma once

#include <QPixmap>

// The about window's 38 by 38 picture: the yellow diamond road-works sign, a black worker with a
// shovel on it, on a light grey ground.
QPixmap RoadWorksSign();
