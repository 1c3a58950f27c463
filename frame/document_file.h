#pragma once

#include <QString>
#include <optional>
#include <string>
#include <variant>

// A document as a file: read whole or not at all, written atomically, and every failure as one
// Russian sentence that names the file.
namespace frame {

// The extension of a document file and the file dialogs' filter.
inline constexpr char kDocumentExtension[] = ".varelon";
QString DocumentFilter();

// The text of the file at `path`, at most document::kMaxDocumentBytes + 1 bytes (one more is
// enough for a reader to refuse the document as too large), or the error box text when it
// cannot be read: «Файл «вал-12.varelon» не открыт: такого файла нет.»
std::variant<std::string, QString> ReadDocumentText(const QString& path);

// The error box text of the file at `path` whose document a reader refused with `reason` (a
// document::DocumentError's sentence): «Файл «вал-12.varelon» не открыт: <reason>», the reason
// going on in lower case.
QString NotOpened(const QString& path, const std::string& reason);

// Writes a document's `text` to `path` with files::WriteWhole (report::WriteWholeFile), so a
// failed save leaves the old file as it was. Returns the error box text «Файл «вал-12.varelon»
// не сохранён: <reason>.» on failure.
std::optional<QString> WriteDocumentText(const QString& path, const std::string& text);
// The error box text of a document not saved to `path` because its writer refused it with
// `reason` (a document::DocumentError's sentence).
QString NotSaved(const QString& path, const std::string& reason);

}  // namespace frame
