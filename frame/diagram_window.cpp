#include "frame/diagram_window.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "paint/diagram_paint.h"

namespace frame {
namespace {

constexpr int kMargin = 12;

// The drawing, laid out afresh at every paint for the size the canvas has.
class DiagramCanvas : public QWidget {
 public:
  DiagramCanvas(QWidget* parent, const report::Diagram& diagram)
      : QWidget(parent), diagram_(diagram) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMinimumSize(320, 240);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (diagram_.stages.size() < 2) return;
    QPainter painter(this);
    report::PaintDiagram(diagram_, painter,
                         QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin), true);
  }

 private:
  const report::Diagram& diagram_;
};

}  // namespace

DiagramWindow::DiagramWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAccessibleName(QString::fromUtf8(report::kDiagramTitle.data(),
                                      static_cast<qsizetype>(report::kDiagramTitle.size())));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainMenu1 = new QMenuBar(this);
  QMenu* file = MainMenu1->addMenu(QStringLiteral("Файл"));
  SaveAs1 = file->addAction(QStringLiteral("Сохранить как…"), this, &DiagramWindow::SaveAs);
  SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("Закрыть"), this, &QWidget::close);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  layout->setMenuBar(MainMenu1);
  canvas_ = new DiagramCanvas(this, diagram_);
  canvas_->setAccessibleName(accessibleName());
  layout->addWidget(canvas_);
  resize(1000, 700);
}

void DiagramWindow::ShowDiagram(report::Diagram diagram, const QString& caption,
                                const QString& folder) {
  diagram_ = std::move(diagram);
  folder_ = folder;
  setWindowTitle(caption);
  canvas_->update();
  show();
  raise();
  activateWindow();
}

bool DiagramWindow::SaveAs() {
  // The name says the format, one of this system's (SVG and PNG on Linux, PNG and PDF on
  // Windows); a name that says none gets the first.
  QStringList filters;
  for (const report::DiagramFormat format : report::DiagramFormats()) {
    const QString suffix = QString::fromLatin1(report::DiagramSuffix(format));
    filters << QString::fromLatin1(report::DiagramFormatName(format)) + QStringLiteral(" (*.") +
                   suffix + QStringLiteral(")");
  }
  QString path = controls::AskFileName(
      this, {controls::FileQuestion::Purpose::kSave, QStringLiteral("Сохранить схему припусков"),
             folder_, filters.join(QStringLiteral(";;")), QString()});
  if (path.isEmpty()) return false;
  if (!report::DiagramFormatOf(path.toStdString())) {
    path += QStringLiteral(".") +
            QString::fromLatin1(report::DiagramSuffix(report::DiagramFormats().front()));
  }
  // The picture the window shows, at its size: the drawing's width and height in pixels.
  const QSize size = canvas_->size();
  QString error;
  if (!report::WriteDiagram(diagram_, path, size.width(), size.height(), &error)) {
    controls::ShowErrorBox(error.toStdString());
    return false;
  }
  return true;
}

}  // namespace frame
