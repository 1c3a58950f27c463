#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "controls/combo_box.h"
#include "frame/document_form.h"
#include "frame/findings_view.h"
#include "part/part.h"
#include "part/part_calculation.h"

// The window «Деталь»: the whole part in one document. The part's fields at the top, its blank
// (a bar's d and L, a die forging edited in its own window and kept inside the part, or a typed
// mass), the table of its surfaces (each a whole calculation document: its designation, route,
// finished size and tolerance, the blank's accepted and calculated sizes, Σ2z(max), Σ2z(min), and
// the forging dimension it is linked to with the forging's size and allowance beside the
// analytic blank), «Рассчитать», which shows the blank's mass,
// КИМ and the findings. Its «Файл» menu opens and saves part documents (frame::DocumentForm),
// prints the part's note, saves it as PDF and exports the summary as CSV.
class PartWindow : public frame::DocumentForm {
  Q_OBJECT

 public:
  PartWindow();

  // The columns of Surfaces.
  enum SurfaceColumn {
    kDesignation,
    kRoute,
    kFinished,
    kBlankSize,
    kCalculatedSize,  // the analytic blank: the blank row's calculated size
    kMaxTotal,
    kMinTotal,
    kLink,
    kForging,
    kSurfaceColumns
  };

  // «Рассчитать»: the part as the controls hold it, calculated. On success the masses, КИМ, the
  // table's numbers and the findings show; a refusal shows the error box, selects the field or
  // the surface it is about and leaves what was on view.
  void Calculate();

  // A surface's document added at the end of the table: from a calculator window or the window
  // of a route of one's own («Добавить в деталь»), or from a file. A document that the window
  // sent to its calculator window («Открыть в окне расчёта») comes back in its own row instead.
  // A part of part::kMaxSurfaces surfaces takes no more: the error box says so, and false.
  bool AddSurface(const document::Document& doc);
  // «Добавить из файла…»: asks for a saved calculation and adds it.
  void AddSurfaceFromFile();
  // «Новый свой маршрут…»: a new route of one's own to be typed in its window (NewRouteAsked),
  // whose «Добавить в деталь» adds it as a surface.
  void NewRoute();
  // «Удалить», «Выше», «Ниже»: the current surface.
  void RemoveSurface();
  void MoveSurface(int by);
  // «Открыть в окне расчёта»: the current surface's document, to be shown in its calculator
  // window (SurfaceEditAsked); it comes back by that window's «Добавить в деталь».
  void EditSurface();
  // The surface's calculator window holds it no longer (closed, or another document opened in
  // it): its «Добавить в деталь» adds a surface again.
  void ForgetEditing() { editing_.reset(); }

  // The die forging of the blank, as its window holds it after a calculation there.
  void TakeForging(const document::GostDocument& forging);
  const document::GostDocument& Forging() const { return forging_; }

  // The part as the controls hold it, its numbers with the system's separator.
  part::Part CurrentPart() const;

  // frame::DocumentForm: the document as part::WritePart makes it; only part documents open here.
  std::optional<std::string> DocumentText() const override;
  std::function<void(const QString& path)> ReadDocument(std::string_view text) override;
  bool OpensEveryKind() const override { return false; }
  bool HoldsTypedWork() const override;
  void DropTypedWork() override;

  // The file menu: the part's note in the print preview, as PDF, and the summary as CSV; there
  // once the part is calculated.
  void PrintNote();
  void SaveNotePdf();
  void ExportSummaryCsv();

  std::array<QLabel*, 7> FieldLabels;
  std::array<QLineEdit*, 7> FieldEdits;  // in the order of part::Fields
  QLabel* LabelBlank;
  controls::ComboBox* BlankBox;
  QLabel* LabelDiameter;
  QLineEdit* EditDiameter;
  QLabel* LabelLength;
  QLineEdit* EditLength;
  QLabel* LabelLeast;
  QPushButton* ForgingButton;
  QLabel* LabelForging;
  QLabel* LabelBlankMass;
  QLineEdit* EditBlankMass;
  QLabel* LabelSurfaces;
  QTableWidget* Surfaces;
  QPushButton* AddButton;
  QPushButton* NewRouteButton;
  QPushButton* EditButton;
  QPushButton* RemoveButton;
  QPushButton* UpButton;
  QPushButton* DownButton;
  QPushButton* CalculateButton;
  QLabel* LabelMass;
  QLineEdit* EditMass;
  QLabel* LabelUtilisation;
  QLineEdit* EditUtilisation;
  // Beside the mass and КИМ while they no longer fit what is typed.
  QLabel* LabelStale;
  frame::FindingsView* Findings;
  QMenuBar* MainMenu1;
  QMenu* File1;

 signals:
  // «Поковка по ГОСТ 7505-89…»: the blank's die forging to be edited in its window.
  void ForgingEditAsked();
  // «Открыть в окне расчёта»: the surface's document to be shown in its calculator window.
  void SurfaceEditAsked(const document::Document& doc);
  // «Новый свой маршрут…»: a new route of one's own to be shown in its window.
  void NewRouteAsked();

 protected:
  void AfterChange() override;

 private:
  // LabelStale shown and the mass and КИМ greyed when the result does not fit the part typed.
  void MarkResult(bool fits);
  // Shows the controls of the blank kind chosen.
  void ShowBlank();
  // The table's rows from surfaces_, the numbers of the last calculation beside them, or, while
  // the part cannot be calculated, each surface's own.
  void ShowSurfaces();
  // The part calculated without a word when it can be, after a change of the surfaces.
  void CalculateQuietly();
  void ShowResult(const part::PartResult& result);
  void ClearResult();
  void SelectFieldOf(const part::Error& error);
  void ShowPart(const part::Part& p);
  // The designations and links typed in the table into surfaces_.
  void ReadTable();
  void EnableReports(bool enabled);
  // Whether a surface may be added; at part::kMaxSurfaces the error box says why not.
  bool RoomForSurface() const;

  std::vector<part::Surface> surfaces_;
  document::GostDocument forging_;
  // The part on view and its calculation, for the note and the CSV.
  std::optional<part::Part> shown_part_;
  std::optional<part::PartResult> shown_;
  // The part typed is held against the one calculated once a run of changes is done.
  QTimer stale_check_;
  // The row sent to its calculator window, which comes back in its place.
  std::optional<int> editing_;
};
