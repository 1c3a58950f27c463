#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The road-works sign: a yellow diamond with a black worker digging with a shovel. The about
// window shows it at 38 by 38 pixels on a light grey ground; the program's icon is the same
// drawing on a transparent ground, as PNGs and as SVG.

// The about window's picture.
QPixmap RoadWorksSign();

// The icon at `size` by `size` pixels, transparent around the sign.
QImage RoadWorksIcon(int size);

// The icon as an SVG document, drawn from the same shapes.
QString RoadWorksIconSvg();
