#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <string>

#include "controls/combo_box.h"
#include "controls/radio_group.h"
#include "controls/string_grid.h"
#include "document/document.h"
#include "frame/diagram_window.h"
#include "frame/document_form.h"
#include "frame/findings_view.h"
#include "own_route/own_route_calculation.h"
#include "windows/own_route/route_rows_table.h"

// The window «Свой маршрут»: a route of one's own, every stage and value the engineer's. At the
// top the finished surface (shaft or hole, the allowance kind, its size) and the rounding of the
// accepted sizes; then the blank and the steps in a table typed into from the keyboard (add,
// remove and move rows, a grade typed «IT7»), the blank's components of ρ₀ in a small table of
// their own, and «Рассчитать», which shows the 12-column route table of the refined method with
// its totals and findings. «Файл»: the session's «Открыть…», «Сохранить», «Сохранить как…», the
// note printed or saved as PDF, the table as CSV, the allowance diagram, and «Добавить в деталь»,
// which gives the route on view to the part as a surface. A calculator window's «Перенести в свой
// маршрут» brings its route here, ready to edit (ShowRoute); the part's «Новый свой маршрут…»
// starts a new one (NewRoute).
class OwnRouteWindow : public frame::DocumentForm {
  Q_OBJECT

 public:
  OwnRouteWindow();

  // The items of RoundingBox: to each row's Td, then 0 to 6 decimals.
  static constexpr int kByTolerance = 0;

  // «Рассчитать»: the route as typed, checked and calculated. On success the result replaces
  // the one on view; a refusal shows the error box naming the row and the field, selects the
  // cell (or the control) it is about and leaves the result on view as it was; an arithmetic
  // error shows the engine's message.
  void Calculate();
  void AddStep();
  void RemoveStep();
  void MoveStepUp();
  void MoveStepDown();
  void AddComponent();
  void RemoveComponent();

  // The route as the controls hold it, with the system's number format.
  own_route::Input ReadInput() const;
  // The document the window would save now: the route as the controls hold it and the result
  // on view.
  document::Document CurrentDocument() const;
  // Shows `route` (a kind carried over, its texts with the system's separator) as a new route,
  // calculated; its work unsaved.
  void ShowRoute(const own_route::Input& route);
  // A new route, every control as in a new window and no document open: a part's new surface.
  void NewRoute();

  // frame::DocumentForm.
  std::optional<std::string> DocumentText() const override;
  std::function<void(const QString& path)> ReadDocument(std::string_view text) override;
  bool OpensEveryKind() const override { return false; }
  // A route never saved holds work once anything differs from a new window's.
  bool HoldsTypedWork() const override;
  void DropTypedWork() override;
  // A control changed: the result on view is marked as fitting the route typed or not.
  void AfterChange() override;
  // CurrentDocument while a result is on view: «Добавить в деталь».
  std::optional<document::Document> CalculationOnView() const override;

  // The file menu, there while a result is on view.
  void PrintNote();
  void SaveNotePdf();
  void ExportTableCsv();
  void ShowDiagram();
  // The diagram's window, once opened.
  frame::DiagramWindow* DiagramView() const { return diagram_window_; }

  // Enter in the size, Ctrl+Enter and F9 anywhere in the window run «Рассчитать», what is being
  // typed into a cell counting as typed (own_route_window_keys.cpp).
  void CalculateFromKeys();

  controls::RadioGroup* RGSurface;
  controls::RadioGroup* RGAllowance;
  QLabel* LabelSize;
  QLineEdit* EditSize;
  QLabel* LabelRounding;
  controls::ComboBox* RoundingBox;
  QLabel* LabelRows;
  RouteRowsTable* Rows;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QPushButton* UpButton;
  QPushButton* DownButton;
  QLabel* LabelComponents;
  ComponentsTable* Components;
  QPushButton* AddComponentButton;
  QPushButton* RemoveComponentButton;
  QPushButton* CalculateButton;
  QLabel* LabelResult;
  // Above the table while it no longer fits the route typed (changed after the calculation and
  // not back as it was); the totals are then greyed, the table stays.
  QLabel* LabelStale;
  controls::StringGrid* sg1;
  QLabel* LabelTotals;
  QLineEdit* EditMax;
  QLineEdit* EditMin;
  frame::FindingsView* Findings;
  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction* Diagram1;
  QAction* AddToPart1;

 private:
  // The parts the constructor makes, in the order it makes them: the surface and the rounding,
  // the rows with their buttons, the components, the result, the handlers, the menus, the keys.
  void MakePart(QVBoxLayout* page);
  void MakeRows(QVBoxLayout* page);
  void MakeComponents(QVBoxLayout* page);
  void MakeResult(QVBoxLayout* page);
  void ConnectControls();
  void MakeMenus();
  void SetUpKeys();
  // The size's label names a shaft's smallest or a hole's largest diameter.
  void ShowSurface();
  // Sets the controls from a route, the result cleared.
  void RestoreInput(const own_route::Input& route);
  // The result of `doc` on view, or none.
  void ShowResult(std::optional<document::Document> doc);
  void EnableReports(bool enabled);
  // LabelStale shown and the totals greyed when the result does not fit.
  void MarkResult(bool fits);
  // Selects the cell or the control a refusal is about.
  void SelectFieldOf(const own_route::Error& error);

  // The calculation on view: the route it read and its result.
  std::optional<document::Document> shown_;
  frame::DiagramWindow* diagram_window_ = nullptr;
  // What a new window would save: typed work is what differs from it.
  std::string new_text_;
};
