#include "frame/document_file.h"

#include <QFile>
#include <QFileInfo>
#include <string>

#include "document/separator.h"
#include "files/whole_file.h"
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

QString NotOpened(const QString& path, const QString& reason) {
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

ReadOutcome ReadDocumentFile(const QString& path, char separator) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    return NotOpened(path, ReadFailure(path));
  }
  // One byte over the limit is enough for the library to refuse the document as too large.
  const QByteArray text = file.read(static_cast<qint64>(document::kMaxDocumentBytes) + 1);
  if (file.error() != QFileDevice::NoError) return NotOpened(path, ReadFailure(path));
  try {
    return document::WithSeparator(
        document::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
        separator);
  } catch (const document::DocumentError& error) {
    return NotOpened(path, AfterColon(error.what()));
  }
}

std::optional<QString> WriteDocumentFile(const QString& path, const document::Document& doc) {
  std::string text;
  try {
    text = document::Write(doc);
  } catch (const document::DocumentError& error) {
    return files::NotSaved(path, AfterColon(error.what()));
  }
  return files::WriteWhole(path, QByteArray::fromStdString(text));
}

}  // namespace frame
