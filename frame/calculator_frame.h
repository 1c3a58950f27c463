#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <optional>

#include "form.h"
#include "frame_layout.h"
#include "number_text.h"
#include "part_input.h"
#include "radio_group.h"
#include "route_steps.h"
#include "route_table.h"
#include "string_grid.h"

namespace frame {

// The frame the three calculator windows share: the route table's grid, the part's data, the
// allowance kind and fixing method, the totals, "Главное меню", "Занести в таблицу и рассчитать"
// and the notation menu. A window derives from it, places its own controls on Client() at their
// pixel positions, and implements Calculate.
class CalculatorFrame : public controls::Form {
  Q_OBJECT

 public:
  explicit CalculatorFrame(const FrameLayout& layout);

  // "Главное меню": shows the main window, hides this one, then ResetControls, and last hides
  // Button2. The texts of Edit1 to Edit5 and the route table stay as they are.
  void Button1Click();
  // "Занести в таблицу и рассчитать": runs Calculate on a copy of the route table. On success the
  // copy becomes the table, the totals go to Edit4 and Edit5 and the result controls are shown;
  // on a CalcError the error box shows its message and nothing else changes.
  void Button2Click();

  controls::StringGrid* sg1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label9;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLabel* Label6;
  QLineEdit* Edit1;
  QLabel* Label7;
  QLineEdit* Edit2;
  QLabel* Label8;
  QLineEdit* Edit3;
  controls::RadioGroup* RG3;
  controls::RadioGroup* RG4;
  QPushButton* Button1;
  QPushButton* Button2;
  QMenuBar* MainMenu1;
  QMenu* N1;
  QAction* Rz1;
  QAction* h1;
  QAction* z1;
  QAction* d1;
  QAction* d2;

 protected:
  // The window's calculation: gathers its own inputs from its controls, takes the part the
  // frame read, and fills the table it is given (a copy of the window's own), returning the
  // totals and the final row (the grid shows down to it when it lies beyond row 9). Throws
  // route::CalcError on bad input; the copy is then dropped.
  virtual route::Result Calculate(route::RouteTable& table, const route::PartInput& part) = 0;

  // The middle of Button1Click, between the return to the main window and hiding Button2. The
  // frame's own part is ResetSharedGroups and HideSharedControls; a window overrides this to mix
  // its own controls in, in the order its handler lists them.
  virtual void ResetControls();
  // Hides RG3 and RG4 and selects item 0 in both.
  void ResetSharedGroups();
  // Hides sg1, Label3, Label4, Label6, Edit1, Label7, Edit2, Label8, Edit3, Label9, Edit4, Edit5:
  // HideResultTable, then HidePartInputsAndTotals, for a window whose own controls come between.
  void HideSharedControls();
  // Hides sg1, Label3, Label4.
  void HideResultTable();
  // Hides Label6, Edit1, Label7, Edit2, Label8, Edit3, Label9, Edit4, Edit5.
  void HidePartInputsAndTotals();

  // For the window's choice of blank: shows Label6, Edit1, Label7, Edit2, Label8, Edit3.
  void ShowPartInputs();
  // Empties Edit4 and Edit5.
  void EmptyTotals();
  // The end of the window's choice of blank, after its own controls: ShowPartInputs, EmptyTotals,
  // then shows Button2.
  void ShowInputState();

  // The window opens scrolled down by `pixels`, or as far as its content allows. The first
  // scrolling by the user ends it.
  void SetInitialScroll(int pixels);

  // Closing a calculator window shows the main window again, so the program is never left
  // running without a window on screen.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Edit1 to Edit3 as typed, RG3, RG4 and the system's decimal separator.
  route::PartInput ReadPartInput() const;
  void ShowResultControls();
  // Puts the controls below the grid under its bottom edge, the totals under columns 9 and 10,
  // and sizes the content to hold them all.
  void PlaceAroundGrid();
  // Scrolls the window so that the grid's current cell is in view.
  void ShowCurrentCell();
  void ApplyInitialScroll();

  const FrameLayout& layout_;
  QScrollArea* scroll_area_;
  std::optional<int> initial_scroll_;
};

}  // namespace frame
