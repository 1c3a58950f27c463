#include "frame/document_file.h"

#include <QFile>
#include <QFileInfo>
#include <string>

#include "controls/question_box.h"
#include "document/gost_document.h"
#include "document/separator.h"
#include "files/whole_file.h"
#include "paint/note_files.h"
#include "route/visible_text.h"

namespace frame {
namespace {

// The library's reasons are sentences of their own; after the file's name and a colon they go
// on in lower case (an abbreviation that starts one keeps its capitals).
QString AfterColon(const std::string& reason) {
  QString text = QString::fromStdString(reason);
  if (text.size() > 1 && text[0].isUpper() && text[1].isLower()) text[0] = text[0].toLower();
  return text;
}

QString Quoted(const QString& text) { return QStringLiteral("«") + text + QStringLiteral("»"); }

// The file's name, its control characters shown as escapes so the message stays one line.
QString ShownName(const QString& path) {
  return QString::fromStdString(route::Visible(QFileInfo(path).fileName().toStdString()));
}

QString NotOpened(const QString& path, const QString& reason) {
  return QStringLiteral("Файл ") + Quoted(ShownName(path)) + QStringLiteral(" не открыт: ") +
         reason;
}

// Why a file could not be opened for reading.
QString ReadFailure(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("такого файла нет");
  if (info.isDir()) return QStringLiteral("это папка, а не файл");
  if (!info.isReadable()) return QStringLiteral("нет права на чтение этого файла");
  return QStringLiteral("файл не удалось прочитать");
}

}  // namespace

QString DocumentFilter() {
  return QStringLiteral("Документы Варелон (*") + kDocumentExtension + ')';
}

namespace {

// The text of the file at `path` given to `read`, which may throw DocumentError; a file that
// cannot be read, or that `read` refuses, gives the error box text.
template <class Outcome, class Read>
Outcome ReadFile(const QString& path, const Read& read) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    return NotOpened(path, ReadFailure(path));
  }
  // One byte over the limit is enough for the library to refuse the document as too large.
  const QByteArray text = file.read(static_cast<qint64>(document::kMaxDocumentBytes) + 1);
  if (file.error() != QFileDevice::NoError) return NotOpened(path, ReadFailure(path));
  try {
    return read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  } catch (const document::DocumentError& error) {
    return NotOpened(path, AfterColon(error.what()));
  }
}

// The text `write` makes of a document, written whole; a document it refuses is not saved.
template <class Write>
std::optional<QString> WriteFile(const QString& path, const Write& write) {
  std::string text;
  try {
    text = write();
  } catch (const document::DocumentError& error) {
    return QString::fromStdString(files::NotSaved(QFile::encodeName(path).toStdString(),
                                                  AfterColon(error.what()).toStdString()));
  }
  return report::WriteWholeFile(path, QByteArray::fromStdString(text));
}

}  // namespace

ReadOutcome ReadDocumentFile(const QString& path, char separator) {
  return ReadFile<ReadOutcome>(path, [separator](std::string_view text) -> ReadOutcome {
    if (document::IsGostDocument(text)) return document::ReadGost(text);
    return document::WithSeparator(document::Read(text), separator);
  });
}

std::optional<QString> WriteDocumentFile(const QString& path, const document::Document& doc) {
  return WriteFile(path, [&doc] { return document::Write(doc); });
}

GostReadOutcome ReadGostDocumentFile(const QString& path) {
  return ReadFile<GostReadOutcome>(path, [](std::string_view text) {
    if (!document::IsGostDocument(text)) {
      throw document::DocumentError("Это не документ поковки по ГОСТ 7505-89.");
    }
    return document::ReadGost(text);
  });
}

std::optional<QString> WriteGostDocumentFile(const QString& path,
                                             const document::GostDocument& doc) {
  return WriteFile(path, [&doc] { return document::WriteGost(doc); });
}

bool MayLeaveChangedDocument(const QString& path, const std::function<bool()>& save) {
  const QString question = QStringLiteral("Сохранить изменения в файле «") +
                           QFileInfo(path).fileName() + QStringLiteral("»?");
  switch (controls::AskToSave(question)) {
    case controls::SaveAnswer::kSave:
      return save();
    case controls::SaveAnswer::kDiscard:
      return true;
    case controls::SaveAnswer::kCancel:
      break;
  }
  return false;
}

}  // namespace frame
