#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "controls/combo_box.h"
#include "controls/form.h"
#include "document/gost_document.h"
#include "frame/document_form.h"
#include "gost7505/gost7505_calculation.h"
#include "windows/gost7505/dimension_table.h"

// The window «Поковка по ГОСТ 7505-89»: a die forging's inputs at the top with the standard's
// guidance beside them, the part's dimensions in a table edited from the keyboard, and
// «Рассчитать», which shows the forging's mass, complexity, starting index and flatness allowance
// and, for each dimension, its allowances, sizes, tolerance and the size as a forging drawing
// writes it. The «Файл» menu saves and opens the calculation as a document (its session's), prints
// the calculation note, saves it as PDF and exports the result as CSV. A document of its kind
// opened by any window's «Открыть…» comes to it (frame::DocumentForm); its own «Открыть…» opens
// documents of its kind only.
class Gost7505Window : public frame::DocumentForm {
  Q_OBJECT

 public:
  Gost7505Window();

  // The columns of Dimensions, as gost7505::Dimension holds them.
  static constexpr int kName = DimensionTable::kName;
  static constexpr int kKind = DimensionTable::kKind;
  static constexpr int kSize = DimensionTable::kSize;
  static constexpr int kRa1 = DimensionTable::kRa1;
  static constexpr int kRa2 = DimensionTable::kRa2;
  static constexpr int kExtra = DimensionTable::kExtra;
  // The item of ComplexityBox that has the complexity found from the enclosing figure.
  static constexpr int kByFigure = 4;

  // «Рассчитать»: the inputs as typed and chosen, calculated. On success the result replaces the
  // one on view; a refusal shows the error box, naming the dimension and the field, selects the
  // cell it is about, and leaves the result on view as it was.
  void Calculate();
  // «Добавить размер» (Insert in the table): a row after the current one, or at the end, its
  // faces not machined, the cursor on its name; refused in the error box when the table has
  // gost7505::kMaxDimensions rows. «Удалить размер» (Ctrl+Delete in the table): the current row
  // removed.
  void AddDimension();
  void RemoveDimension();

  // The document the window would save now: the inputs as the controls hold them and the result
  // on view.
  document::GostDocument CurrentDocument() const;

  // frame::DocumentForm: the document as document::WriteGost makes it; a document of the kind
  // read, shown with its inputs and, when it was saved with a result, the result calculated
  // again from them.
  std::optional<std::string> DocumentText() const override;
  std::function<void(const QString& path)> ReadDocument(std::string_view text) override;
  bool OpensEveryKind() const override { return false; }
  // A window never saved holds typed work once a dimension's row is typed into; dropped, the
  // window is as new.
  bool HoldsTypedWork() const override;
  void DropTypedWork() override;

  // The file menu, there while a result is on view: the note in the print preview, the note as
  // PDF, the result as CSV.
  void PrintNote();
  void SaveNotePdf();
  void ExportTableCsv();

  // The inputs as the controls hold them, with the system's number format.
  gost7505::Input ReadInput() const;

  // From the keyboard: Enter in an edit of the inputs, Ctrl+Enter and F9 anywhere in the window
  // run «Рассчитать», what is being typed into a cell of the dimensions counting as typed; Enter in
  // a cell of the table only ends its editing, as in a spreadsheet (gost7505_window_keys.cpp).
  void CalculateFromKeys();

  QLabel* LabelMass;
  QLineEdit* EditMass;
  QLabel* LabelKr;
  QLineEdit* EditKr;
  QLabel* GuideKr;
  QLabel* LabelSteel;
  controls::ComboBox* SteelBox;
  QLabel* GuideSteel;
  QLabel* LabelClass;
  controls::ComboBox* ClassBox;
  QLabel* GuideClass;
  QLabel* LabelComplexity;
  controls::ComboBox* ComplexityBox;
  QLabel* LabelFigure;
  controls::ComboBox* FigureBox;
  std::array<QLabel*, 3> LabelEnvelope;
  std::array<QLineEdit*, 3> EditEnvelope;
  QCheckBox* RoundCheck;
  QLabel* LabelDimensions;
  // The part's dimensions (dimension_table_).
  QTableWidget* Dimensions;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QPushButton* CalculateButton;
  QLabel* LabelForgingMass;
  QLineEdit* EditForgingMass;
  QLabel* LabelRatio;
  QLineEdit* EditRatio;
  QLabel* LabelComplexityFound;
  QLineEdit* EditComplexity;
  QLabel* LabelIndex;
  QLineEdit* EditIndex;
  QLabel* LabelFlatness;
  QLineEdit* EditFlatness;
  // Above the result while it no longer fits the inputs (they changed after the calculation and
  // are not back as they were); the figures are then greyed, the rows stay.
  QLabel* LabelStale;
  QLabel* LabelResults;
  QTableWidget* Results;
  QMenuBar* MainMenu1;
  QMenu* File1;
  // The session's document actions.

 signals:
  // «Рассчитать» has shown a result: a part whose die forging the window is editing takes it.
  void Calculated();

 private:
  // The parts the constructor makes, in the order it makes them: the inputs with the standard's
  // guidance, the dimensions with their buttons, the result, the handlers, the menus.
  void MakeInputs(QVBoxLayout* page);
  void MakeDimensions(QVBoxLayout* page);
  void MakeResult(QVBoxLayout* page);
  void ConnectControls();
  void MakeMenus();
  void SetUpKeys();
  // The figure's controls are there when the complexity is found from it; D and L name a
  // cylinder's sizes, B, H and L a box's.
  void ShowFigure();
  void ShowResult(const gost7505::Input& input, const gost7505::Result& result);
  // No result on view.
  void ClearResult();
  // The result's figures: the forging's mass, r, the complexity, the index, the flatness.
  std::array<QLineEdit*, 5> ResultFigures() const;
  // frame::DocumentForm: an input changed, so the result on view is marked as fitting or not.
  void AfterChange() override;
  // LabelStale shown and the figures greyed when the result does not fit.
  void MarkResult(bool fits);
  // The window as a new one: the inputs at their start, one dimension, no result.
  void ShowNew();
  void EnableReports(bool enabled);
  // Selects the cell of the dimension and field an error is about.
  void SelectCellOf(const gost7505::Error& error);

  // The calculation on view: what it read and what it found.
  struct Shown {
    gost7505::Input input;
    gost7505::Result result;
  };
  std::optional<Shown> shown_;
  DimensionTable* dimension_table_;
  // The window as the document says, the result calculated again when it was saved with one.
  void ShowDocument(const document::GostDocument& doc, const QString& path);
  // Sets the controls from a document's inputs, its number texts written with the system's
  // separator.
  void RestoreInput(const gost7505::Input& input);
};
