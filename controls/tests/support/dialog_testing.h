#pragma once

#include <QString>
#include <deque>
#include <utility>
#include <vector>

#include "controls/file_dialog.h"
#include "controls/question_box.h"

namespace controls::testing {

// Answers the file dialogs while it lives, with the paths given, in order, and records what was
// asked; once the paths run out it answers as a cancelled dialog.
class FileDialogAnswers {
 public:
  explicit FileDialogAnswers(std::vector<QString> paths = {})
      : paths_(paths.begin(), paths.end()),
        previous_(SetFileDialogHook([this](const FileQuestion& question) {
          questions_.push_back(question);
          if (paths_.empty()) return QString();
          QString path = std::move(paths_.front());
          paths_.pop_front();
          return path;
        })) {}
  ~FileDialogAnswers() { SetFileDialogHook(std::move(previous_)); }
  FileDialogAnswers(const FileDialogAnswers&) = delete;
  FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

  void Add(QString path) { paths_.push_back(std::move(path)); }
  const std::vector<FileQuestion>& questions() const { return questions_; }

 private:
  std::deque<QString> paths_;
  std::vector<FileQuestion> questions_;
  FileDialogHook previous_;
};

// Answers the question whether to save changes while it lives, with the answers given, in order,
// and records the questions; once the answers run out it answers "Отмена".
class SaveQuestionAnswers {
 public:
  explicit SaveQuestionAnswers(std::vector<SaveAnswer> answers = {})
      : answers_(answers.begin(), answers.end()),
        previous_(SetSaveQuestionHook([this](const QString& caption, const QString& text) {
          captions_.push_back(caption);
          texts_.push_back(text);
          if (answers_.empty()) return SaveAnswer::kCancel;
          const SaveAnswer answer = answers_.front();
          answers_.pop_front();
          return answer;
        })) {}
  ~SaveQuestionAnswers() { SetSaveQuestionHook(std::move(previous_)); }
  SaveQuestionAnswers(const SaveQuestionAnswers&) = delete;
  SaveQuestionAnswers& operator=(const SaveQuestionAnswers&) = delete;

  const std::vector<QString>& captions() const { return captions_; }
  const std::vector<QString>& texts() const { return texts_; }

 private:
  std::deque<SaveAnswer> answers_;
  std::vector<QString> captions_;
  std::vector<QString> texts_;
  SaveQuestionHook previous_;
};

}  // namespace controls::testing
