#pragma once

#include <QPagedPaintDevice>

#include "report/note.h"

// The note laid out on paper: A4 portrait, 20 mm margins, Liberation Sans (DejaVu Sans where it
// is missing). The route table's columns take their widest text, the table's font shrinking
// until the 11 columns fit the width; a page never ends inside a table row or a working line,
// the table's titles repeat on every page it runs onto, and each page has its number at the
// foot. Needs a QGuiApplication.
namespace report {

// Sets the device's page layout and paints the note onto it, page after page. Works on any
// paged device: QPdfWriter, QPrinter.
void PaintNote(const Note& note, QPagedPaintDevice& device);

}  // namespace report
