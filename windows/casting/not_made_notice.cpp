#include "windows/casting/not_made_notice.h"

#include "casting/casting_data.h"
#include "controls/keys.h"
#include "controls/placing.h"
#include "frame/item_texts.h"

NotMadeNotice::NotMadeNotice() : controls::Form(frame::Text(casting::kNotMadeCaption)) {
  SetOuterSize(339, 142);
  QWidget* client = Client();
  QStringList lines;
  for (const std::string_view line : casting::kNotMadeNotice) {
    lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
  Memo1 =
      controls::Placed(new controls::Memo(client, lines.join(QLatin1Char('\n'))), 0, 0, 331, 65);
  Memo1->SetFlat();
  Memo1->SetReadOnly();
  Memo1->setAccessibleName(windowTitle());  // the notice's text, named as its caption
  Button1 = controls::Placed(new QPushButton(QStringLiteral("OK"), client), 128, 80, 75, 25);
  connect(Button1, &QPushButton::clicked, this, &NotMadeNotice::Button1Click);
  // OK takes the keys when the notice opens, and Enter presses it, as in a message box.
  Button1->setAutoDefault(true);
  Button1->setFocus();
  controls::CloseOnEscape(this);
}

void NotMadeNotice::Button1Click() { close(); }
