#pragma once

#include <QPagedPaintDevice>

#include "report/gost7505_note.h"
#include "report/note.h"
#include "report/part_note.h"

// The note laid out on paper: A4 portrait, 20 mm margins, Liberation Sans (DejaVu Sans where it
// is missing). The route table's columns take their widest text, the table's font shrinking
// until the 11 columns fit the width; a page never ends inside a table row or a working line,
// the table's titles repeat on every page it runs onto, and each page has its number at the
// foot. Needs a QGuiApplication.
namespace report {

// Sets the device's page layout and paints the note onto it, page after page. Works on any
// paged device: QPdfWriter, QPrinter.
void PaintNote(const Note& note, QPagedPaintDevice& device);

// The pages of a die forging by GOST 7505-89 on the same paper and in the same fonts: the
// inputs, how the starting index was found, each dimension's working, the table of the
// dimensions with their sizes as a drawing writes them, and the legend naming the standard and
// its tables. The table's font shrinks until its columns fit the width.
void PaintGostNote(const GostNote& note, QPagedPaintDevice& device);

// The note of the whole part, in the drawing office's frame on every page (drawing_frame.h):
// the part's own sections on the first sheet under the title block of form 2, then each
// surface's pages and the die forging's as their own notes have them, and one legend at the
// end; later sheets carry the title block of form 2a. The text keeps 5 mm from the lines.
void PaintPartNote(const PartNote& note, QPagedPaintDevice& device);

}  // namespace report
