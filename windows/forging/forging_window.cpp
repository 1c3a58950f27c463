#include "windows/forging/forging_window.h"

#include "controls/fonts.h"
#include "controls/placing.h"
#include "forging/forging_calculation.h"
#include "frame/item_texts.h"
#include "report/gost7505_note.h"
#include "route/route_steps.h"

using controls::Placed;
using frame::ItemTexts;
using frame::Text;

ForgingWindow::ForgingWindow() : frame::CalculatorFrame(frame::kForgingFrame) {
  // This window was drawn with a font of 11 pixels rather than of 8 points.
  setFont(controls::SansSerifPixels(11));
  MakeForgingKinds();
  MakeMethodAndClasses();
  MakeStepLists();
  MakeGostItem();
  connect(RB1, &controls::RadioButton::Click, this, &ForgingWindow::RB1Click);
  connect(RB2, &controls::RadioButton::Click, this, &ForgingWindow::RB2Click);

  // The blank top to bottom (RG1 and CB2 share a place), then the steps.
  SetWindowTabOrder({RB1, RB2, RG1, CB2, CB1, CListB1, clistb2});
  SetStepLists({CListB1, clistb2});
  // Only the choice of forging kind is there at the start.
  controls::SetVisible({RG1, Label10, CB2, Label2, CB1, Label5, CListB1, clistb2}, false);
}

void ForgingWindow::MakeForgingKinds() {
  QWidget* client = Client();
  Label1 = controls::MakeLabel(client, QStringLiteral("Введите способ поковки:"), 64, 3,
                               controls::SansSerifPixels(13));
  RB1 = Placed(new controls::RadioButton(client, Text(forging::kForgingKinds[0])), 72, 27, 89, 17);
  RB2 = Placed(new controls::RadioButton(client, Text(forging::kForgingKinds[1])), 72, 43, 89, 17);
}

void ForgingWindow::MakeMethodAndClasses() {
  QWidget* client = Client();
  // RG1 (free forging) and Label10 with CB2 (die forging) share one place.
  RG1 = Placed(
      new controls::RadioGroup(client, Text(forging::kMethodCaption), ItemTexts(forging::kMethods)),
      72, 67, 161, 81);
  Label10 = controls::MakeLabel(client, Text(forging::kMassClassLabel), 64, 74);
  CB2 = Placed(new controls::ComboBox(client, ItemTexts(forging::kMassClasses)), 64, 91, 121, 21);
  Label2 = controls::MakeLabel(client, Text(forging::kSizeClassLabel), 72, 155);
  CB1 = Placed(new controls::ComboBox(client, ItemTexts(forging::kSizeClasses)), 72, 171, 137, 21);
  CB1->setCursor(Qt::PointingHandCursor);
  controls::NameAfter(Label10, {CB2});
  controls::NameAfter(Label2, {CB1});
}

void ForgingWindow::MakeStepLists() {
  QWidget* client = Client();
  // The two kinds' lists share one place.
  Label5 = controls::MakeLabel(client, Text(route::kStepListLabel), 304, 19);
  CListB1 =
      Placed(new controls::CheckListBox(client, ItemTexts(forging::kFreeSteps)), 280, 35, 169, 145);
  clistb2 =
      Placed(new controls::CheckListBox(client, ItemTexts(forging::kDieSteps)), 280, 35, 169, 145);
  controls::NameAfter(Label5, {CListB1, clistb2});
}

void ForgingWindow::MakeGostItem() {
  File1->addSeparator();
  Gost1 = File1->addAction(Text(report::kGostTitle) + QStringLiteral("…"), this,
                           [this] { emit Gost7505Asked(); });
}

void ForgingWindow::RB1Click() {
  RG1->show();
  RG3->show();
  RG4->show();
  for (controls::RadioGroup* group : {RG1, RG3, RG4}) group->SetItemIndex(0);
  CB1->show();
  CB2->hide();
  Label2->show();
  Label10->hide();
  FinishChoiceOfKind(CListB1, clistb2);
}

void ForgingWindow::RB2Click() {
  RG3->show();
  RG4->show();
  RG1->hide();
  for (controls::RadioGroup* group : {RG1, RG3, RG4}) group->SetItemIndex(0);
  CB2->show();
  CB1->hide();
  Label2->hide();
  Label10->show();
  FinishChoiceOfKind(clistb2, CListB1);
}

void ForgingWindow::FinishChoiceOfKind(controls::CheckListBox* steps,
                                       controls::CheckListBox* other_steps) {
  CB1->SetItemIndex(0);
  CB2->SetItemIndex(0);
  Label5->show();
  steps->show();
  other_steps->hide();
  ShowInputState();
  CListB1->ClearTicks();
  clistb2->ClearTicks();
}

void ForgingWindow::ResetControls() {
  RB1->SetChecked(false);
  RB2->SetChecked(false);
  RG1->hide();
  ResetSharedGroups();
  RG1->SetItemIndex(0);
  controls::SetVisible({Label2, Label10, CB1, CB2}, false);
  HideResultTable();
  controls::SetVisible({Label5, CListB1, clistb2}, false);
  HidePartInputsAndTotals();
  CListB1->ClearTicks();
  clistb2->ClearTicks();
}

document::KindInput ForgingWindow::GatherInput(const route::PartInput& part) const {
  forging::Input input;
  input.forging = RB2->isChecked() ? forging::Forging::kDie : forging::Forging::kFree;
  input.method = RG1->ItemIndex();
  input.size_class = CB1->ItemIndex();
  input.mass_class = CB2->ItemIndex();
  input.free_steps = CListB1->Ticks();
  input.die_steps = clistb2->Ticks();
  input.part = part;
  return input;
}

bool ForgingWindow::KindChosen() const { return RB1->isChecked() || RB2->isChecked(); }

bool ForgingWindow::TakesKind(const document::KindInput& input) const {
  return std::holds_alternative<forging::Input>(input);
}

void ForgingWindow::RestoreInput(const document::KindInput& kind_input) {
  const auto& input = std::get<forging::Input>(kind_input);
  (input.forging == forging::Forging::kDie ? RB2 : RB1)->click();
  RG1->SetItemIndex(input.method);
  CB1->SetItemIndex(input.size_class);
  CB2->SetItemIndex(input.mass_class);
  for (std::size_t i = 0; i < input.free_steps.size(); ++i) {
    CListB1->SetChecked(static_cast<int>(i), input.free_steps[i]);
  }
  for (std::size_t i = 0; i < input.die_steps.size(); ++i) {
    clistb2->SetChecked(static_cast<int>(i), input.die_steps[i]);
  }
}
