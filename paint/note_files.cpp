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
  // files:: takes UTF-8 paths on every system (Windows' own 8-bit code page cannot hold them all).
  const std::string name = path.toUtf8().toStdString();
  const std::optional<std::string> reason =
      files::WriteWhole(name, std::string_view(bytes.constData(), bytes.size()));
  if (!reason) return std::nullopt;
  return QString::fromStdString(files::NotSaved(name, *reason));
}

namespace {

// The PDF of pages `paint` draws, under its title.
template <class Paint>
QByteArray Pdf(const std::string& title, const Paint& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(QStringLiteral("Варелон"));
    paint(writer);
  }
  buffer.close();
  return bytes;
}

}  // namespace

QByteArray NotePdf(const Note& note) {
  return Pdf(note.title + " — " + note.kind_name,
             [&note](QPdfWriter& writer) { PaintNote(note, writer); });
}

QByteArray GostNotePdf(const GostNote& note) {
  return Pdf(note.title + " — " + std::string(kGostTitle),
             [&note](QPdfWriter& writer) { PaintGostNote(note, writer); });
}

QByteArray PartNotePdf(const PartNote& note) {
  return Pdf(note.title + " — " + note.part_name,
             [&note](QPdfWriter& writer) { PaintPartNote(note, writer); });
}

bool WritePartNotePdf(const PartNote& note, const QString& path, QString* error) {
  return Write(PartNotePdf(note), path, error);
}

bool WritePartCsv(const part::PartResult& result, char decimal_separator, const QString& path,
                  QString* error) {
  return Write(QByteArray::fromStdString(PartCsvText(result, decimal_separator)), path, error);
}

bool WriteNotePdf(const Note& note, const QString& path, QString* error) {
  return Write(NotePdf(note), path, error);
}

bool WriteGostNotePdf(const GostNote& note, const QString& path, QString* error) {
  return Write(GostNotePdf(note), path, error);
}

bool WriteGostTableCsv(const gost7505::Input& in, const gost7505::Result& result,
                       const QString& path, QString* error) {
  return Write(QByteArray::fromStdString(GostCsvText(in, result)), path, error);
}

bool WriteTableCsv(const document::ShownResult& result, char decimal_separator, const QString& path,
                   QString* error) {
  return Write(QByteArray::fromStdString(CsvText(result, decimal_separator)), path, error);
}

}  // namespace report
