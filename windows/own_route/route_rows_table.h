#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "own_route/own_route_calculation.h"

// Shapes a table of the window «Свой маршрут» typed into like a spreadsheet: its titles and the
// name a screen reader says, rows of one height, columns as wide as their texts, one cell at a
// time, Tab moving on and the arrows between cells, and room for at least `rows` rows.
void SetUpRouteTable(QTableWidget* table, const QStringList& titles, const QString& name, int rows);

// The text of a cell, empty when the cell has never been typed into.
std::string CellText(const QTableWidget* table, int row, int column);

// The blank and the steps of a route of one's own: row 0 the blank, rows 1… the steps in route
// order, a row a stage with its values as typed. Insert adds a step after the current row,
// Ctrl+Delete removes the current step, Ctrl+Up and Ctrl+Down move it up and down the route (the
// blank stays first and is never removed); the blank's cells for ε, K_y and its ρ have no text of
// a step's (ε and K_y take no typing on its row). While a cell is edited its editor has the keys.
class RouteRowsTable : public QTableWidget {
  Q_OBJECT

 public:
  enum Column {
    kName,
    kRz,
    kH,
    kTolerance,
    kSetupError,
    kDeviation,
    kRefinement,
    kAccepted,
    kColumns
  };

  explicit RouteRowsTable(QWidget* parent);

  // A step after the current row (after the blank when it is current), its cells empty, the
  // cursor on its name; at route::kMaxSteps steps the error box says that no more are taken.
  void AddStep();
  // The current step removed (the blank stays).
  void RemoveStep();
  // The current step moved `by` rows (−1 up, 1 down), not above the blank nor below the last.
  void MoveStep(int by);
  // The blank's row and one empty step: a new route.
  void Clear();

  // The blank's cells (its components are another table's) and the steps as typed.
  own_route::Blank ReadBlank() const;
  std::vector<own_route::Step> ReadSteps() const;
  // The rows of a route, each number's text as given.
  void Restore(const own_route::Blank& blank, const std::vector<own_route::Step>& steps);
  // Selects the cell of a refusal's row (the blank 0, the steps 1…) and field, and gives the
  // table the focus.
  void SelectCell(int row, own_route::Field field);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // An empty row at `at`: a step's, or the blank's with ε and K_y closed to typing.
  void InsertRow(int at, bool blank);
  // The rows' headers: «Заготовка», «Переход 1» …
  void Renumber();
  void SetCell(int row, int column, const std::string& text);
};

// The named components of the blank's ρ₀, ρ₀ = √(Σ ρᵢ²): a row a component, its name and value
// in µm; Insert and Ctrl+Delete add and remove rows, as in the route's table.
class ComponentsTable : public QTableWidget {
  Q_OBJECT

 public:
  enum Column { kName, kValue, kColumns };

  explicit ComponentsTable(QWidget* parent);

  // A row after the current one, or at the end, the cursor on its name.
  void AddComponent();
  void RemoveComponent();

  std::vector<own_route::Component> Read() const;
  void Restore(const std::vector<own_route::Component>& components);
  // Selects the value of component `row` and gives the table the focus.
  void SelectCell(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
