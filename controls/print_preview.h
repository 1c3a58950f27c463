#pragma once

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>

namespace controls {

// Paints the pages of a document on a printer (or the preview's stand-in for one).
using PaintPages = std::function<void(QPrinter& printer)>;

// Shows Qt's modal print preview of the pages `paint` draws, from which the user prints them.
void ShowPrintPreview(QWidget* parent, const QString& caption, const PaintPages& paint);

// What ShowPrintPreview does instead of the dialog: it gets the painting. Tests put a hook here
// so that no test waits on a modal dialog; an empty hook brings the dialog back. Returns the hook
// it replaces.
using PrintPreviewHook = std::function<void(const PaintPages& paint)>;
PrintPreviewHook SetPrintPreviewHook(PrintPreviewHook hook);

}  // namespace controls
