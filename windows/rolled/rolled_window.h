#pragma once

#include <QLabel>

#include "controls/check_list_box.h"
#include "controls/combo_box.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "frame/calculator_frame.h"
#include "rolled/rolled_calculation.h"

// The rolled-stock calculator window: the user chooses the rolling kind, its accuracy and
// diameter range and ticks the machining steps; the frame holds the part's data and the results.
class RolledWindow : public frame::CalculatorFrame {
  Q_OBJECT

 public:
  RolledWindow();

  // "Сортовой" or "Поперечно-винтовой" became checked: that kind's accuracy and diameter range
  // at their first items, the steps and the part's data shown, the totals emptied. The ticks
  // stay, since both kinds share one step list.
  void RB1Click();
  void RB2Click();

  QLabel* Label1;
  controls::RadioButton* RB1;
  controls::RadioButton* RB2;
  controls::RadioGroup* RG1;
  controls::RadioGroup* RG2;
  QLabel* Label2;
  controls::ComboBox* CB1;
  controls::ComboBox* CB2;
  QLabel* Label5;
  controls::CheckListBox* CListB1;

 protected:
  void ResetControls() override;
  bool KindChosen() const override;
  document::KindInput GatherInput(const route::PartInput& part) const override;
  bool TakesKind(const document::KindInput& input) const override;
  void RestoreInput(const document::KindInput& input) override;

 private:
  // The parts the constructor makes: the choice of rolling kind, the accuracy groups and
  // diameter boxes of the two kinds (one place each), the step list.
  void MakeRollingKinds();
  void MakeAccuracyAndDiameter();
  void MakeStepList();
  // What both kinds do after showing their own accuracy group and diameter box: both boxes at
  // their first items, the step list and the part's data shown, the totals emptied, Button2 shown.
  void FinishChoiceOfKind();
};
