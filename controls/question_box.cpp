/*
 * Asks whether to save and returns one of three answers, from the installed hook or else from a
 * modal box over the active window. The caption is made from the program file's name before that
 * choice, so a hook gets the same caption and text as the box would.
 */
#include "controls/question_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "controls/error_box.h"

namespace controls {
namespace {

SaveQuestionHook& Hook() {
  static SaveQuestionHook hook;
  return hook;
}

SaveAnswer ShowModalBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  // Escape and the title bar's close button count as a click on this button, so dismissing the box
  // cancels.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveAnswer::kSave;
  if (box.clickedButton() == discard) return SaveAnswer::kDiscard;
  // Whatever is neither save nor discard cancels, so unsaved work is given up only on an explicit
  // click.
  return SaveAnswer::kCancel;
}

}  // namespace

SaveAnswer AskToSave(const QString& text) {
  const QString caption =
      ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  return Hook() ? Hook()(caption, text) : ShowModalBox(caption, text);
}

SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook) {
  // The old hook is moved out before the new one takes its place, so a caller can put it back
  // later.
  SaveQuestionHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace controls
