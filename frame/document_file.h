#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "document/document.h"
#include "document/gost_document.h"

// A calculation document as a file: read whole or not at all, written atomically, and every
// failure as one Russian sentence that names the file.
namespace frame {

// The extension of a document file and the file dialogs' filter.
inline constexpr char kDocumentExtension[] = ".varelon";
QString DocumentFilter();

// Reads and checks the document of any kind in the file at `path`: a calculator window's, its
// texts re-expressed with `separator` (document::WithSeparator), or a die forging's by GOST
// 7505-89, its texts as saved. A file that cannot be read, is larger than
// document::kMaxDocumentBytes or is no document this program opens gives the error box text
// «Файл «вал-12.varelon» не открыт: <reason>».
using ReadOutcome = std::variant<document::Document, document::GostDocument, QString>;
ReadOutcome ReadDocumentFile(const QString& path, char separator);

// Writes the document to `path` with files::WriteWhole (report::WriteWholeFile), so a failed save
// leaves the old file as it was. Returns the error box text «Файл «вал-12.varelon» не сохранён:
// <reason>.» on failure.
std::optional<QString> WriteDocumentFile(const QString& path, const document::Document& doc);

// The same for a document of a die forging by GOST 7505-89 (document/gost_document.h), its texts
// as saved; a document of another kind is refused by name.
using GostReadOutcome = std::variant<document::GostDocument, QString>;
GostReadOutcome ReadGostDocumentFile(const QString& path);
std::optional<QString> WriteGostDocumentFile(const QString& path,
                                             const document::GostDocument& doc);

// Before the document open from `path`, changed since last saved or opened, is left: asks whether
// to save the changes. True to go on (saved by `save`, or discarded), false to stay.
bool MayLeaveChangedDocument(const QString& path, const std::function<bool()>& save);

}  // namespace frame
