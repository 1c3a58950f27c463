#include "frame/document_file.h"

#include <QFile>
#include <QFileInfo>

#include "document/document.h"
#include "files/whole_file.h"
#include "paint/note_files.h"
#include "route/visible_text.h"

namespace frame {
namespace {

// The library's reasons are sentences of their own; after the file's name and a colon they go
// on in lower case (an abbreviation that starts one keeps its capitals).
QString AfterColon(const std::string& reason) {
  QString text = QString::fromStdString(reason);
  if (text.size() > 1 && text[0].isUpper() && text[1].isLower()) text[0] = text[0].toLower();
  return text;
}

QString Quoted(const QString& text) { return QStringLiteral("«") + text + QStringLiteral("»"); }

// The file's name, its control characters shown as escapes so the message stays one line.
QString ShownName(const QString& path) {
  return QString::fromStdString(route::Visible(QFileInfo(path).fileName().toStdString()));
}

QString NotOpenedBecause(const QString& path, const QString& reason) {
  return QStringLiteral("Файл ") + Quoted(ShownName(path)) + QStringLiteral(" не открыт: ") +
         reason;
}

// Why a file could not be opened for reading.
QString ReadFailure(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("такого файла нет");
  if (info.isDir()) return QStringLiteral("это папка, а не файл");
  if (!info.isReadable()) return QStringLiteral("нет права на чтение этого файла");
  return QStringLiteral("файл не удалось прочитать");
}

}  // namespace

QString DocumentFilter() {
  return QStringLiteral("Документы Варелон (*") + kDocumentExtension + ')';
}

std::variant<std::string, QString> ReadDocumentText(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    return NotOpenedBecause(path, ReadFailure(path));
  }
  const QByteArray text = file.read(static_cast<qint64>(document::kMaxDocumentBytes) + 1);
  if (file.error() != QFileDevice::NoError) return NotOpenedBecause(path, ReadFailure(path));
  return text.toStdString();
}

QString NotOpened(const QString& path, const std::string& reason) {
  return NotOpenedBecause(path, AfterColon(reason));
}

std::optional<QString> WriteDocumentText(const QString& path, const std::string& text) {
  return report::WriteWholeFile(path, QByteArray::fromStdString(text));
}

QString NotSaved(const QString& path, const std::string& reason) {
  return QString::fromStdString(
      files::NotSaved(path.toUtf8().toStdString(), AfterColon(reason).toStdString()));
}

}  // namespace frame
