#include "note_maker.h"

#include <QDate>

#include "note.h"
#include "note_files.h"

namespace cli {
namespace {

// Qt's own warnings (a runtime folder it would like, fonts it looks for) are not varelon-calc's
// messages; its standard error says only what the user must know.
void QuietQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) qt_message_output(type, context, message);
}

}  // namespace

std::string NotePainter::operator()(const document::Document& doc, const std::string& name) {
  if (!app_) {
    // varelon-calc shows nothing, so it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessage);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  const std::string date =
      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  return report::NotePdf(report::MakeNote(doc, date, name)).toStdString();
}

}  // namespace cli
