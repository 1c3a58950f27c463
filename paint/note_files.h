#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "document/document.h"
#include "report/gost7505_note.h"
#include "report/note.h"
#include "report/part_note.h"

// The note and the table written to files whole or not at all: the bytes are made in memory and
// written by files::WriteWhole, so a failed write leaves any file already at the path as it was.
namespace report {

// Writes `bytes` to `path` with files::WriteWhole. Returns nothing when the file is in place,
// else the error box text «Файл «вал-12.varelon» не сохранён: <reason>.».
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// The note as a PDF document in memory.
QByteArray NotePdf(const Note& note);

// The die forging's note as a PDF document in memory.
QByteArray GostNotePdf(const GostNote& note);

// The part's note as a PDF document in memory.
QByteArray PartNotePdf(const PartNote& note);

// Each returns false and, when `error` is given, puts files::WriteWhole's sentence there, naming
// the file and the reason.
bool WriteNotePdf(const Note& note, const QString& path, QString* error);
bool WriteTableCsv(const document::ShownResult& result, char decimal_separator, const QString& path,
                   QString* error);
bool WriteGostNotePdf(const GostNote& note, const QString& path, QString* error);
bool WriteGostTableCsv(const gost7505::Input& in, const gost7505::Result& result,
                       const QString& path, QString* error);
bool WritePartNotePdf(const PartNote& note, const QString& path, QString* error);
bool WritePartCsv(const part::PartResult& result, char decimal_separator, const QString& path,
                  QString* error);

}  // namespace report
