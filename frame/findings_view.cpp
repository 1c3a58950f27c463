#include "frame/findings_view.h"

namespace frame {

FindingsView::FindingsView(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("Findings"));
  setAccessibleName(QStringLiteral("Замечания"));
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FindingsView::SetFindings(const std::vector<std::string>& findings) {
  QString text = QStringLiteral("Замечания:");
  for (const std::string& finding : findings) {
    text += QStringLiteral("\n• ") + QString::fromStdString(finding);
  }
  setText(findings.empty() ? QString() : text);
  setAccessibleDescription(findings.empty() ? QString() : text);
  setVisible(!findings.empty());
}

int FindingsView::Place(int left, int top, int width) {
  const int height = heightForWidth(width);
  setGeometry(left, top, width, height);
  return height;
}

}  // namespace frame
