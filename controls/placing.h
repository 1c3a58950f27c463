#pragma once

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace controls {

// Puts a control at its place in pixels on its parent.
template <class W>
W* Placed(W* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

// A label at its top left corner, sized to its text as labels are.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top);
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font);

// Makes the label the name a screen reader says for the controls it stands beside (an edit, a
// combo box, a list; controls that share a place share their label): each control's accessible
// name is the label's text, and the label of one control is also its buddy.
void NameAfter(QLabel* label, std::initializer_list<QWidget*> controls);

// Shows or hides controls, in the order given.
void SetVisible(std::initializer_list<QWidget*> controls, bool visible);

// Tab order, first to last; a radio group stands for its items.
void SetTabOrder(const std::vector<QWidget*>& order);

}  // namespace controls
