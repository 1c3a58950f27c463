#include "files/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace files {
namespace {

QString Quoted(const QString& text) { return QStringLiteral("«") + text + QStringLiteral("»"); }

QString Native(const QString& path) { return Quoted(QDir::toNativeSeparators(path)); }

// Why the file could not be opened for writing in its folder: the nearest part of the path that
// is there tells whether a folder is missing or a file stands where a folder should be.
QString OpenFailure(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("под этим именем уже есть папка");
  QFileInfo folder(info.absolutePath());
  QString missing;
  while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != missing) {
    missing = folder.absoluteFilePath();
    folder = QFileInfo(folder.absolutePath());
  }
  if (!folder.isDir())
    return Native(folder.absoluteFilePath()) + QStringLiteral(" — это файл, а не папка");
  if (!missing.isEmpty()) {
    return QStringLiteral("папки ") + Native(missing) + QStringLiteral(" не существует");
  }
  if (info.exists() && !info.isWritable()) return QStringLiteral("файл защищён от записи");
  if (!QFileInfo(info.absolutePath()).isWritable()) {
    return QStringLiteral("нет права на запись в папку ") + Native(info.absolutePath());
  }
  return QStringLiteral("файл не удалось создать в папке ") + Native(info.absolutePath());
}

// Why writing the bytes or putting the file in place failed.
QString WriteFailure(const QString& path, qint64 size) {
  const QStorageInfo storage(QFileInfo(path).absolutePath());
  if (storage.isValid() && storage.bytesAvailable() < size + 4096) {
    return QStringLiteral("на диске не хватает места");
  }
  return QStringLiteral("запись на диск не удалась");
}

}  // namespace

QString NotSaved(const QString& path, const QString& reason) {
  const bool sentence = reason.endsWith(u'.') || reason.endsWith(u'!') || reason.endsWith(u'?');
  return QStringLiteral("Файл ") + Quoted(QFileInfo(path).fileName()) +
         QStringLiteral(" не сохранён: ") + reason + (sentence ? QString() : QStringLiteral("."));
}

std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered: a buffered QSaveFile takes a write the disk cut short (full, or over a size
  // limit) for a whole one and commits the cut file in place of the old. Written directly, every
  // short count is seen here, and the file is never committed.
  if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return NotSaved(path, OpenFailure(path));
  }
  const qint64 size = bytes.size();
  qint64 written = 0;
  while (written < size) {
    const qint64 now = file.write(bytes.constData() + written, size - written);
    if (now <= 0) break;
    written += now;
  }
  if (written != size) {
    file.cancelWriting();
    return NotSaved(path, WriteFailure(path, size));
  }
  if (!file.commit()) return NotSaved(path, WriteFailure(path, size));
  return std::nullopt;
}

}  // namespace files
