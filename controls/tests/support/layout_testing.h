#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <span>
#include <string>
#include <vector>

#include "controls/radio_group.h"
#include "controls/string_grid.h"
#include "controls/tests/support/window_testing.h"
#include "route/route_steps.h"

namespace controls::testing {

// The texts a grid cuts or elides: a cell, a column title or a row title longer than its column
// leaves room for, as the style lays them out; and rows or columns the grid does not show whole.
inline std::vector<std::string> GridCutTexts(const StringGrid* grid) {
  std::vector<std::string> cut;
  const QStyle* style = grid->style();
  const QFontMetrics metrics = grid->fontMetrics();
  // The item delegate draws a cell's text inside the focus frame's margin on each side.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const auto title_fits = [&](const QHeaderView* header, const QString& text, int width) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, width, StringGrid::kRowStep);
    option.text = text;
    const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return header->fontMetrics().horizontalAdvance(text) <= label.width();
  };
  // The columns in the order the grid shows them: position p is the grid's section p - 1.
  const std::span<const int> shown = route::ShownColumns(grid->Refined());
  for (int row = 0; row < grid->ShownRows(); ++row) {
    for (int p = 0; p < static_cast<int>(shown.size()); ++p) {
      const int column = shown[static_cast<std::size_t>(p)];
      const QString text = grid->DisplayText(column, row);
      bool fits = true;
      if (row == 0) {
        fits = p == 0 || title_fits(grid->horizontalHeader(), text,
                                    grid->horizontalHeader()->sectionSize(p - 1) - 1);
      } else if (p == 0) {
        fits = title_fits(grid->verticalHeader(), text, grid->verticalHeader()->width() - 1);
      } else {
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = grid->visualRect(grid->model()->index(row - 1, p - 1));
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = text;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, grid);
        fits = metrics.horizontalAdvance(text) <= room.width() - 2 * margin;
      }
      if (!fits) cut.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
    }
  }
  const QModelIndex last =
      grid->model()->index(grid->ShownRows() - 2, grid->model()->columnCount() - 1);
  const QRect corner = grid->visualRect(last);
  if (!grid->viewport()->rect().contains(corner)) cut.push_back("the last row or column");
  return cut;
}

// Where a window's shown controls do not fit their places: two controls on one another, a text
// whose letters are cut off by its label, button, group, combo box or list, or a control beyond
// the window's content. The window must be on screen, so that its lists have their scroll bars.
inline std::vector<std::string> LayoutFaults(const QWidget* client) {
  std::vector<std::string> faults;
  auto fault = [&](const QWidget* control, const QString& what) {
    faults.push_back(std::string(control->metaObject()->className()) + ": " + what.toStdString());
  };
  // Whether the letters of a text drawn from `left` end before `right`.
  auto text_fits = [&](const QWidget* control, const QString& text, int left, int right) {
    if (left + control->fontMetrics().tightBoundingRect(text).right() >= right) {
      fault(control, text);
    }
  };
  auto button_text_fits = [&](const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    text_fits(button, button->text(), contents.left(), button->width());
  };

  std::vector<const QWidget*> shown;
  for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (Shown(control)) shown.push_back(control);
  }
  for (const QWidget* control : shown) {
    if (!client->rect().contains(control->geometry())) fault(control, "beyond the content");
    for (const QWidget* other : shown) {
      // Radio buttons one above the other were drawn sharing a row of pixels.
      const QRect common = control->geometry() & other->geometry();
      if (control < other && common.width() > 1 && common.height() > 1) {
        fault(control, "on a " + QString::fromLatin1(other->metaObject()->className()));
      }
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      // A label that wraps its text needs the height of its lines at its width.
      if (!label->wordWrap()) {
        text_fits(label, label->text(), 0, label->width());
      } else if (label->heightForWidth(label->width()) > label->height()) {
        fault(label, label->text());
      }
    } else if (const auto* button = qobject_cast<const QRadioButton*>(control)) {
      button_text_fits(button);
    } else if (const auto* group = qobject_cast<const RadioGroup*>(control)) {
      for (const std::string& text : GroupTextFaults(group)) {
        fault(group, QString::fromStdString(text) + " touches the frame");
      }
    } else if (const auto* box = qobject_cast<const QComboBox*>(control)) {
      QStyleOptionComboBox option;
      option.initFrom(box);
      option.editable = box->isEditable();
      const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, box);
      for (int i = 0; i < box->count(); ++i) {
        text_fits(box, box->itemText(i), field.left(), field.right());
      }
    } else if (const auto* grid = qobject_cast<const StringGrid*>(control)) {
      for (const std::string& cell : GridCutTexts(grid)) {
        fault(grid, QString::fromStdString(cell) + " cut");
      }
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
      // The item view's layout keeps a margin on each side of the text.
      const int margin =
          list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int i = 0; i < list->count(); ++i) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(list->item(i));
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = list->item(i)->text();
        const QRect text =
            list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
        text_fits(list, option.text, text.left() + margin, list->viewport()->width() - margin);
      }
    }
  }
  return faults;
}

}  // namespace controls::testing
