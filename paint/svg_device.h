#pragma once

#include <QIODevice>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

namespace report {

// Paints `paint` into an SVG document of `size` pixels at 96 dots an inch, titled `title`,
// written to `out`. Qt SVG does it on Linux; Windows has no Qt SVG (svg_device_windows.cpp) and
// gives false, the diagram's formats there being PNG and PDF (report/diagram_formats.h).
bool PaintSvg(QIODevice& out, QSize size, const QString& title,
              const std::function<void(QPainter&)>& paint);

}  // namespace report
