#include "paint/note_files.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <optional>

#include "files/whole_file.h"
#include "paint/note_paint.h"
#include "report/csv.h"

namespace report {
namespace {

bool Write(const QByteArray& bytes, const QString& path, QString* error) {
  const std::optional<QString> failure = WriteWholeFile(path, bytes);
  if (failure && error) *error = *failure;
  return !failure;
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const std::string name = QFile::encodeName(path).toStdString();
  const std::optional<std::string> reason =
      files::WriteWhole(name, std::string_view(bytes.constData(), bytes.size()));
  if (!reason) return std::nullopt;
  return QString::fromStdString(files::NotSaved(name, *reason));
}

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

bool WriteNotePdf(const Note& note, const QString& path, QString* error) {
  return Write(NotePdf(note), path, error);
}

bool WriteTableCsv(const document::ShownResult& result, char decimal_separator, const QString& path,
                   QString* error) {
  return Write(QByteArray::fromStdString(CsvText(result, decimal_separator)), path, error);
}

}  // namespace report
