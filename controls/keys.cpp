#include "controls/keys.h"

#include <QAbstractItemDelegate>
#include <QShortcut>

namespace controls {

void AddWindowKeys(QWidget* window, std::initializer_list<QKeySequence> keys,
                   const std::function<void()>& run) {
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, run);
  }
}

void CloseOnEscape(QWidget* window) {
  AddWindowKeys(window, {QKeySequence(Qt::Key_Escape)}, [window] { window->close(); });
}

void CommitEditing(QAbstractItemView* view) {
  const QModelIndex current = view->currentIndex();
  QWidget* editor = current.isValid() ? view->indexWidget(current) : nullptr;
  if (editor == nullptr) return;
  QAbstractItemDelegate* delegate = view->itemDelegateForIndex(current);
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor);
}

}  // namespace controls
