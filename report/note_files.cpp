#include "report/note_files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/csv.h"
#include "report/note_paint.h"

namespace report {
namespace {

// Why a file could not be made at `path`: the folder it would go into first, then the file
// device's own word for the failure.
QString Reason(const QString& path, const QFileDevice& file) {
  const QFileInfo target(path);
  if (target.isDir()) return QStringLiteral("по этому пути уже есть папка");
  // The nearest existing ancestor tells a missing folder from a file standing in its way.
  QString folder = target.absolutePath();
  QFileInfo ancestor(folder);
  while (!ancestor.exists() && ancestor.absolutePath() != ancestor.absoluteFilePath()) {
    ancestor = QFileInfo(ancestor.absolutePath());
  }
  if (!ancestor.isDir()) {
    return QStringLiteral("«%1» — файл, а не папка")
        .arg(QDir::toNativeSeparators(ancestor.absoluteFilePath()));
  }
  if (ancestor.absoluteFilePath() != QFileInfo(folder).absoluteFilePath()) {
    return QStringLiteral("папки «%1» нет").arg(QDir::toNativeSeparators(folder));
  }
  switch (file.error()) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("нет права на запись в папку «%1»")
          .arg(QDir::toNativeSeparators(folder));
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
      return QStringLiteral("запись не удалась (нет места на диске?)");
    case QFileDevice::RenameError:
      return QStringLiteral("готовый файл не удалось поставить на место прежнего");
    default:
      if (!QFileInfo(folder).isWritable()) {
        return QStringLiteral("нет права на запись в папку «%1»")
            .arg(QDir::toNativeSeparators(folder));
      }
      return QStringLiteral("файл не открывается для записи (%1)").arg(file.errorString());
  }
}

bool Fail(const QString& path, const QFileDevice& file, QString* error) {
  if (error) {
    *error = QStringLiteral("Файл «%1» не записан: %2.")
                 .arg(QDir::toNativeSeparators(path), Reason(path, file));
  }
  return false;
}

}  // namespace

QByteArray NotePdf(const Note& note) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(note.title + " — " + note.kind_name));
    writer.setCreator(QStringLiteral("Варелон"));
    PaintNote(note, writer);
  }
  buffer.close();
  return bytes;
}

bool WriteFileAtomically(const QByteArray& bytes, const QString& path, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Fail(path, file, error);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return Fail(path, file, error);
  }
  if (!file.commit()) return Fail(path, file, error);
  return true;
}

bool WriteNotePdf(const Note& note, const QString& path, QString* error) {
  return WriteFileAtomically(NotePdf(note), path, error);
}

bool WriteTableCsv(const document::ShownResult& result, char decimal_separator, const QString& path,
                   QString* error) {
  return WriteFileAtomically(QByteArray::fromStdString(CsvText(result, decimal_separator)), path,
                             error);
}

}  // namespace report
