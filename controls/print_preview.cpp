/*
 * Hands the caller's painting to the installed hook, or else to a modal preview on a
 * high-resolution printer that lives as long as the call.
 */
#include "controls/print_preview.h"

#include <QPrintPreviewDialog>
#include <utility>

namespace controls {
namespace {

PrintPreviewHook& Hook() {
  static PrintPreviewHook hook;
  return hook;
}

}  // namespace

void ShowPrintPreview(QWidget* parent, const QString& caption, const PaintPages& paint) {
  if (Hook()) {
    Hook()(paint);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(caption);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(caption);
  // The preview may ask for the pages more than once, so painting must be repeatable. The
  // reference stays valid because exec blocks until the dialog closes.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&paint](QPrinter* pages) { paint(*pages); });
  dialog.exec();
}

PrintPreviewHook SetPrintPreviewHook(PrintPreviewHook hook) {
  PrintPreviewHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace controls
