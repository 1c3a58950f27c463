#pragma once

#include <QWidget>
#include <optional>

#include "document/document.h"
#include "frame/document_session.h"
#include "report/note.h"

// The results on paper of a route on view, as every window of a route calculation offers them in
// its «Файл» menu: the calculation note printed or saved as PDF, and the table as CSV. A file is
// written whole or not at all; a failure is told in the error box.
namespace frame {

// The note of `doc` (a calculation with its result), dated today, named after the session's open
// document (none when no file is open).
report::Note NoteOf(const document::Document& doc, const DocumentSession& session);

// «Печать…»: the note in Qt's print preview, from which it is printed.
void PrintNoteOf(QWidget* window, const DocumentSession& session, const report::Note& note);
// «Сохранить расчёт в PDF…»: asks for a file, first offered beside the open document.
void SaveNotePdfOf(const DocumentSession& session, const report::Note& note);
// «Экспорт таблицы в CSV…»: the result's table and totals.
void ExportTableCsvOf(const DocumentSession& session, const document::Document& doc);

}  // namespace frame
