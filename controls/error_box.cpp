#include "error_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <string>

#include "number_text.h"

namespace controls {
namespace {

ErrorBoxHook& Hook() {
  static ErrorBoxHook hook;
  return hook;
}

void ShowModalBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace

QString ApplicationTitle(const QString& program_file_name) {
  const QString name = program_file_name.section(QLatin1Char('.'), 0, 0);
  return name.left(1).toUpper() + name.mid(1).toLower();
}

void ShowErrorBox(std::string_view message) {
  const QString caption =
      ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  const QString text = QString::fromStdString(route::ErrorBoxText(message));
  if (Hook()) {
    Hook()(caption, text);
  } else {
    ShowModalBox(caption, text);
  }
}

ErrorBoxHook SetErrorBoxHook(ErrorBoxHook hook) {
  ErrorBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace controls
