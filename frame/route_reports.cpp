#include "frame/route_reports.h"

#include <QDate>
#include <QFileInfo>

#include "controls/error_box.h"
#include "controls/print_preview.h"
#include "paint/note_files.h"
#include "paint/note_paint.h"

namespace frame {

report::Note NoteOf(const document::Document& doc, const DocumentSession& session) {
  const QString& path = session.Path();
  const QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
  return report::MakeNote(doc,
                          QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                          name.toStdString());
}

void PrintNoteOf(QWidget* window, const DocumentSession& session, const report::Note& note) {
  controls::ShowPrintPreview(window, session.Caption(),
                             [&note](QPrinter& printer) { report::PaintNote(note, printer); });
}

void SaveNotePdfOf(const DocumentSession& session, const report::Note& note) {
  const QString path = session.AskNotePdfPath();
  if (path.isEmpty()) return;
  QString error;
  if (!report::WriteNotePdf(note, path, &error)) controls::ShowErrorBox(error.toStdString());
}

void ExportTableCsvOf(const DocumentSession& session, const document::Document& doc) {
  const QString path = session.AskCsvPath(QStringLiteral("Экспорт таблицы в CSV"));
  if (path.isEmpty()) return;
  const char separator = document::PartOf(doc.input).format.decimal_separator;
  QString error;
  if (!report::WriteTableCsv(*doc.result, separator, path, &error)) {
    controls::ShowErrorBox(error.toStdString());
  }
}

}  // namespace frame
