#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include "report/diagram.h"

namespace frame {

// «Схема расположения припусков и допусков» of the calculation on view, in a window of its own
// over its calculator window: the drawing takes the window's size and is laid out again as the
// window is resized. «Файл» → «Сохранить как…» (Ctrl+S) saves it as SVG or PNG (PNG or PDF on
// Windows), the picture the window shows; Esc closes the window.
class DiagramWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DiagramWindow(QWidget* owner);

  // Shows `diagram`, captioned with `caption`; saving first offers `folder`.
  void ShowDiagram(report::Diagram diagram, const QString& caption, const QString& folder);
  const report::Diagram& Shown() const { return diagram_; }

  // Asks for a file name and writes the diagram there, whole or not at all; a failure is told in
  // the error box. Returns whether it was written.
  bool SaveAs();

  // The drawing as the window shows it.
  QWidget* Canvas() const { return canvas_; }

  QMenuBar* MainMenu1;
  QAction* SaveAs1;

 private:
  report::Diagram diagram_;
  QString folder_;
  QWidget* canvas_;
};

}  // namespace frame
