#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gost7505/gost7505_calculation.h"

// Shapes a table of the window of a die forging: its titles and the name a screen reader says,
// rows of one height, columns as wide as their texts, one cell selected at a time, Tab moving
// on, and room for at least five rows.
void SetUpGostTable(QTableWidget* table, const QStringList& titles, const QString& name);

// The part's dimensions of the window «Поковка по ГОСТ 7505-89», typed into like a spreadsheet:
// a row a dimension, its kind chosen from a drop-down list while its cell is edited, Insert
// adding a row and Ctrl+Delete removing one (while a cell is edited its editor has the keys).
class DimensionTable : public QTableWidget {
  Q_OBJECT

 public:
  // The columns, as gost7505::Dimension holds them.
  enum Column { kName, kKind, kSize, kRa1, kRa2, kExtra, kColumns };

  explicit DimensionTable(QWidget* parent);

  // A row after the current one, or at the end, its faces not machined, the cursor on its name;
  // at gost7505::kMaxDimensions rows the error box says that no more are taken.
  void AddRow();
  // The current row removed.
  void RemoveRow();

  // The dimensions as typed; a kind not of the three (pasted over) is read as one past them,
  // which the calculation refuses by name.
  std::vector<gost7505::Dimension> Read() const;
  // The rows of `dimensions`, each number's text passed through `number` (to the system's
  // separator).
  void Restore(const std::vector<gost7505::Dimension>& dimensions,
               const std::function<QString(const std::string&)>& number);
  // Whether a row holds anything typed: any cell other than a new row's.
  bool HoldsTypedRows() const;
  // Selects the cell of the field (the size's for one about the whole dimension) of the row and
  // gives the table the focus.
  void SelectCell(int row, gost7505::Field field);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetRow(int row, const std::array<QString, kColumns>& cells);
};
