#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Tab in the order a window is read: the stops found from what the window shows, their reading
// order from their places alone, and Tab's round compared with it.
namespace controls::testing {

// The order places are read in on screen, top to bottom and left to right, as indices into
// `places`: the places are cut into bands by horizontal lines that cross none of them, the top
// band read first; a band into columns by vertical lines that cross none of its places, the left
// column first; each band and column the same way again, until a part holds one place (the
// recursive X-Y cut by which a page's blocks are read). Places that no line parts (on one
// another) are read by their top edges, then their left ones.
inline std::vector<std::size_t> ReadingOrder(const std::vector<QRect>& places) {
  std::vector<std::size_t> order;
  // The parts of `part` that lines across the given axis separate, first to last.
  const auto cut = [&places](const std::vector<std::size_t>& part, bool rows) {
    const auto low = [&](std::size_t i) { return rows ? places[i].top() : places[i].left(); };
    const auto high = [&](std::size_t i) {
      return rows ? places[i].top() + places[i].height() : places[i].left() + places[i].width();
    };
    std::vector<std::size_t> sorted = part;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](std::size_t a, std::size_t b) { return low(a) < low(b); });
    std::vector<std::vector<std::size_t>> parts;
    int reach = 0;
    for (std::size_t i : sorted) {
      if (parts.empty() || low(i) >= reach) parts.emplace_back();
      parts.back().push_back(i);
      reach = std::max(reach, high(i));
    }
    return parts;
  };
  std::function<void(const std::vector<std::size_t>&)> read =
      [&](const std::vector<std::size_t>& part) {
        if (part.size() <= 1) {
          order.insert(order.end(), part.begin(), part.end());
          return;
        }
        for (const bool rows : {true, false}) {
          const std::vector<std::vector<std::size_t>> parts = cut(part, rows);
          if (parts.size() == 1) continue;
          for (const std::vector<std::size_t>& each : parts) read(each);
          return;
        }
        std::vector<std::size_t> sorted = part;
        std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
          return std::make_pair(places[a].top(), places[a].left()) <
                 std::make_pair(places[b].top(), places[b].left());
        });
        order.insert(order.end(), sorted.begin(), sorted.end());
      };
  std::vector<std::size_t> all(places.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  read(all);
  return order;
}

// A radio button that one of its set stands for: checkable and exclusive (in a group, or
// among its parent's exclusive buttons).
inline bool IsExclusiveChoice(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  return button != nullptr && button->isCheckable() &&
         (button->autoExclusive() || (button->group() != nullptr && button->group()->exclusive()));
}

// The buttons of the exclusive set a radio button belongs to, itself included.
inline std::vector<const QAbstractButton*> ChoiceSet(const QAbstractButton* button) {
  std::vector<const QAbstractButton*> set;
  if (button->group() != nullptr) {
    for (const QAbstractButton* b : button->group()->buttons()) set.push_back(b);
    return set;
  }
  for (const QAbstractButton* b :
       button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    if (IsExclusiveChoice(b) && b->autoExclusive()) set.push_back(b);
  }
  return set;
}

// The controls on `content` that Tab should stop at as the window stands: shown, enabled and
// taking the focus from the keyboard, and no part of another such control; of a set of
// exclusive radio buttons only the checked one, or the first shown when none is (the set is one
// choice).
inline std::vector<QWidget*> ExpectedTabStops(const QWidget* content) {
  std::vector<QWidget*> stops;
  const QWidget* window = content->window();
  for (QWidget* widget : content->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || !widget->isEnabled()) continue;
    if (IsExclusiveChoice(widget)) {
      const auto* button = static_cast<const QAbstractButton*>(widget);
      const QAbstractButton* stop = nullptr;
      for (const QAbstractButton* b : ChoiceSet(button)) {
        if (!b->isVisibleTo(window) || !b->isEnabled()) continue;
        if (b->isChecked()) {
          stop = b;
          break;
        }
        if (stop == nullptr) stop = b;
      }
      if (stop == button) stops.push_back(widget);
      continue;
    }
    if ((widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    const bool inside_another = std::any_of(
        stops.begin(), stops.end(), [widget](QWidget* stop) { return stop->isAncestorOf(widget); });
    if (!inside_another) stops.push_back(widget);
  }
  return stops;
}

// Where a stop stands on `content`, scrolled or not: a radio button in a box stands for the box,
// the choice it is one item of.
inline QRect PlaceOn(const QWidget* content, const QWidget* stop) {
  const QWidget* shown = stop;
  if (IsExclusiveChoice(stop) && qobject_cast<const QGroupBox*>(stop->parentWidget())) {
    shown = stop->parentWidget();
  }
  return QRect(shown->mapTo(content, QPoint(0, 0)), shown->size());
}

// What a stop is called in a failure: its name for a screen reader, or its text, after its
// box's title for an item of a radio box.
inline std::string StopName(const QWidget* stop) {
  QString name = stop->accessibleName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(stop); name.isEmpty() && button) {
    name = button->text();
  }
  if (name.isEmpty()) name = QString::fromLatin1(stop->metaObject()->className());
  const auto* box = qobject_cast<const QGroupBox*>(stop->parentWidget());
  if (box != nullptr && IsExclusiveChoice(stop)) name = box->title() + QStringLiteral(": ") + name;
  return name.toStdString();
}

inline std::string StopNames(const std::vector<QWidget*>& stops) {
  std::string names;
  for (const QWidget* stop : stops) names += (names.empty() ? "«" : " | «") + StopName(stop) + "»";
  return names;
}

// The widgets Tab (or Shift+Tab) gives the focus to once round from `first`, `first` included;
// a round that never comes back ends after 100 keys.
inline std::vector<QWidget*> TabRound(QWidget* first, bool backwards = false) {
  std::vector<QWidget*> round;
  first->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 100; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (i > 0 && focus == first)) break;
    round.push_back(focus);
    if (backwards) {
      QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(focus, Qt::Key_Tab);
    }
  }
  return round;
}

// Tab goes once round the stops of `content` in the order the window is read and back to the
// first, Shift+Tab the other way. The order is the reading order of the stops' places among
// those of the shown labels, so that an edit is read with the caption beside it. The window must
// be active.
inline void ExpectTabInReadingOrder(const QWidget* content) {
  const std::vector<QWidget*> stops = ExpectedTabStops(content);
  ASSERT_FALSE(stops.empty());
  std::vector<QRect> places;
  for (const QWidget* stop : stops) places.push_back(PlaceOn(content, stop));
  for (const QLabel* label : content->findChildren<QLabel*>()) {
    if (label->isVisibleTo(content->window())) places.push_back(PlaceOn(content, label));
  }
  std::vector<QWidget*> read;
  for (std::size_t i : ReadingOrder(places)) {
    if (i < stops.size()) read.push_back(stops[i]);
  }
  std::vector<QWidget*> backwards = {read.front()};
  backwards.insert(backwards.end(), read.rbegin(), read.rend() - 1);
  for (const bool back : {false, true}) {
    const std::string tab = StopNames(TabRound(read.front(), back));
    const std::string expected = StopNames(back ? backwards : read);
    EXPECT_TRUE(tab == expected) << (back ? "Shift+Tab: " : "Tab: ") << tab
                                 << "\nread:      " << expected;
  }
}

}  // namespace controls::testing
