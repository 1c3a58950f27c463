#pragma once

#include <QWidget>
#include <functional>

namespace controls {

// Calls `changed` whenever what a control under `root` holds changes, whoever changes it, once
// the control reads as changed: an edit's text, a button's check (radio buttons, check boxes), a
// radio group's item, a combo box's item, an item view's cells, rows and ticks (check lists,
// tables, the grid). The controls are
// those there when it is called; an item view's cells edited later through an editor of its own
// count, being its model's. The calls stop once `context` is destroyed.
void WatchChanges(QWidget* root, const QObject* context, const std::function<void()>& changed);

}  // namespace controls
