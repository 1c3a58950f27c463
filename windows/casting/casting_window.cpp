#include "windows/casting/casting_window.h"

#include "casting/casting_calculation.h"
#include "casting/casting_data.h"
#include "controls/fonts.h"
#include "controls/placing.h"
#include "frame/item_texts.h"
#include "route/route_steps.h"
#include "windows/casting/class_chooser.h"

using controls::Placed;
using frame::ItemTexts;
using frame::Text;

CastingWindow::CastingWindow() : frame::CalculatorFrame(frame::kCastingFrame) {
  MakeMaterials();
  MakeMethodAndClass();
  MakeCastingRange();
  MakeStepLists();
  connect(RB1, &controls::RadioButton::Click, this, &CastingWindow::RB1Click);
  connect(RB2, &controls::RadioButton::Click, this, &CastingWindow::RB2Click);
  connect(RB3, &controls::RadioButton::Click, this, &CastingWindow::RB3Click);
  connect(RG1, &controls::RadioGroup::Click, this, &CastingWindow::RG1Click);
  connect(RG2, &controls::RadioGroup::Click, this, &CastingWindow::RG2Click);
  connect(Memo1, &controls::Memo::Click, this, &CastingWindow::Memo1Click);

  // The method's column (the method, the size range under it), then the class's beside it (the
  // class, the link under it), then the steps.
  SetWindowTabOrder(
      {RB1, RB2, RB3, RG1, CB1, RG2, Memo1, CListB1, CListB2, CListB3, CListB4, CListB5});
  SetStepLists({CListB1, CListB2, CListB3, CListB4, CListB5});

  // No material yet: only the material choice, its label and "Главное меню".
  controls::SetVisible(
      {RG1, RG2, Memo1, Label2, CB1, Label5, CListB1, CListB2, CListB3, CListB4, CListB5}, false);
}

void CastingWindow::MakeMaterials() {
  QWidget* client = Client();
  Label1 = controls::MakeLabel(client, QStringLiteral("Материал отливки:"), 24, 8,
                               controls::SansSerifPixels(13));
  RB1 = Placed(new controls::RadioButton(client, Text(casting::kMaterials[0])), 24, 24, 113, 17);
  RB2 = Placed(new controls::RadioButton(client, Text(casting::kMaterials[1])), 24, 40, 129, 17);
  RB3 = Placed(new controls::RadioButton(client, Text(casting::kMaterials[2])), 24, 56, 145, 17);
}

void CastingWindow::MakeMethodAndClass() {
  QWidget* client = Client();
  RG1 = Placed(
      new controls::RadioGroup(client, Text(casting::kMethodCaption), ItemTexts(casting::kMethods)),
      24, 80, 181, 81);
  RG2 = Placed(
      new controls::RadioGroup(client, Text(casting::kClassCaption), ItemTexts(casting::kClasses)),
      208, 80, 95, 57);

  // A link to the chooser rather than a text box: no border, the face colour, underlined.
  Memo1 = Placed(new controls::Memo(client, QStringLiteral("Выбор класса\nточности ?")), 216, 144,
                 81, 33);
  Memo1->SetFlat();
  Memo1->SetLink();
  QFont link_font = controls::SansSerifPixels(9);
  link_font.setUnderline(true);
  Memo1->setFont(link_font);
  Memo1->SetCursorShape(Qt::WhatsThisCursor);
  // Named by what it opens, not by its text.
  Memo1->setAccessibleName(Text(kClassChooserCaption));
}

void CastingWindow::MakeCastingRange() {
  Label2 = controls::MakeLabel(Client(), Text(casting::kCastingRangeLabel), 24, 168);
  CB1 = Placed(new controls::ComboBox(Client(), ItemTexts(casting::kCastingRanges)), 40, 184, 145,
               21);
  CB1->setCursor(Qt::PointingHandCursor);
  controls::NameAfter(Label2, {CB1});
}

void CastingWindow::MakeStepLists() {
  QWidget* client = Client();
  Label5 = controls::MakeLabel(client, Text(route::kStepListLabel), 320, 24);
  // The five lists share one place; at most one is shown.
  const auto step_list = [client](std::size_t list) {
    return Placed(new controls::CheckListBox(client, ItemTexts(casting::kStepLists[list])), 312, 40,
                  153, 145);
  };
  CListB1 = step_list(0);
  CListB2 = step_list(1);
  CListB3 = step_list(2);
  CListB4 = step_list(3);
  CListB5 = step_list(4);
  controls::NameAfter(Label5, {CListB1, CListB2, CListB3, CListB4, CListB5});
}

void CastingWindow::RB1Click() { MaterialClick(); }
void CastingWindow::RB2Click() { MaterialClick(); }
void CastingWindow::RB3Click() { MaterialClick(); }

void CastingWindow::MaterialClick() {
  controls::SetVisible({RG1, RG2, RG3, RG4}, true);
  RG4->SetItemIndex(0);
  RG1->SetItemIndex(0);
  RG2->SetItemIndex(0);
  RG3->SetItemIndex(0);
  controls::SetVisible({CB1, Label2}, true);
  CB1->SetItemIndex(0);
  controls::SetVisible({Memo1, Label5, CListB1}, true);
  ShowPartInputs();
  EmptyTotals();
  Button2->show();
  UntickAllSteps();
  controls::SetVisible({CListB2, CListB3, CListB4, CListB5}, false);
}

void CastingWindow::RG1Click() {
  RG2->SetItemIndex(0);
  // Only a chosen material lets the method show its controls: "Главное меню" selects item 0 here
  // after hiding them, and the window must come back with the material choice alone.
  const bool shown = MaterialChosen();
  const bool sand_moulds = RG1->ItemIndex() == casting::kSandMoulds;
  controls::SetVisible({CB1, Label2, Memo1}, shown && sand_moulds);
  CB1->SetItemIndex(0);
  RG2->setVisible(shown && sand_moulds);
  if (shown) ShowChosenStepList();
}

void CastingWindow::RG2Click() {
  // The chooser may set the class while no material is chosen (after "Главное меню"); that
  // shows nothing, as a class set under another method does.
  if (MaterialChosen() && RG1->ItemIndex() == casting::kSandMoulds) ShowChosenStepList();
}

void CastingWindow::Memo1Click() { emit ChooserAsked(); }

void CastingWindow::ResetControls() {
  for (controls::RadioButton* material : {RB1, RB2, RB3}) material->SetChecked(false);
  controls::SetVisible({RG1, RG2}, false);
  ResetSharedGroups();
  RG1->SetItemIndex(0);
  RG2->SetItemIndex(0);
  controls::SetVisible({Label2, CB1, Memo1, Label5, CListB1}, false);
  HideSharedControls();
  UntickAllSteps();
  controls::SetVisible({CListB2, CListB3, CListB4, CListB5}, false);
}

document::KindInput CastingWindow::GatherInput(const route::PartInput& part) const {
  casting::Input input;
  if (RB2->isChecked()) {
    input.material = casting::Material::kSteel;
  } else if (RB3->isChecked()) {
    input.material = casting::Material::kNonFerrous;
  }
  input.method = RG1->ItemIndex();
  input.accuracy_class = RG2->ItemIndex();
  input.casting_range = CB1->ItemIndex();
  const auto lists = StepLists();
  for (std::size_t i = 0; i < lists.size(); ++i) input.steps[i] = lists[i]->Ticks();
  input.part = part;
  return input;
}

bool CastingWindow::KindChosen() const { return MaterialChosen(); }

bool CastingWindow::TakesKind(const document::KindInput& input) const {
  return std::holds_alternative<casting::Input>(input);
}

void CastingWindow::RestoreInput(const document::KindInput& kind_input) {
  const auto& input = std::get<casting::Input>(kind_input);
  controls::RadioButton* const materials[] = {RB1, RB2, RB3};
  materials[static_cast<int>(input.material)]->click();
  // In the order a user sets them: the method resets the class and the size range.
  RG1->SetItemIndex(input.method);
  RG2->SetItemIndex(input.accuracy_class);
  CB1->SetItemIndex(input.casting_range);
  const auto lists = StepLists();
  for (std::size_t list = 0; list < lists.size(); ++list) {
    const std::vector<bool>& ticks = input.steps[list];
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      lists[list]->SetChecked(static_cast<int>(i), ticks[i]);
    }
  }
}

bool CastingWindow::MaterialChosen() const {
  return RB1->isChecked() || RB2->isChecked() || RB3->isChecked();
}

std::array<controls::CheckListBox*, 5> CastingWindow::StepLists() const {
  return {CListB1, CListB2, CListB3, CListB4, CListB5};
}

void CastingWindow::ShowChosenStepList() {
  const std::size_t chosen = casting::StepListIndex(RG1->ItemIndex(), RG2->ItemIndex());
  const auto lists = StepLists();
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setVisible(i == chosen);
}

void CastingWindow::UntickAllSteps() {
  for (controls::CheckListBox* list : StepLists()) list->ClearTicks();
}
