#include "windows/rolled/rolled_window.h"

#include "controls/fonts.h"
#include "controls/placing.h"
#include "frame/item_texts.h"
#include "rolled/rolled_calculation.h"
#include "route/route_steps.h"

using controls::Placed;
using frame::ItemTexts;
using frame::Text;

RolledWindow::RolledWindow() : frame::CalculatorFrame(frame::kRolledFrame) {
  MakeRollingKinds();
  MakeAccuracyAndDiameter();
  MakeStepList();
  connect(RB1, &controls::RadioButton::Click, this, &RolledWindow::RB1Click);
  connect(RB2, &controls::RadioButton::Click, this, &RolledWindow::RB2Click);

  SetWindowTabOrder({RB1, RB2, RG1, RG2, CB1, CB2, CListB1});
  SetStepLists({CListB1});
  // Only the choice of rolling kind is there at the start.
  controls::SetVisible({RG1, RG2, Label2, CB1, CB2, Label5, CListB1}, false);
  SetInitialScroll(192);
}

void RolledWindow::MakeRollingKinds() {
  QWidget* client = Client();
  Label1 = controls::MakeLabel(client, QStringLiteral("Введите вид проката:"), 56, 8,
                               controls::SansSerif(10));
  RB1 = Placed(new controls::RadioButton(client, Text(rolled::kRollingKinds[0])), 64, 32, 113, 17);
  RB2 = Placed(new controls::RadioButton(client, Text(rolled::kRollingKinds[1])), 64, 48, 129, 17);
}

void RolledWindow::MakeAccuracyAndDiameter() {
  QWidget* client = Client();
  // RG1 and RG2 share one place, as do CB1 and CB2: the rolling kind shows one of each.
  RG1 = Placed(new controls::RadioGroup(client, Text(rolled::kAccuracyCaption),
                                        ItemTexts(rolled::kSectionalAccuracies)),
               64, 72, 113, 81);
  RG2 = Placed(new controls::RadioGroup(client, Text(rolled::kAccuracyCaption),
                                        ItemTexts(rolled::kCrossHelicalAccuracies)),
               64, 72, 113, 57);
  Label2 = controls::MakeLabel(client, Text(rolled::kDiameterLabel), 64, 160);
  CB1 = Placed(new controls::ComboBox(client, ItemTexts(rolled::kSectionalDiameters)), 64, 176, 113,
               21);
  CB1->setCursor(Qt::PointingHandCursor);
  CB2 = Placed(new controls::ComboBox(client, ItemTexts(rolled::kCrossHelicalDiameters)), 64, 176,
               113, 21);
  controls::NameAfter(Label2, {CB1, CB2});
}

void RolledWindow::MakeStepList() {
  Label5 = controls::MakeLabel(Client(), Text(route::kStepListLabel), 264, 24);
  CListB1 =
      Placed(new controls::CheckListBox(Client(), ItemTexts(rolled::kSteps)), 256, 40, 153, 145);
  controls::NameAfter(Label5, {CListB1});
}

void RolledWindow::RB1Click() {
  RG1->show();
  RG2->hide();
  RG3->show();
  RG4->show();
  for (controls::RadioGroup* group : {RG1, RG2, RG3, RG4}) group->SetItemIndex(0);
  CB1->show();
  CB2->hide();
  Label2->show();
  FinishChoiceOfKind();
}

void RolledWindow::RB2Click() {
  RG3->show();
  RG4->show();
  RG2->show();
  RG1->hide();
  for (controls::RadioGroup* group : {RG1, RG2, RG3, RG4}) group->SetItemIndex(0);
  CB2->show();
  CB1->hide();
  Label2->show();
  FinishChoiceOfKind();
}

void RolledWindow::FinishChoiceOfKind() {
  CB1->SetItemIndex(0);
  CB2->SetItemIndex(0);
  Label5->show();
  CListB1->show();
  ShowInputState();
}

void RolledWindow::ResetControls() {
  RB1->SetChecked(false);
  RB2->SetChecked(false);
  controls::SetVisible({RG1, RG2, RG3, RG4}, false);
  for (controls::RadioGroup* group : {RG3, RG1, RG2, RG4}) group->SetItemIndex(0);
  controls::SetVisible({Label2, CB1, CB2}, false);
  HideResultTable();
  controls::SetVisible({Label5, CListB1}, false);
  HidePartInputsAndTotals();
  CListB1->ClearTicks();
}

document::KindInput RolledWindow::GatherInput(const route::PartInput& part) const {
  rolled::Input input;
  input.rolling = RB2->isChecked() ? rolled::Rolling::kCrossHelical : rolled::Rolling::kSectional;
  input.sectional_accuracy = RG1->ItemIndex();
  input.cross_helical_accuracy = RG2->ItemIndex();
  input.sectional_diameter = CB1->ItemIndex();
  input.cross_helical_diameter = CB2->ItemIndex();
  input.steps = CListB1->Ticks();
  input.part = part;
  return input;
}

bool RolledWindow::KindChosen() const { return RB1->isChecked() || RB2->isChecked(); }

bool RolledWindow::TakesKind(const document::KindInput& input) const {
  return std::holds_alternative<rolled::Input>(input);
}

void RolledWindow::RestoreInput(const document::KindInput& kind_input) {
  const auto& input = std::get<rolled::Input>(kind_input);
  (input.rolling == rolled::Rolling::kCrossHelical ? RB2 : RB1)->click();
  RG1->SetItemIndex(input.sectional_accuracy);
  RG2->SetItemIndex(input.cross_helical_accuracy);
  CB1->SetItemIndex(input.sectional_diameter);
  CB2->SetItemIndex(input.cross_helical_diameter);
  for (std::size_t i = 0; i < input.steps.size(); ++i) {
    CListB1->SetChecked(static_cast<int>(i), input.steps[i]);
  }
}
