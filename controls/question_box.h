#pragma once

#include <QString>
#include <functional>

namespace controls {

// The user's answer to the question whether to save changes before they are left behind.
enum class SaveAnswer { kSave, kDiscard, kCancel };

// Asks, in a modal box with the application's title as caption, whether to save: «Сохранить»,
// «Не сохранять» or «Отмена» (also Escape and the close box). The text is the question itself.
SaveAnswer AskToSave(const QString& text);

// What AskToSave does instead of the box: it gets the caption and the text and gives the answer.
// Tests put a hook here so that no test waits on a modal box; an empty hook brings the box back.
// Returns the hook it replaces.
using SaveQuestionHook = std::function<SaveAnswer(const QString& caption, const QString& text)>;
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook);

}  // namespace controls
