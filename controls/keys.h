#pragma once

#include <QAbstractItemView>
#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace controls {

// Keys that work anywhere in the window (while it is active), each running `run`.
void AddWindowKeys(QWidget* window, std::initializer_list<QKeySequence> keys,
                   const std::function<void()>& run);

// Escape closes the window.
void CloseOnEscape(QWidget* window);

// What is typed into the view's cell editor, if one is open, goes into its cell and the editor
// closes: a key that works on the whole window calculates with what the user sees typed.
void CommitEditing(QAbstractItemView* view);

}  // namespace controls
