#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The one way the program writes a user's file: through a temporary file in the target's folder
// that takes the old file's place only once every byte is written, so a failed write leaves the
// old file as it was and nothing beside it.
namespace files {

// Writes `bytes` to `path`. Returns nothing when the file is in place, else the error box text
// «Файл «вал-12.varelon» не сохранён: <reason>.», the reason one of: a folder on the way is
// missing, a file stands where a folder should be, a folder has the file's name, the file or its
// folder may not be written, the disk has no room, the disk refused the write.
std::optional<QString> WriteWhole(const QString& path, const QByteArray& bytes);

// «Файл «вал-12.varelon» не сохранён: <reason>.» for a reason found before writing (the document
// library refusing the document, say); the full stop is added unless the reason ends a sentence.
QString NotSaved(const QString& path, const QString& reason);

}  // namespace files
