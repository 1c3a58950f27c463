#include "frame/document_session.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <utility>

#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "controls/keys.h"
#include "controls/question_box.h"
#include "document/document.h"
#include "frame/document_file.h"
#include "frame/document_form.h"

namespace frame {
namespace {

QString& Folder() {
  static QString folder = QDir::homePath();
  return folder;
}

}  // namespace

DocumentSession::DocumentSession(DocumentForm& window, QString caption, QMenu* file_menu)
    : window_(window), caption_(std::move(caption)) {
  open_ = file_menu->addAction(QStringLiteral("Открыть…"), &window_, &DocumentForm::OpenAsked);
  open_->setShortcut(QKeySequence::Open);
  save_ = file_menu->addAction(QStringLiteral("Сохранить"), this, [this] { Save(); });
  save_->setShortcut(QKeySequence::Save);
  save_as_ = file_menu->addAction(QStringLiteral("Сохранить как…"), this, [this] { SaveAs(); });
  save_as_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  changes_timer_.setSingleShot(true);
  changes_timer_.setInterval(0);
  connect(&changes_timer_, &QTimer::timeout, this, &DocumentSession::UpdateCaption);
  // The window is still being made: what it holds is not asked yet.
  window_.setWindowTitle(caption_);
}

QString DocumentSession::Caption() const {
  if (path_.isEmpty()) return caption_;
  return caption_ + QStringLiteral(" — ") + QFileInfo(path_).fileName();
}

std::optional<std::string> DocumentSession::TextNow() const {
  try {
    return window_.DocumentText();
  } catch (const document::DocumentError&) {
    return std::nullopt;  // no file holds it: it differs from every saved one
  }
}

void DocumentSession::CommitTyping() {
  for (QAbstractItemView* view : window_.findChildren<QAbstractItemView*>()) {
    controls::CommitEditing(view);
  }
}

bool DocumentSession::HasUnsavedChanges() const {
  if (path_.isEmpty()) return window_.HoldsTypedWork();
  const std::optional<std::string> now = TextNow();
  return !now || now != saved_;
}

void DocumentSession::UpdateCaption() {
  changes_timer_.stop();
  window_.setWindowTitle(Caption() + (HasUnsavedChanges() ? QStringLiteral("*") : QString()));
}

void DocumentSession::Changed() {
  if (!changes_timer_.isActive()) changes_timer_.start();
}

bool DocumentSession::Save() {
  if (path_.isEmpty()) return SaveAs();
  return SaveTo(path_);
}

bool DocumentSession::SaveAs() {
  if (!save_as_->isEnabled()) return false;
  const QString path =
      controls::AskFileName(&window_, {.purpose = controls::FileQuestion::Purpose::kSave,
                                       .caption = QStringLiteral("Сохранить как"),
                                       .start = path_.isEmpty() ? LastFolder() : path_,
                                       .filter = DocumentFilter(),
                                       .extension = kDocumentExtension});
  if (path.isEmpty()) return false;
  return SaveTo(QFileInfo(path).absoluteFilePath());
}

bool DocumentSession::SaveTo(const QString& path) {
  CommitTyping();
  std::optional<std::string> text;
  try {
    text = window_.DocumentText();
  } catch (const document::DocumentError& error) {
    controls::ShowErrorBox(NotSaved(path, error.what()).toStdString());
    return false;
  }
  if (!text) return false;  // nothing to save
  if (const std::optional<QString> failure = WriteDocumentText(path, *text)) {
    controls::ShowErrorBox(failure->toStdString());
    return false;
  }
  path_ = path;
  saved_ = std::move(text);
  RememberFolder(path);
  UpdateCaption();
  return true;
}

QString DocumentSession::Question() const {
  if (path_.isEmpty()) {
    return QStringLiteral("Сохранить изменения в окне «") + caption_ + QStringLiteral("»?");
  }
  return QStringLiteral("Сохранить изменения в файле «") + QFileInfo(path_).fileName() +
         QStringLiteral("»?");
}

bool DocumentSession::MayLeave(Leaving leaving) {
  CommitTyping();
  if (!HasUnsavedChanges()) return true;
  switch (controls::AskToSave(Question())) {
    case controls::SaveAnswer::kSave:
      return Save();
    case controls::SaveAnswer::kDiscard:
      if (leaving == Leaving::kKept) {
        if (path_.isEmpty()) {
          window_.DropTypedWork();
        } else if (saved_) {
          try {
            window_.ReadDocument (*saved_)(path_);
          } catch (const document::DocumentError&) {
            // Not reached: the text was written by the window's own writer, which writes only
            // what its reader takes. The window then keeps what it shows.
          }
        }
        UpdateCaption();
      }
      return true;
    case controls::SaveAnswer::kCancel:
      break;
  }
  return false;
}

void DocumentSession::Opened(const QString& path) {
  path_ = path;
  saved_ = TextNow();
  UpdateCaption();
}

void DocumentSession::Forget() {
  path_.clear();
  saved_.reset();
  UpdateCaption();
}

void DocumentSession::EnableSaving(bool enabled) {
  save_->setEnabled(enabled);
  save_as_->setEnabled(enabled);
}

QString DocumentSession::LastFolder() { return Folder(); }

void DocumentSession::RememberFolder(const QString& path) {
  Folder() = QFileInfo(path).absolutePath();
}

QString DocumentSession::ReportFolder() const {
  return path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
}

QString DocumentSession::AskNotePdfPath() const {
  return controls::AskFileName(
      &window_, {controls::FileQuestion::Purpose::kSave, QStringLiteral("Сохранить расчёт в PDF"),
                 ReportFolder(), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf")});
}

QString DocumentSession::AskCsvPath(const QString& caption) const {
  return controls::AskFileName(&window_,
                               {controls::FileQuestion::Purpose::kSave, caption, ReportFolder(),
                                QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv")});
}

}  // namespace frame
