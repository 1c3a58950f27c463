#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>

#include "error_box.h"

namespace controls::testing {

// Records the error boxes shown while it lives, instead of showing them.
class ErrorBoxRecorder {
 public:
  struct Box {
    QString caption;
    QString text;
  };

  ErrorBoxRecorder()
      : previous_(SetErrorBoxHook([this](const QString& caption, const QString& text) {
          boxes_.push_back({caption, text});
        })) {}
  ~ErrorBoxRecorder() { SetErrorBoxHook(std::move(previous_)); }
  ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
  ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  std::vector<Box> boxes_;
  ErrorBoxHook previous_;
};

// Types text into a control key by key; unlike QTest::keyClicks it takes any letter, Cyrillic
// included.
inline void TypeText(QWidget* control, const QString& text) {
  for (const QChar letter : text) {
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(letter), Qt::NoModifier);
  }
}

// Whether a control is set to be shown, whether or not its window is on screen.
inline bool Shown(const QWidget* widget) { return !widget->isHidden(); }

}  // namespace controls::testing
