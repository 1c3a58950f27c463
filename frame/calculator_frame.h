#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <map>
#include <optional>
#include <vector>

#include "controls/check_list_box.h"
#include "controls/form.h"
#include "controls/radio_group.h"
#include "controls/string_grid.h"
#include "document/document.h"
#include "frame/document_form.h"
#include "frame/document_session.h"
#include "frame/findings_view.h"
#include "frame/frame_layout.h"
#include "frame/refined_band.h"
#include "report/note.h"
#include "route/number_text.h"
#include "route/part_input.h"
#include "route/route_steps.h"
#include "route/route_table.h"

namespace frame {

class DiagramWindow;

// The frame the three calculator windows share: the route table's grid, the part's data, the
// allowance kind and fixing method, the totals, "Главное меню", "Занести в таблицу и рассчитать",
// the file menu and the notation menu. A window derives from it, places its own controls on
// Client() at their pixel positions, and implements the four calls through which the frame
// gathers its input, and saves and opens its calculation as a document
// (calculator_frame_document.cpp).
class CalculatorFrame : public DocumentForm {
  Q_OBJECT

 public:
  explicit CalculatorFrame(const FrameLayout& layout);
  ~CalculatorFrame() override;

  // "Главное меню": says MainMenuAsked (the program shows the main window), hides this one, then
  // ResetControls, and last hides Button2. The texts of Edit1 to Edit5 and the route table stay
  // as they are. A document with unsaved changes is asked about first (and a cancel stays); the
  // window then has no document.
  void Button1Click();
  // "Занести в таблицу и рассчитать": gathers the input once and runs Calculate on it. On success
  // its table becomes the grid's, the totals go to Edit4 and Edit5 and the result controls are
  // shown; on a CalcError the error box shows its message and nothing else changes.
  void Button2Click();

  // The document the window would save now: its kind's input as GatherInput gives it, the part
  // data, and the result it shows (the grid's rows 0 to the final row, Edit4, Edit5 and whether
  // the casting was reported not made), or no result while the grid is hidden. None while no
  // blank kind is chosen: such a window has nothing to save.
  std::optional<document::Document> CurrentDocument() const;
  // DocumentForm: CurrentDocument while it holds a result.
  std::optional<document::Document> CalculationOnView() const override;

  // DocumentForm: the document as document::Write makes it, and one of the window's kind read
  // (its texts re-expressed with the system's separator) and shown as saved.
  std::optional<std::string> DocumentText() const override;
  std::function<void(const QString& path)> ReadDocument(std::string_view text) override;

  // "Печать…": the calculation note in Qt's print preview, from which it is printed.
  // "Сохранить расчёт в PDF…": the note as a PDF file. "Экспорт таблицы в CSV…": the route
  // table and the totals as a CSV file (";" between fields where numbers have a comma, ","
  // where they have a point). Each is there while a result is shown; a file is written whole
  // or not at all, a failure told in the error box.
  void PrintNote();
  void SaveNotePdf();
  void ExportTableCsv();
  // "Схема припусков…": the allowance diagram of the result on view in its own window (there
  // while a result with a step is shown; the window follows the results shown after it, and
  // closes when none is).
  void ShowDiagram();
  // The diagram's window, once it has been opened.
  DiagramWindow* DiagramView() const { return diagram_window_; }
  // «Перенести в свой маршрут» (there while a blank kind is chosen): the route the window's
  // inputs give, calculated, carried over into a route of one's own (document::CarryOver) and
  // said by CarryOverAsked; a calculation that stops, or a route without a step, is told in the
  // error box instead. What the window shows stays.
  void CarryOver();

  controls::StringGrid* sg1;
  QLabel* Label3;
  QLabel* Label4;
  // Above the grid's titles while the result on view no longer fits the inputs: they changed
  // after the calculation (until it is run again, or they are as they were), or an opened
  // document's result is not what its inputs give. The totals are then greyed; the cells stay.
  QLabel* LabelStale;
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
  // The refined method's symbols.
  QAction* eps1;
  QAction* ky1;
  QAction* round1;
  QAction* hole1;
  QMenu* File1;
  QAction* Diagram1 = nullptr;
  // «Добавить в деталь»: the calculation on view becomes a surface of the part (AddToPartAsked).
  QAction* AddToPart1 = nullptr;
  QAction* Carry1 = nullptr;

  // The refined method (RefinedBand): «Уточнённый расчёт», shown with the part's data. Ticked, it
  // opens a band above the grid with the table of the ticked steps' setup errors and refinement
  // coefficients (RefinedSteps) and, for forgings and castings, the surface (RGSurface; a hole's
  // Label7 asks for its maximum diameter).
  QCheckBox* CheckRefined;
  QLabel* LabelRefined;
  QTableWidget* RefinedSteps;
  controls::RadioGroup* RGSurface = nullptr;

  // The columns of RefinedSteps.
  static constexpr int kStepColumn = RefinedBand::kStepColumn;
  static constexpr int kSetupErrorColumn = RefinedBand::kSetupErrorColumn;
  static constexpr int kRefinementColumn = RefinedBand::kRefinementColumn;

 signals:
  // "Главное меню" leaves the window: the main window is to be shown.
  void MainMenuAsked();
  // The running calculation found that such a casting is not made: the notice is to open over
  // the window, without blocking, while the calculation goes on.
  void NotMadeReported();
  // «Перенести в свой маршрут»: the route is to be shown in the window of a route of one's own.
  void CarryOverAsked(const own_route::Input& route);

 protected:
  // The calculation of the input the frame gathered (GatherInput): document::Calculate, the one
  // calculation entry of every kind, into `table` (a fresh one), returning the totals and the
  // final row (the grid shows down to it when it lies beyond row 9). A casting found not made is
  // reported by NotMadeReported as the check runs. Throws route::CalcError on bad input; the
  // table is then dropped. Virtual so that the frame's own tests can put a made-up calculation
  // in its place; a window leaves it be.
  virtual route::Result Calculate(route::RouteTable& table, const document::KindInput& input);

  // Whether the window's blank kind is chosen (one of its kind buttons is checked).
  virtual bool KindChosen() const = 0;
  // The kind's input from the window's controls and the part the frame read: what a calculation
  // computes and a document holds.
  virtual document::KindInput GatherInput(const route::PartInput& part) const = 0;
  // Whether the input is of this window's kind.
  virtual bool TakesKind(const document::KindInput& input) const = 0;
  // Sets the window's own controls from an input of its kind, the window having just been reset
  // by ResetControls: clicks the kind button as a user does, so that its handler shows what
  // follows from it, then the choices and the ticks. The frame sets the part data after it.
  virtual void RestoreInput(const document::KindInput& input) = 0;

  // The window's step lists: the one shown is the list in use, whose ticked steps the refined
  // method's table lists. Called once by each window after making its lists.
  void SetStepLists(std::vector<controls::CheckListBox*> lists);
  // The window's Tab order, the order it is read in: its own controls as given (they stand above
  // and left of the part's data), then the frame's: the part's data, «Уточнённый расчёт», the
  // allowance kind and the fixing method, the refined method's band, the grid, "Главное меню",
  // "Занести в таблицу и рассчитать" and the totals. Each window calls it once, after making its
  // controls.
  void SetWindowTabOrder(const std::vector<QWidget*>& own);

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

  // For the window's choice of blank: shows Label6, Edit1, Label7, Edit2, Label8, Edit3. The
  // part inputs are shown exactly while a blank kind is chosen, so this and
  // HidePartInputsAndTotals also enable or disable saving.
  void ShowPartInputs();
  // Empties Edit4 and Edit5.
  void EmptyTotals();
  // The end of the window's choice of blank, after its own controls: ShowPartInputs, EmptyTotals,
  // then shows Button2.
  void ShowInputState();

  // The window opens scrolled down by `pixels`, or as far as its content allows. The first
  // scrolling by the user ends it.
  void SetInitialScroll(int pixels);

 private:
  // Edit1 to Edit3 as typed, RG3, RG4 and the system's decimal separator.
  route::PartInput ReadPartInput() const;
  // Shows a completed calculation's table, down to its final row, and totals: what a successful
  // "Занести в таблицу и рассчитать" and an opened document's result show. `input` is what the
  // calculation read, kept for the note and the CSV; `refined` whether the table was calculated
  // by the refined method (its twelve columns shown), which an opened document's result tells
  // whatever its inputs now say.
  void ShowResult(document::KindInput input, route::RouteTable table, const route::Result& result,
                  bool not_made, bool refined);
  void ShowResultControls();
  // Moves the grid and its titles below the refined method's band when it is open; returns the
  // band's height (0 when closed).
  int PlaceGridUnderBand();
  // Puts the controls below the grid under its bottom edge, the totals under columns 9 and 10,
  // the findings (when shown) under the totals and buttons, and sizes the content to hold them
  // all.
  void PlaceAroundGrid();
  // How far the grid grew beyond its drawn size: down, columns 9 and 10 to the right and wider,
  // and the content width it needs. None puts the controls below it at their drawn places.
  struct GridGrowth {
    int down = 0;
    int max_right = 0;
    int max_wider = 0;
    int min_right = 0;
    int min_wider = 0;
    int width = 0;
  };
  void PlaceBelowGrid(const GridGrowth& growth);
  // Scrolls the window so that the grid's current cell is in view.
  void ShowCurrentCell();
  void ApplyInitialScroll();

  // The refined method's band opened, closed or changed: the hole's Label7, and what lies below
  // the band moved.
  void PlaceRefinedBand();
  // Whether the result on view belongs to the inputs as they are now: they are those it is known
  // to come from (fitting_input_), or, when none is known, they give it.
  bool ResultFitsInputs();
  // DocumentForm: an input changed, so the result on view is marked as fitting them or not.
  void AfterChange() override;
  // LabelStale shown and the totals greyed when the result does not fit, and what lies below
  // moved.
  void MarkResult(bool fits);

  // Enter in an edit of the part's data or the totals, F9 and Ctrl+Enter anywhere in the window
  // run "Занести в таблицу и рассчитать" while it is there (calculator_frame_keys.cpp).
  void SetUpKeys();
  void CalculateFromKeys();

  // The parts the constructor makes, in the order it makes them.
  void MakePartInputs();
  void MakeResultControls();
  void MakeButtons();
  void MakeMenus();
  void MakeFileMenu();
  void MakeRefinedBand();
  // The grid's current cell kept in view, and the initial scroll applied until the user scrolls.
  void FollowScrolling();
  // The note and table items of the file menu, after the document items.
  void AddReportActions();
  // They are there while a result is shown.
  void EnableReports(bool enabled);
  // The note of the calculation on view, dated today, named after the open document.
  std::optional<report::Note> CurrentNote() const;
  // "Сохранить" and "Сохранить как…" are there while a blank kind is chosen.
  void EnableSaving(bool enabled);
  // The window as the document says, every control as saved; the document becomes the open one.
  void ShowDocument(const document::Document& doc, const QString& path);

  const FrameLayout& layout_;
  QScrollArea* scroll_area_;
  // The route's findings of the result on view, under the totals; hidden with the result.
  FindingsView* findings_view_;
  std::optional<int> initial_scroll_;
  // The calculation on view as it was made: the inputs it read and its result (its final row and
  // whether it reported the casting not made), whatever has been typed or chosen since. The note
  // and the CSV describe it.
  std::optional<document::Document> shown_calculation_;
  // Set by the running calculation when it reports the casting not made.
  bool not_made_reported_ = false;
  // The input the result on view is known to come from: the one calculated, or an opened
  // document's when it gives the document's result; none while that is not known.
  std::optional<document::KindInput> fitting_input_;
  DiagramWindow* diagram_window_ = nullptr;
  RefinedBand* refined_band_;
};

}  // namespace frame
