#include "frame/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <string>

#include "document/separator.h"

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

QString NotOpened(const QString& path, const QString& reason) {
  return QStringLiteral("Файл ") + Quoted(QFileInfo(path).fileName()) +
         QStringLiteral(" не открыт: ") + reason;
}

QString NotSaved(const QString& path, const QString& reason) {
  return QStringLiteral("Файл ") + Quoted(QFileInfo(path).fileName()) +
         QStringLiteral(" не сохранён: ") + reason;
}

// Why a file could not be opened for reading.
QString ReadFailure(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("такого файла нет");
  if (info.isDir()) return QStringLiteral("это папка, а не файл");
  if (!info.isReadable()) return QStringLiteral("нет права на чтение этого файла");
  return QStringLiteral("файл не удалось прочитать");
}

// Why a file could not be opened for writing in its folder: the nearest part of the path that is
// there tells whether a folder is missing or a file stands where a folder should be.
QString OpenForWritingFailure(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("под этим именем уже есть папка");
  QFileInfo folder(info.absolutePath());
  QString missing;
  while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != missing) {
    missing = folder.absoluteFilePath();
    folder = QFileInfo(folder.absolutePath());
  }
  if (!folder.isDir()) {
    return Quoted(QDir::toNativeSeparators(folder.absoluteFilePath())) +
           QStringLiteral(" — это файл, а не папка");
  }
  if (!missing.isEmpty()) {
    return QStringLiteral("папки ") + Quoted(QDir::toNativeSeparators(missing)) +
           QStringLiteral(" не существует");
  }
  if (info.exists() && !info.isWritable()) return QStringLiteral("файл защищён от записи");
  if (!QFileInfo(info.absolutePath()).isWritable()) {
    return QStringLiteral("нет права на запись в папку ") +
           Quoted(QDir::toNativeSeparators(info.absolutePath()));
  }
  return QStringLiteral("файл не удалось создать в папке ") +
         Quoted(QDir::toNativeSeparators(info.absolutePath()));
}

// Why writing the text or putting the file in place failed.
QString WriteFailure(const QString& path, qint64 size) {
  const QStorageInfo storage(QFileInfo(path).absolutePath());
  if (storage.isValid() && storage.bytesAvailable() < size + 4096) {
    return QStringLiteral("на диске не хватает места");
  }
  return QStringLiteral("запись на диск не удалась");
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
    return NotSaved(path, AfterColon(error.what()));
  }
  QSaveFile file(path);
  // Unbuffered: a buffered QSaveFile takes a write the disk cut short (full, or over a size
  // limit) for a whole one and commits the cut file in place of the old. Written directly, the
  // short count is seen here, and the file is never committed.
  if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return NotSaved(path, OpenForWritingFailure(path));
  }
  const auto size = static_cast<qint64>(text.size());
  qint64 written = 0;
  while (written < size) {
    const qint64 now = file.write(text.data() + written, size - written);
    if (now <= 0) break;
    written += now;
  }
  if (written != size || !file.commit()) return NotSaved(path, WriteFailure(path, size));
  return std::nullopt;
}

}  // namespace frame
