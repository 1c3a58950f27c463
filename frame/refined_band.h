#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QTableWidget>
#include <map>
#include <vector>

#include "controls/check_list_box.h"
#include "controls/radio_group.h"
#include "route/part_input.h"

namespace frame {

// The refined method's controls of a calculator window: «Уточнённый расчёт» and, while it is
// ticked and shown, the band above the grid with the table of the ticked steps' setup errors and
// refinement coefficients (the step, «ε, мкм», «K_y»; typed from the keyboard, "0" until typed)
// and, for forgings and castings, the surface (shaft or hole). What was typed for a step is kept
// by its item index while steps are ticked and unticked. The frame places the band and what lies
// below it; the band says when its shape or what it reads changed.
class RefinedBand : public QObject {
  Q_OBJECT

 public:
  // The columns of the table.
  static constexpr int kStepColumn = 0;
  static constexpr int kSetupErrorColumn = 1;
  static constexpr int kRefinementColumn = 2;
  // How far the open band pushes the grid down.
  static constexpr int kHeight = 172;

  // Makes the controls on `client`: the check box at `check_at`, the band's caption at
  // `band_at` with the table under it, and the surface beside the table when `with_surface`.
  // All of it hidden and reset.
  RefinedBand(QWidget* client, QPoint check_at, QPoint band_at, bool with_surface);

  QCheckBox* Check;
  QLabel* Caption;
  QTableWidget* Steps;
  controls::RadioGroup* Surface = nullptr;

  // The window's step lists: the one shown is the list in use, whose ticked steps the table
  // lists, following its ticks and which list is shown.
  void SetStepLists(std::vector<controls::CheckListBox*> lists);

  // The method's inputs as the controls hold them: off, or on with the surface and the typed
  // values of the ticked steps of the list in use.
  route::Refined Read() const;
  // Sets the controls from a part's method.
  void Restore(const route::Refined& refined);
  // «Уточнённый расчёт» unticked, the surface a shaft, nothing typed, all of it hidden.
  void Reset();
  // «Уточнённый расчёт» shown, with the band when it is ticked.
  void ShowCheck();

  // The band is on view: the box shown and ticked.
  bool IsOpen() const;
  // The band is on view with a hole chosen.
  bool IsHole() const;

 signals:
  // The band opened or closed, the surface changed, or a value was typed.
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The band shown while the box is shown and ticked; then Changed.
  void ShowBand();
  // Rows of the table for the ticked steps of the list in use, with what was typed for them.
  void FillSteps();
  // A cell typed into: kept for its step's item index.
  void CellChanged(QTableWidgetItem* cell);
  const controls::CheckListBox* StepsInUse() const;

  std::vector<controls::CheckListBox*> step_lists_;
  // What was typed for each item index, kept when a step is unticked.
  std::map<int, route::StepRefinement> typed_;
  // The item index of each row of the table.
  std::vector<int> rows_;
};

}  // namespace frame
