#include "controls/check_list_box.h"

#include <QProxyStyle>

namespace controls {
namespace {

// The platform's check list draws its box and text with a pixel or two of margin where Qt's item
// layout puts a focus-frame margin on each side of both: without it the step texts, whose runs
// of spaces push the grade to the right end, lose their last digits in the widths the windows
// were drawn with.
class TightItemStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

CheckListBox::CheckListBox(QWidget* parent, const QStringList& items) : QListWidget(parent) {
  auto* style = new TightItemStyle;
  style->setParent(this);
  setStyle(style);
  // Like the platform's list: a text wider than the box is cut at its edge, without an ellipsis,
  // and the list never scrolls sideways (that bar would cover the last visible item).
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

bool CheckListBox::Checked(int index) const { return item(index)->checkState() == Qt::Checked; }

void CheckListBox::SetChecked(int index, bool checked) {
  item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<bool> CheckListBox::Ticks() const {
  std::vector<bool> ticks;
  for (int i = 0; i < count(); ++i) ticks.push_back(Checked(i));
  return ticks;
}

void CheckListBox::ClearTicks() {
  for (int i = 0; i < count(); ++i) SetChecked(i, false);
}

}  // namespace controls
