#include "windows/casting/class_chooser.h"

#include "casting/casting_data.h"
#include "controls/keys.h"
#include "controls/placing.h"
#include "frame/item_texts.h"

namespace {

constexpr int kClientWidth = 302;

// A description, stacked under the one before it; it reads as text and is clicked as a link.
controls::Memo* Description(QWidget* client, const char* utf8, int top, int height) {
  auto* memo = controls::Placed(new controls::Memo(client, QString::fromUtf8(utf8)), 0, top,
                                kClientWidth, height);
  memo->SetFlat();
  memo->SetLink();
  memo->SetCursorShape(Qt::PointingHandCursor);
  return memo;
}

}  // namespace

ClassChooser::ClassChooser() : controls::Form(frame::Text(kClassChooserCaption)) {
  SetOuterSize(310, 136);
  QWidget* client = Client();
  // The blanks at the ends of the first lines are part of the texts.
  Memo1 = Description(client,
                      "I - литьё в формы, изготовленные машинной формовкой  \n"
                      "по металлическим моделям;",
                      0, 33);
  Memo2 = Description(client,
                      "II - литьё в формы, изготовленные машинной формовкой  \n"
                      "по деревянным моделям;\n",
                      33, 41);
  Memo3 = Description(client,
                      "III - литьё в формы, изготовленные ручной формовкой  по \n"
                      "деревянным моделям.",
                      74, 33);
  // Each link is named by what it does, the class it chooses: «Класс точности II».
  controls::Memo* const links[] = {Memo1, Memo2, Memo3};
  for (std::size_t i = 0; i < casting::kClasses.size(); ++i) {
    links[i]->setAccessibleName(frame::Text(casting::kClassCaption) + QLatin1Char(' ') +
                                frame::Text(casting::kClasses[i]));
  }
  connect(Memo1, &controls::Memo::Click, this, &ClassChooser::Memo1Click);
  connect(Memo2, &controls::Memo::Click, this, &ClassChooser::Memo2Click);
  connect(Memo3, &controls::Memo::Click, this, &ClassChooser::Memo3Click);
  controls::CloseOnEscape(this);  // no class chosen
}

void ClassChooser::Memo1Click() { ChooseClass(0); }
void ClassChooser::Memo2Click() { ChooseClass(1); }
void ClassChooser::Memo3Click() { ChooseClass(2); }

void ClassChooser::ChooseClass(int accuracy_class) {
  emit ClassChosen(accuracy_class);
  close();
}
