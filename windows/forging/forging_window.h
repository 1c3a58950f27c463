#pragma once

#include <QLabel>

#include "controls/check_list_box.h"
#include "controls/combo_box.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "forging/forging_calculation.h"
#include "frame/calculator_frame.h"

// The forging calculator window: the user chooses free forging (method and size class) or die
// forging (mass class) and ticks the machining steps of that kind's own list; the frame holds the
// part's data and the results.
class ForgingWindow : public frame::CalculatorFrame {
  Q_OBJECT

 public:
  ForgingWindow();

  // "Ковка" or "Штамповка" became checked: that kind's controls and step list shown, every
  // choice at its first item, the totals emptied and every tick of both lists removed.
  void RB1Click();
  void RB2Click();

  QLabel* Label1;
  controls::RadioButton* RB1;
  controls::RadioButton* RB2;
  controls::RadioGroup* RG1;
  QLabel* Label10;
  controls::ComboBox* CB2;
  QLabel* Label2;
  controls::ComboBox* CB1;
  QLabel* Label5;
  controls::CheckListBox* CListB1;
  controls::CheckListBox* clistb2;
  // «Поковка по ГОСТ 7505-89…» of the file menu, after the frame's items.
  QAction* Gost1;

 signals:
  // Gost1: the window of a die forging by GOST 7505-89 is to be shown.
  void Gost7505Asked();

 protected:
  void ResetControls() override;
  bool KindChosen() const override;
  document::KindInput GatherInput(const route::PartInput& part) const override;
  bool TakesKind(const document::KindInput& input) const override;
  void RestoreInput(const document::KindInput& input) override;

 private:
  // The parts the constructor makes: the choice of forging kind, the free forging's method and
  // size class with the die forging's mass class (one place), the two step lists (one place),
  // and the file menu's item of the die forging by GOST 7505-89.
  void MakeForgingKinds();
  void MakeMethodAndClasses();
  void MakeStepLists();
  void MakeGostItem();
  // What both kinds do after showing their own controls: both class boxes at their first items,
  // the kind's step list shown and the other hidden, the part's data shown, the totals emptied,
  // Button2 shown, every tick of both lists removed.
  void FinishChoiceOfKind(controls::CheckListBox* steps, controls::CheckListBox* other_steps);
};
