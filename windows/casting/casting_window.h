#pragma once

#include <QLabel>
#include <array>

#include "casting/casting_calculation.h"
#include "controls/check_list_box.h"
#include "controls/combo_box.h"
#include "controls/memo.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "frame/calculator_frame.h"

// The casting calculator window: the casting material, the casting method, for sand moulds the
// accuracy class (also from the chooser, which the window asks for) and the casting size range,
// the machining steps of the list the method and class choose, and the frame's part data and
// route table. A casting that is not made is reported through the frame's NotMadeReported, for
// the notice.
class CastingWindow : public frame::CalculatorFrame {
  Q_OBJECT

 public:
  CastingWindow();

  // The choice of material; the three do the same.
  void RB1Click();
  void RB2Click();
  void RB3Click();
  // Run whenever the selected item of RG1 or RG2 changes, whoever changes it.
  void RG1Click();
  void RG2Click();
  // The "Выбор класса точности ?" link: opens the chooser without blocking.
  void Memo1Click();

  QLabel* Label1;
  controls::RadioButton* RB1;
  controls::RadioButton* RB2;
  controls::RadioButton* RB3;
  controls::RadioGroup* RG1;
  controls::RadioGroup* RG2;
  controls::Memo* Memo1;
  QLabel* Label2;
  controls::ComboBox* CB1;
  QLabel* Label5;
  controls::CheckListBox* CListB1;
  controls::CheckListBox* CListB2;
  controls::CheckListBox* CListB3;
  controls::CheckListBox* CListB4;
  controls::CheckListBox* CListB5;

 signals:
  // The "Выбор класса точности ?" link was clicked: the chooser is to open over the window.
  void ChooserAsked();

 protected:
  void ResetControls() override;
  bool KindChosen() const override;
  document::KindInput GatherInput(const route::PartInput& part) const override;
  bool TakesKind(const document::KindInput& input) const override;
  void RestoreInput(const document::KindInput& input) override;

 private:
  // The parts the constructor makes: the choice of material, the casting method and accuracy
  // class with the link to the chooser, the casting's size range, the five step lists (one
  // place).
  void MakeMaterials();
  void MakeMethodAndClass();
  void MakeCastingRange();
  void MakeStepLists();
  void MaterialClick();
  bool MaterialChosen() const;
  // CListB1 to CListB5, in the order of casting::kStepLists.
  std::array<controls::CheckListBox*, 5> StepLists() const;
  // Shows the step list of the method and class in RG1 and RG2 and hides the other four.
  void ShowChosenStepList();
  void UntickAllSteps();
};
