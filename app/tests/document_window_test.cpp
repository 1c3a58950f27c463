// Calculations saved and opened in the program, driven as a user drives it (the file dialogs and
// the question about unsaved changes answered by hooks): each kind saved, left and opened again
// in a fresh program, the file read back with nlohmann-json and computed by varelon-calc; files
// that are no document; saves that fail; the question with each answer; the caption; the menus;
// and the document named on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/tests/program_testing.h"
#include "controls/tests/support/dialog_testing.h"
#include "files/tests/support/file_size_limit.h"
#include "testing/run_program.h"
#include "windows/casting/casting_window.h"
#include "windows/casting/not_made_notice.h"
#include "windows/forging/forging_window.h"
#include "windows/gost7505/gost7505_window.h"
#include "windows/rolled/rolled_window.h"

// QString in a failure message as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using controls::SaveAnswer;
using controls::testing::ErrorBoxRecorder;
using controls::testing::FileDialogAnswers;
using controls::testing::SaveQuestionAnswers;
using controls::testing::Shown;
using program_testing::windows;
using json = nlohmann::json;
using program_testing::Calculate;
using program_testing::ChooseItem;
using program_testing::Click;
using program_testing::ClickItem;
using program_testing::ClickTicks;
using program_testing::TypeOver;

// The literals here are UTF-8, mostly Cyrillic, and Qt's texts are UTF-16; file names, captions
// and messages pass through this conversion.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A file that cannot be opened gives the text "(no file)", which differs from an empty file's
// empty bytes. The test of leaving a document compares with it to show that a failed save created
// nothing.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A failed ASSERT here leaves this function only: the test is marked as failed but goes on. The
// bytes reach the disk when the QFile is destroyed at the end, so a caller can read the file
// straight away.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The parser throws on text that is not JSON, "(no file)" included, so a missing file ends the
// calling test as a failure.
json ReadJson(const QString& path) { return json::parse(FileBytes(path).toStdString()); }

// One row of the grid as it shows it, the cells joined by " | ".
std::string GridRowText(const controls::StringGrid* grid, int row) {
  return program_testing::GridCells(grid, row);
}

// Everything a user sees in a calculator window, one control a line in the order they were
// made: the caption, whether the window is shown, and each control of its client with whether it
// is shown and what it holds (the check, the item, the ticks, the text, every cell the grid
// shows).
std::string Snapshot(const frame::CalculatorFrame* w) {
  std::string s = w->windowTitle().toStdString() + (w->isHidden() ? " (hidden)" : " (shown)");
  // Direct children only: the buttons inside a radio group are not listed on their own, as the
  // group's chosen index already tells their state.
  for (const QWidget* c : w->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    s += std::string("\n") + c->metaObject()->className() + (Shown(c) ? " shown " : " hidden ");
    // The first class that matches decides what is written, so a class derived from another one in
    // this chain has to be tested before it. A control of no class listed here still gives its
    // class name and whether it is shown.
    if (const auto* grid = qobject_cast<const controls::StringGrid*>(c)) {
      s += std::to_string(grid->ShownRows()) + " rows";
      for (int row = 0; row < grid->ShownRows(); ++row) s += "\n  " + GridRowText(grid, row);
    } else if (const auto* group = qobject_cast<const controls::RadioGroup*>(c)) {
      s += group->title().toStdString() + ": " + std::to_string(group->ItemIndex());
    } else if (const auto* list = qobject_cast<const controls::CheckListBox*>(c)) {
      // One character an item: a list of four with the first and third ticked gives "x-x-".
      for (const bool tick : list->Ticks()) s += tick ? 'x' : '-';
    } else if (const auto* box = qobject_cast<const controls::ComboBox*>(c)) {
      // The index is written beside the text, so two items with equal text still differ, and so
      // does a box with no item chosen.
      s += std::to_string(box->ItemIndex()) + " «" + box->currentText().toStdString() + "»";
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(c)) {
      s += "«" + edit->text().toStdString() + "»";
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(c)) {
      s += radio->text().toStdString() + (radio->isChecked() ? " (x)" : " ( )");
    } else if (const auto* button = qobject_cast<const QPushButton*>(c)) {
      s += button->text().toStdString();
    } else if (const auto* label = qobject_cast<const QLabel*>(c)) {
      s += label->text().toStdString();
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(c)) {
      s += memo->toPlainText().toStdString();
    }
  }
  return s;
}

// Every window of the program a document could change: which are shown, and the three
// calculator windows whole.
std::string AllWindows() {
  std::string s;
  const std::pair<const char*, const QWidget*> forms[] = {{"Form1", windows().main},
                                                          {"Form2", windows().rolled},
                                                          {"Form3", windows().forging},
                                                          {"Form4", windows().casting},
                                                          {"Form8", windows().notice}};
  // With only the rolled window open this part reads "Form1 - Form2 + Form3 - Form4 - Form8 - ".
  // The notice adds no more than this mark, while the calculator windows follow in full.
  for (const auto& [name, form] : forms) {
    s += name;
    s += form->isHidden() ? " - " : " + ";
  }
  // The casts give the list one element type; from three different pointer types it could not be
  // deduced.
  for (const frame::CalculatorFrame* w :
       {static_cast<frame::CalculatorFrame*>(windows().rolled),
        static_cast<frame::CalculatorFrame*>(windows().forging),
        static_cast<frame::CalculatorFrame*>(windows().casting)}) {
    s += '\n';
    s += Snapshot(w);
  }
  return s;
}

// The program as it starts, with a scratch folder for the documents.
class DocumentTest : public program_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test works without its
    // folder.
    ASSERT_TRUE(dir_.isValid());
  }

  // Only the name is built; nothing is created on disk.
  QString Path(const char* name) const { return dir_.filePath(U(name)); }

  // The program as after starting it again.
  static void Restart() {
    // Pointers taken from windows() before this call are dangling after it, so callers fetch their
    // window again. The scratch folder belongs to the fixture and survives, which lets a fresh
    // program open what the earlier one saved.
    program_testing::DestroyWindows();
    program_testing::CreateWindows();
    windows().main->show();
  }

  // "Сохранить как…" with the name typed in the dialog.
  static void SaveAs(frame::CalculatorFrame* window, const QString& typed) {
    // The hook answers dialogs for as long as this object lives, so it must exist before the
    // action is triggered. The function checks that one dialog was asked for, not that a file was
    // written: the tests of failing saves use it too.
    FileDialogAnswers dialog({typed});
    window->SaveAs1->trigger();
    ASSERT_EQ(dialog.questions().size(), 1u);
  }

  // "Открыть…" of a window with the file chosen in the dialog.
  static void OpenWith(QAction* open, const QString& path) {
    // The action is a parameter because the main window and each calculator window have their own
    // "Открыть…". Whether the file opened is left to the caller, as files that are refused come
    // through here too.
    FileDialogAnswers dialog({path});
    open->trigger();
    ASSERT_EQ(dialog.questions().size(), 1u);
  }

  // Each test gets a new folder, removed with its contents when the fixture is destroyed.
  QTemporaryDir dir_;
};

// ---------------------------------------------------------------------------------------------
// Each kind saved, left and opened again.

struct SavedCase {
  const char* what;
  // The name inside the scratch folder, and also what the caption must show after the dash.
  const char* file;
  // The button and the window are given as functions, not pointers: the table is built before
  // Restart makes the windows anew, and stored pointers would refer to destroyed ones.
  QAbstractButton* (*kind_in_main_window)();
  frame::CalculatorFrame* (*window)();
  // Runs in a calculator window just opened in a fresh program, so it first clicks the blank kind
  // and then fills in the controls that belong to it.
  std::function<void()> set_up;
  // The keys of the inputs the file must hold, beside format, version and the result.
  json inputs;
  // The shown result is the one of these inputs, so varelon-calc computes the same cells.
  bool result_of_inputs;
  // The calculation reported the casting not made.
  bool not_made = false;
};

QAbstractButton* RolledInMainWindow() { return windows().main->RB1; }
QAbstractButton* ForgingInMainWindow() { return windows().main->RB2; }
QAbstractButton* CastingInMainWindow() { return windows().main->RB3; }
// Within this namespace the function's name hides the window class of the same name, so code that
// means the class writes ::RolledWindow.
frame::CalculatorFrame* RolledWindow() { return windows().rolled; }
frame::CalculatorFrame* ForgingWindow() { return windows().forging; }
frame::CalculatorFrame* CastingWindow() { return windows().casting; }

std::vector<SavedCase> SavedCases() {
  return {
      {"rolled, sectional",
       "вал-12.varelon",
       RolledInMainWindow,
       RolledWindow,
       [] {
         Click(windows().rolled->RB1);
         ClickItem(windows().rolled->RG1, 2);
         ChooseItem(windows().rolled->CB1, 3);
         ClickTicks(windows().rolled->CListB1, {0, 1, 12});
         ClickItem(windows().rolled->RG3, 1);
         ClickItem(windows().rolled->RG4, 2);
         TypeOver(windows().rolled->Edit2, U("45,5"));
         Calculate(windows().rolled->Button2);
       },
       {{"kind", "rolled"},
        {"rolling", "sectional"},
        {"accuracy", 2},
        {"diameter-range", 3},
        {"steps", {0, 1, 12}},
        {"length", "100"},
        {"size", "45,5"},
        {"tolerance", "100"},
        {"allowance", 1},
        {"fixing", 2},
        {"separator", ","}},
       true},
      {"rolled, cross-helical",
       "ось.varelon",
       RolledInMainWindow,
       RolledWindow,
       [] {
         Click(windows().rolled->RB2);
         ClickItem(windows().rolled->RG2, 1);
         ChooseItem(windows().rolled->CB2, 6);
         ClickTicks(windows().rolled->CListB1, {2, 5, 7});
         TypeOver(windows().rolled->Edit3, U("250"));
         Calculate(windows().rolled->Button2);
       },
       {{"kind", "rolled"},
        {"rolling", "cross-helical"},
        {"accuracy", 1},
        {"diameter-range", 6},
        {"steps", {2, 5, 7}},
        {"length", "100"},
        {"size", "30"},
        {"tolerance", "250"},
        {"allowance", 0},
        {"fixing", 0}},
       true},
      // A window keeps its last result while its inputs change: the other rolling kind empties
      // the totals and leaves the table on view, and an edit holds a text that is no number.
      {"rolled, result kept under other inputs",
       "старый результат.varelon",
       RolledInMainWindow,
       RolledWindow,
       [] {
         Click(windows().rolled->RB1);
         // A diameter range that holds the blank: the findings of the calculation read the
         // inputs it was made from, which the document no longer has.
         ChooseItem(windows().rolled->CB1, 1);
         ClickTicks(windows().rolled->CListB1, {0, 1});
         Calculate(windows().rolled->Button2);
         Click(windows().rolled->RB2);
         TypeOver(windows().rolled->Edit1, U("abc"));
       },
       {{"kind", "rolled"},
        {"rolling", "cross-helical"},
        {"accuracy", 0},
        {"diameter-range", 0},
        {"steps", {0, 1}},
        {"length", "abc"}},
       false},
      {"forging, free",
       "поковка.varelon",
       ForgingInMainWindow,
       ForgingWindow,
       [] {
         Click(windows().forging->RB1);
         ClickItem(windows().forging->RG1, 1);
         ChooseItem(windows().forging->CB1, 2);
         ClickTicks(windows().forging->CListB1, {0, 3, 14});
         ClickItem(windows().forging->RG4, 1);
         Calculate(windows().forging->Button2);
       },
       {{"kind", "forging"},
        {"forging", "free"},
        {"method", 1},
        {"size-class", 2},
        {"mass-class", 0},
        {"steps", {0, 3, 14}},
        {"length", "150"},
        {"fixing", 1}},
       true},
      {"forging, die",
       "штамповка.varelon",
       ForgingInMainWindow,
       ForgingWindow,
       [] {
         Click(windows().forging->RB2);
         ChooseItem(windows().forging->CB2, 3);
         ClickTicks(windows().forging->clistb2, {1, 9});
         ClickItem(windows().forging->RG3, 1);
         TypeOver(windows().forging->Edit2, U("80,25"));
         Calculate(windows().forging->Button2);
       },
       {{"kind", "forging"},
        {"forging", "die"},
        {"method", 0},
        {"size-class", 0},
        {"mass-class", 3},
        {"steps", {1, 9}},
        {"size", "80,25"},
        {"allowance", 1}},
       true},
      {"casting, sand moulds class II",
       "отливка.varelon",
       CastingInMainWindow,
       CastingWindow,
       [] {
         Click(windows().casting->RB2);
         ClickItem(windows().casting->RG2, 1);
         ChooseItem(windows().casting->CB1, 1);
         ClickTicks(windows().casting->CListB2, {0, 5, 13});
         TypeOver(windows().casting->Edit1, U("320"));
         TypeOver(windows().casting->Edit2, U("85,4"));
         TypeOver(windows().casting->Edit3, U("35"));
         ClickItem(windows().casting->RG4, 1);
         Calculate(windows().casting->Button2);
       },
       {{"kind", "casting"},
        {"material", "2"},
        {"method", 0},
        {"class", 1},
        {"casting-range", 1},
        {"steps", {0, 5, 13}},
        {"length", "320"},
        {"size", "85,4"},
        {"tolerance", "35"},
        {"allowance", 0},
        {"fixing", 1}},
       true},
      {"casting, not made",
       "не изготавливается.varelon",
       CastingInMainWindow,
       CastingWindow,
       [] {
         Click(windows().casting->RB3);
         ClickItem(windows().casting->RG2, 2);
         ChooseItem(windows().casting->CB1, 4);
         ClickTicks(windows().casting->CListB3, {0, 16});
         Calculate(windows().casting->Button2);
         ASSERT_TRUE(windows().notice->isVisible());
         windows().notice->hide();
       },
       {{"kind", "casting"},
        {"material", "3"},
        {"method", 0},
        {"class", 2},
        {"casting-range", 4},
        {"steps", {0, 16}}},
       true,
       true},
      {"casting, shell moulds",
       "оболочка.varelon",
       CastingInMainWindow,
       CastingWindow,
       [] {
         Click(windows().casting->RB1);
         ClickItem(windows().casting->RG1, 3);
         ClickTicks(windows().casting->CListB5, {4, 11});
         Calculate(windows().casting->Button2);
       },
       {{"kind", "casting"},
        {"material", "1"},
        {"method", 3},
        {"class", 0},
        {"casting-range", 0},
        {"steps", {4, 11}}},
       true},
      {"casting, never calculated",
       "без расчёта.varelon",
       CastingInMainWindow,
       CastingWindow,
       [] {
         Click(windows().casting->RB1);
         ClickItem(windows().casting->RG1, 1);
         ClickTicks(windows().casting->CListB4, {2});
         TypeOver(windows().casting->Edit3, U("250"));
       },
       {{"kind", "casting"}, {"method", 1}, {"steps", json::array({2})}, {"tolerance", "250"}},
       false},
  };
}

// The file holds the inputs and, when the grid is shown, the result exactly as the grid and the
// totals show it: the rows down to the final row, and nothing below them on the grid.
void ExpectFileHoldsTheWindow(const json& file, const SavedCase& c,
                              const frame::CalculatorFrame* w) {
  EXPECT_EQ(file.at("format"), "varelon");
  EXPECT_EQ(file.at("version"), "1.0");
  // Only the keys named by the case are compared, so a case may leave out inputs it has no
  // interest in.
  for (const auto& [key, value] : c.inputs.items()) EXPECT_EQ(file.at(key), value) << key;
  // Without a grid on view the key must be absent, not empty. The case that is never calculated
  // ends here.
  if (!Shown(w->sg1)) {
    EXPECT_FALSE(file.contains("result"));
    return;
  }
  const json& result = file.at("result");
  const json& rows = result.at("rows");
  // Steps {0, 1, 12} give five rows: the header, the blank and three steps. This also holds for
  // the result kept under other inputs, since the ticks did not change after that calculation.
  EXPECT_EQ(rows.size(), file.at("steps").size() + 2) << "the header, the blank, each step";
  for (int row = 0; row < w->sg1->ShownRows(); ++row) {
    // The expectation starts as a row of empty cells, as many as the grid has columns on view, and
    // is replaced where the file has a row. Grid rows below the last saved one must therefore be
    // blank, so leftovers of a longer result would be found.
    std::vector<std::string> cells(route::ShownColumns(w->sg1->Refined()).size());
    if (static_cast<std::size_t>(row) < rows.size()) {
      cells = rows[static_cast<std::size_t>(row)].get<std::vector<std::string>>();
    }
    EXPECT_EQ(cells, program_testing::GridRow(w->sg1, row)) << "row " << row;
  }
  // The totals are compared with the edits, not worked out from the rows: in the case with a kept
  // result the edits are already empty while the rows are still there.
  EXPECT_EQ(result.at("totals").at("max"), w->Edit4->text().toStdString());
  EXPECT_EQ(result.at("totals").at("min"), w->Edit5->text().toStdString());
  EXPECT_EQ(result.at("not-made"), c.not_made);
}

// varelon-calc computes the saved file: the same cells as the grid and the same totals.
void ExpectVarelonCalcComputesTheGrid(const QString& path, const frame::CalculatorFrame* w) {
  // The output is compared as text, so the program runs under a locale whose decimal separator is
  // the comma, as in the window's cells.
  const route::testing::Outcome run = route::testing::RunProgram(
      VARELON_CALC_PATH, {"--open", path.toStdString(), "--tsv"}, {"LC_ALL=ru_RU.UTF-8"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected;
  // The number of rows is taken from the file, header included, so the blank rows below the result
  // in the grid are not expected in the output.
  const std::size_t rows = ReadJson(path).at("result").at("rows").size();
  for (int row = 0; row < static_cast<int>(rows); ++row) {
    // The expected text is built in the output's own form: the cells of a row joined by tabs, one
    // row a line, then a last line with the word "totals" and the two sums.
    const std::vector<std::string> cells = program_testing::GridRow(w->sg1, row);
    for (std::size_t i = 0; i < cells.size(); ++i) expected += (i == 0 ? "" : "\t") + cells[i];
    expected += '\n';
  }
  expected +=
      "totals\t" + w->Edit4->text().toStdString() + "\t" + w->Edit5->text().toStdString() + "\n";
  EXPECT_EQ(run.out, expected);
}

// Calculated, saved, left through "Главное меню" (no question: nothing changed since the save),
// and opened from the main window of a program started again: the same window, control for
// control, cell for cell, under the document's caption.
TEST_F(DocumentTest, EachKindSavedAndOpenedInAFreshProgramShowsTheWindowAsSaved) {
  for (const SavedCase& c : SavedCases()) {
    SCOPED_TRACE(c.what);
    // Each case starts from new windows, so inputs left by the case before cannot hide a value
    // that was not saved or not restored.
    Restart();
    program_testing::Open(c.kind_in_main_window());
    c.set_up();
    frame::CalculatorFrame* w = c.window();
    const QString path = Path(c.file);
    SaveAs(w, path);
    // The part before the first dash is the window's own caption: "Прокат — вал-12.varelon" gives
    // "Прокат". It is needed again after leaving, when the document's name must be gone.
    const QString kind = c.window()->windowTitle().section(U(" — "), 0, 0);
    EXPECT_EQ(w->windowTitle(), kind + U(" — ") + U(c.file));
    // Taken after the save, because saving puts the file name into the caption and the opened
    // window must show that too.
    const std::string saved = Snapshot(w);
    ExpectFileHoldsTheWindow(ReadJson(path), c, w);

    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(w->windowTitle(), kind) << "no document after Главное меню";

    // This destroys the window w points to, so w is fetched again before it is used. Only the file
    // carries anything over to the new windows.
    Restart();
    OpenWith(windows().main->Open1, path);
    w = c.window();
    EXPECT_TRUE(windows().main->isHidden());
    EXPECT_FALSE(windows().notice->isVisible())
        << "the notice belongs to a calculation, not to opening";
    EXPECT_EQ(Snapshot(w), saved);
    EXPECT_FALSE(w->HasUnsavedChanges());
    EXPECT_EQ(w->DocumentPath(), QFileInfo(path).absoluteFilePath());

    // Saved again unchanged, it is the same file byte for byte.
    const QByteArray bytes = FileBytes(path);
    // The document has a path by now, so "Сохранить" writes there without a dialog. Equal bytes
    // mean that a kept result and texts that are no number pass through opening and saving
    // unaltered.
    w->Save1->trigger();
    EXPECT_EQ(FileBytes(path), bytes);
  }
}

// The program's saved files computed by varelon-calc give the cells the window shows.
TEST_F(DocumentTest, VarelonCalcComputesEachSavedFileAsTheWindowShowsIt) {
  const route::testing::Outcome help =
      route::testing::RunProgram(VARELON_CALC_PATH, {"--help"}, {});
  // The help text tells whether the program can open a document; without that option the test is
  // skipped, not failed.
  if (help.out.find("--open") == std::string::npos) {
    GTEST_SKIP() << "this varelon-calc has no --open to compute a document file with";
  }
  for (const SavedCase& c : SavedCases()) {
    // Leaves out two cases: the result kept under other inputs, where computing from the inputs
    // would give other rows, and the one never calculated, which has no rows to compare.
    if (!c.result_of_inputs) continue;
    SCOPED_TRACE(c.what);
    Restart();
    program_testing::Open(c.kind_in_main_window());
    c.set_up();
    SaveAs(c.window(), Path(c.file));
    ExpectVarelonCalcComputesTheGrid(Path(c.file), c.window());
  }
}

// A document typed with the point opens under the comma with its numbers still numbers: the
// edits, the cells and the totals; other texts stay as they are.
TEST_F(DocumentTest, ADocumentTypedWithThePointOpensWithTheComma) {
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0, 12});
  TypeOver(windows().rolled->Edit2, U("45,5"));
  Calculate(windows().rolled->Button2);
  SaveAs(windows().rolled, Path("запятая.varelon"));
  // This is the state to come back to. The steps below rewrite the file with points and expect the
  // window to look the same apart from the file name in the caption.
  const std::string with_comma = Snapshot(windows().rolled);

  json file = ReadJson(Path("запятая.varelon"));
  // A number's comma becomes the point; the titles' commas are no decimal separators.
  const auto point = [](json& text) {
    // Only a text made wholly of digits, minus signs and commas is changed: "45,5" becomes "45.5",
    // while a title with letters keeps its commas. An empty cell passes the test too and stays
    // empty.
    std::string s = text.get<std::string>();
    if (s.find_first_not_of("-0123456789,") != std::string::npos) return;
    for (char& c : s) c = c == ',' ? '.' : c;
    text = s;
  };
  // The separator key has to change together with the numbers, as it tells the reader which
  // character the document's numbers use.
  file["separator"] = ".";
  point(file["size"]);
  for (json& row : file["result"]["rows"]) {
    for (json& cell : row) point(cell);
  }
  point(file["result"]["totals"]["max"]);
  point(file["result"]["totals"]["min"]);
  // With two points this is no number, so opening must leave it as it is, not turn its points into
  // commas.
  file["length"] = "1.5.2";
  WriteBytes(Path("точка.varelon"), QByteArray::fromStdString(file.dump(2)));
  // Proves that the rewriting took place. If the file still held commas, the comparison at the end
  // would pass without testing anything.
  ASSERT_NE(file.dump().find("45.5"), std::string::npos);

  Restart();
  OpenWith(windows().main->Open1, Path("точка.varelon"));
  EXPECT_EQ(windows().rolled->Edit1->text(), QStringLiteral("1.5.2"));
  // The length was "100" when the comma state was recorded, so it is put back before the windows
  // are compared whole.
  windows().rolled->Edit1->setText(QStringLiteral("100"));
  std::string expected = with_comma;
  // The caption comes first in the snapshot, so the first match is the file name there. The length
  // is counted in bytes, as std::string does: the seven Cyrillic letters take 14.
  expected.replace(expected.find("запятая"), std::string("запятая").size(), "точка");
  EXPECT_EQ(Snapshot(windows().rolled), expected);
}

// ---------------------------------------------------------------------------------------------
// Files that are no document.

TEST_F(DocumentTest, AFileThatIsNoDocumentIsNamedWithItsReasonAndNothingChanges) {
  // Every window holds something: the rolled window an open document with changes, the forging
  // window a calculation, the notice on screen.
  program_testing::Open(windows().main->RB2);
  Click(windows().forging->RB2);
  Calculate(windows().forging->Button2);
  QTest::mouseClick(windows().forging->Button1, Qt::LeftButton);
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  Calculate(windows().rolled->Button2);
  SaveAs(windows().rolled, Path("вал-12.varelon"));
  TypeOver(windows().rolled->Edit1, U("250"));
  windows().notice->show();
  const json good = ReadJson(Path("вал-12.varelon"));
  const std::string before = AllWindows();
  const QByteArray good_bytes = FileBytes(Path("вал-12.varelon"));

  const auto with = [&good](const char* key, const json& value) {
    json changed = good;
    changed[key] = value;
    return QByteArray::fromStdString(changed.dump(2));
  };
  const struct {
    const char* file;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"пусто.varelon", "", "Файл «пусто.varelon» не открыт: документ пуст."},
      {"не json.varelon", "вал-12",
       "Файл «не json.varelon» не открыт: документ не в формате JSON: ошибка в тексте (строка 1, "
       "столбец 1)."},
      {"оборван.varelon", good_bytes.left(good_bytes.size() / 2),
       "Файл «оборван.varelon» не открыт: документ оборван: текст кончается внутри значения JSON."},
      {"тип.varelon", with("accuracy", "2"),
       "Файл «тип.varelon» не открыт: значение «accuracy» должно быть целым числом, а в документе "
       "строка."},
      {"вид.varelon", with("kind", "bar"),
       "Файл «вид.varelon» не открыт: значение «kind» должно быть «rolled», «forging», «casting», "
       "«route», «gost7505» или «part»."},
      {"диапазон.varelon", with("diameter-range", 4),
       "Файл «диапазон.varelon» не открыт: значение «diameter-range» равно 4, а допустимы целые "
       "числа от -1 до 3."},
      {"переход.varelon", with("steps", {0, 13}),
       "Файл «переход.varelon» не открыт: значение «steps» называет пункт 13, а в используемом "
       "списке переходов пункты от 0 до 12."},
      {"длинный текст.varelon", with("size", std::string(2 * 1024 * 1024 + 1, '1')),
       "Файл «длинный текст.varelon» не открыт: значение «size» длиннее 2 МиБ, а это предел для "
       "текста."},
      {"версия.varelon", with("version", "2.0"),
       "Файл «версия.varelon» не открыт: документ в формате версии 2.0 новее этой программы, "
       "которая читает версии 1.x."},
      {"огромный.varelon", QByteArray(16 * 1024 * 1024 + 1, ' '),
       "Файл «огромный.varelon» не открыт: документ больше 16 МиБ, а это предел для документа."},
      {"массив.varelon", "[1, 2]",
       "Файл «массив.varelon» не открыт: документ должен быть объектом JSON, а в нём массив."},
      {"nul.varelon", good_bytes + QByteArray("\0x", 2),
       "Файл «nul.varelon» не открыт: документ не в формате JSON: ошибка в тексте (строка 27, "
       "столбец 1)."},
      // Control characters of the name and of the document show as escapes, on one line.
      {"ключ\n.varelon",
       with("refined",
            {{"on", true},
             {"surface", "shaft"},
             {"steps", {{std::string(1, '\0'), {{"setup-error", "0"}, {"refinement", "0"}}}}}}),
       "Файл «ключ\\n.varelon» не открыт: ключ «\\u0000» в значении «refined.steps» должен быть "
       "номером пункта используемого списка переходов, от 0 до 12."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteBytes(Path(c.file), c.bytes);
    ErrorBoxRecorder boxes;
    OpenWith(windows().rolled->Open1, Path(c.file));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, U(c.message));
    EXPECT_EQ(AllWindows(), before);
  }

  const struct {
    const char* what;
    QString path;
    const char* message;
  } not_files[] = {
      {"missing", Path("нет такого.varelon"),
       "Файл «нет такого.varelon» не открыт: такого файла нет."},
      {"a folder", Path("папка.varelon"), "Файл «папка.varelon» не открыт: это папка, а не файл."},
  };
  QDir().mkpath(Path("папка.varelon"));
  for (const auto& c : not_files) {
    SCOPED_TRACE(c.what);
    ErrorBoxRecorder boxes;
    OpenWith(windows().rolled->Open1, c.path);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, U(c.message));
    EXPECT_EQ(AllWindows(), before);
  }
  EXPECT_EQ(FileBytes(Path("вал-12.varelon")), good_bytes);
}

// ---------------------------------------------------------------------------------------------
// Saves that fail.

// A save that fails says which file and why, leaves the old file whole and no stray file beside
// it, and the window keeps its document and its changes.
TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileWholeAndSaysWhy) {
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  Calculate(windows().rolled->Button2);
  SaveAs(windows().rolled, Path("вал-12.varelon"));
  const QByteArray old_bytes = FileBytes(Path("вал-12.varelon"));
  // An ordinary file that one of the cases uses as if it were a folder in the path.
  WriteBytes(Path("заметка.txt"), "не папка");
  // Gives the window unsaved changes, so a failed save can be seen to keep them and not mark the
  // document as saved.
  TypeOver(windows().rolled->Edit1, U("250"));
  const std::string window = Snapshot(windows().rolled);

  const struct {
    const char* what;
    std::function<void()> save;
    std::string message;
  } cases[] = {
      {"a folder that does not exist",
       [&] { SaveAs(windows().rolled, Path("нет/вал-13.varelon")); },
       "Файл «вал-13.varelon» не сохранён: папки «" + Path("нет").toStdString() +
           "» не существует."},
      {"under a regular file",
       [&] { SaveAs(windows().rolled, Path("заметка.txt/вал-13.varelon")); },
       "Файл «вал-13.varelon» не сохранён: «" + Path("заметка.txt").toStdString() +
           "» — это файл, а не папка."},
      {"the disk refuses to write",
       [&] {
         // Half the size of the old file is too little for a document of about the same length, so
         // writing breaks off partway. The limit lasts until the lambda returns and does not touch
         // the files the test handles afterwards.
         const files::testing::FileSizeLimit limit(static_cast<rlim_t>(old_bytes.size() / 2));
         windows().rolled->Save1->trigger();
       },
       "Файл «вал-12.varelon» не сохранён: запись на диск не удалась."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorBoxRecorder boxes;
    c.save();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(), c.message);
    EXPECT_EQ(FileBytes(Path("вал-12.varelon")), old_bytes);
    // The folder's whole content is compared, hidden files included, so a temporary file left by
    // the failed save would show. The list is sorted by name, which puts "вал-12.varelon" first.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{U("вал-12.varelon"), U("заметка.txt")}));
    // The snapshot includes the caption, so it also shows that the window did not take over the
    // name "вал-13" from a save that failed.
    EXPECT_EQ(Snapshot(windows().rolled), window);
    EXPECT_TRUE(windows().rolled->HasUnsavedChanges());
  }
}

// ---------------------------------------------------------------------------------------------
// The question about unsaved changes.

// "Главное меню", the close box and opening another document ask about a document changed since
// it was saved, naming its file: «Сохранить» saves and goes on, «Не сохранять» goes on, «Отмена»
// stays; a save that fails stays too.
TEST_F(DocumentTest, LeavingAChangedDocumentAsksAndEachAnswerDoesWhatItSays) {
  // The two documents to open are written by hand and hold no result. One is of another kind, so a
  // different window must appear; the other is of the same kind and has to replace what the rolled
  // window shows.
  const QString other = Path("другая.varelon");
  WriteBytes(other, R"({"format": "varelon", "version": "1.0", "kind": "forging",
    "forging": "free", "method": 0, "size-class": 0, "mass-class": 0, "steps": [],
    "length": "150", "size": "100", "tolerance": "100", "allowance": 0, "fixing": 0,
    "separator": ","})");
  const std::function<void()> main_menu = [] {
    QTest::mouseClick(windows().rolled->Button1, Qt::LeftButton);
  };
  const std::function<void()> close_box = [] { windows().rolled->close(); };
  // Cross-helical, whereas the changed document is sectional, so the ticked radio button tells
  // which of the two is in the window.
  const QString same_kind = Path("другой вал.varelon");
  WriteBytes(same_kind, R"({"format": "varelon", "version": "1.0", "kind": "rolled",
    "rolling": "cross-helical", "accuracy": 0, "diameter-range": 0, "steps": [],
    "length": "100", "size": "30", "tolerance": "100", "allowance": 0, "fixing": 0,
    "separator": ","})");
  const std::function<void()> open_other = [&other] { OpenWith(windows().rolled->Open1, other); };
  const std::function<void()> open_same_kind = [&same_kind] {
    OpenWith(windows().rolled->Open1, same_kind);
  };
  // What the windows must show afterwards. "Главное меню" resets the window and drops its
  // document, while the close box only hides it: the caption still names the file. In both cases
  // the main window comes back.
  enum class Then { kStays, kReset, kHidden, kOtherShown, kSameKindShown };
  // The flag saved says whether the file must hold the new length. With save_fails the answer is
  // to save but no file can be written, so the window has to stay as after a cancel.
  const struct {
    const char* what;
    std::function<void()> leave;
    SaveAnswer answer;
    bool save_fails;
    Then then;
    bool saved;
  } cases[] = {
      {"Главное меню, cancel", main_menu, SaveAnswer::kCancel, false, Then::kStays, false},
      {"Главное меню, discard", main_menu, SaveAnswer::kDiscard, false, Then::kReset, false},
      {"Главное меню, save", main_menu, SaveAnswer::kSave, false, Then::kReset, true},
      {"Главное меню, save fails", main_menu, SaveAnswer::kSave, true, Then::kStays, false},
      {"close box, cancel", close_box, SaveAnswer::kCancel, false, Then::kStays, false},
      {"close box, discard", close_box, SaveAnswer::kDiscard, false, Then::kHidden, false},
      {"close box, save", close_box, SaveAnswer::kSave, false, Then::kHidden, true},
      {"open another, cancel", open_other, SaveAnswer::kCancel, false, Then::kStays, false},
      {"open another, discard", open_other, SaveAnswer::kDiscard, false, Then::kOtherShown, false},
      {"open another, save", open_other, SaveAnswer::kSave, false, Then::kOtherShown, true},
      {"open one of the same kind, cancel", open_same_kind, SaveAnswer::kCancel, false,
       Then::kStays, false},
      {"open one of the same kind, discard", open_same_kind, SaveAnswer::kDiscard, false,
       Then::kSameKindShown, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // The document gets a folder of its own, so that removing the folder can make the save fail.
    QDir().mkpath(Path("папка"));
    const QString path = Path("папка/вал-12.varelon");
    program_testing::Open(windows().main->RB1);
    Click(windows().rolled->RB1);
    ClickTicks(windows().rolled->CListB1, {0, 12});
    Calculate(windows().rolled->Button2);
    SaveAs(windows().rolled, path);
    // The length goes from the saved "100" to "250", which is the one unsaved change and the value
    // looked for in the file later.
    TypeOver(windows().rolled->Edit1, U("250"));
    const std::string changed = Snapshot(windows().rolled);
    const QByteArray old_bytes = FileBytes(path);
    // Must come after the document is saved and changed: the window then has a path whose folder
    // no longer exists.
    if (c.save_fails) QDir(Path("папка")).removeRecursively();

    // Both hooks have to be in place before leaving, since the question and the error box come up
    // during that call.
    SaveQuestionAnswers answers({c.answer});
    ErrorBoxRecorder boxes;
    c.leave();

    // One question exactly: opening another document must not ask both before and after the file
    // is chosen.
    ASSERT_EQ(answers.texts().size(), 1u);
    EXPECT_EQ(answers.texts()[0], U("Сохранить изменения в файле «вал-12.varelon»?"));
    EXPECT_EQ(
        answers.captions()[0],
        controls::ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        << "the caption of the program's error boxes";
    EXPECT_EQ(boxes.boxes().size(), c.save_fails ? 1u : 0u);
    if (c.save_fails) {
      // The folder is gone, so the file cannot be read; a save that made the folder again would be
      // found here.
      EXPECT_EQ(FileBytes(path), QByteArray("(no file)"));
    } else if (c.saved) {
      EXPECT_EQ(ReadJson(path).at("length"), "250");
    } else {
      EXPECT_EQ(FileBytes(path), old_bytes);
    }
    switch (c.then) {
      case Then::kStays:
        // The whole window is compared with its state before leaving, so the typed length, the
        // grid and the caption must all have survived.
        EXPECT_EQ(Snapshot(windows().rolled), changed);
        EXPECT_TRUE(windows().main->isHidden());
        EXPECT_TRUE(windows().rolled->HasUnsavedChanges());
        break;
      case Then::kReset:
        EXPECT_TRUE(windows().rolled->isHidden());
        EXPECT_FALSE(windows().main->isHidden());
        EXPECT_EQ(windows().rolled->windowTitle(), U("Прокат"));
        EXPECT_EQ(windows().rolled->DocumentPath(), QString());
        EXPECT_FALSE(windows().rolled->RB1->isChecked());
        break;
      case Then::kHidden:
        EXPECT_TRUE(windows().rolled->isHidden());
        EXPECT_FALSE(windows().main->isHidden());
        EXPECT_EQ(windows().rolled->windowTitle(), U("Прокат — вал-12.varelon"));
        break;
      case Then::kSameKindShown:
        EXPECT_TRUE(windows().rolled->isVisible());
        EXPECT_EQ(windows().rolled->windowTitle(), U("Прокат — другой вал.varelon"));
        EXPECT_TRUE(windows().rolled->RB2->isChecked());
        // The opened document holds no result, so the grid of the calculation before it must be
        // gone.
        EXPECT_TRUE(windows().rolled->sg1->isHidden());
        break;
      case Then::kOtherShown:
        EXPECT_TRUE(windows().rolled->isHidden());
        EXPECT_TRUE(windows().forging->isVisible());
        EXPECT_EQ(windows().forging->windowTitle(), U("Поковка — другая.varelon"));
        break;
    }
    // Clears the folder for the next case. After a failed save it is already gone and there is
    // nothing to remove.
    QDir(Path("папка")).removeRecursively();
  }
}

// Nothing is asked where nothing would be lost: a calculation never saved, a document as saved,
// and a document as opened.
TEST_F(DocumentTest, NoQuestionWithoutUnsavedChanges) {
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0});
  Calculate(windows().rolled->Button2);
  // There is no document yet, so even a finished calculation does not count as an unsaved change.
  EXPECT_FALSE(windows().rolled->HasUnsavedChanges());
  windows().rolled->close();
  EXPECT_TRUE(windows().rolled->isHidden());

  program_testing::Open(windows().main->RB1);
  // The window was closed, not reset, so its kind is still chosen and saving is possible at once.
  // The name is typed without an extension; further down the file is opened with it.
  SaveAs(windows().rolled, Path("вал-12"));
  TypeOver(windows().rolled->Edit1, U("250"));
  // Changes are judged by comparing with the saved state, not by whether something was typed: 100
  // to 250 and back to 100 leaves none.
  TypeOver(windows().rolled->Edit1, U("100"));  // back as saved
  EXPECT_FALSE(windows().rolled->HasUnsavedChanges());
  QTest::mouseClick(windows().rolled->Button1, Qt::LeftButton);
  EXPECT_TRUE(windows().rolled->isHidden());

  OpenWith(windows().main->Open1, Path("вал-12.varelon"));
  windows().rolled->close();
  EXPECT_TRUE(windows().rolled->isHidden());
  EXPECT_FALSE(windows().main->isHidden());
}

// «*» after the file's name marks what the window would save differing from its file: it comes
// with a change, goes with the change undone or saved; «Не сохранять» at the close box drops
// the change, and the window opens again as its file holds it.
TEST_F(DocumentTest, TheCaptionMarksUnsavedChangesAndNotSavingThemShowsTheFileAgain) {
  frame::CalculatorFrame* w = windows().rolled;
  const auto caption = [w] {
    QApplication::processEvents();  // the caption follows once the change is done
    return w->windowTitle();
  };
  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  ClickTicks(windows().rolled->CListB1, {0});
  Calculate(w->Button2);
  EXPECT_EQ(caption(), U("Прокат")) << "never saved: nothing to mark";
  SaveAs(w, Path("вал-12"));
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon"));

  TypeOver(w->Edit1, U("250"));
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon*"));
  TypeOver(w->Edit1, U("100"));
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon")) << "back as saved";
  ClickItem(w->RG3, 1);
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon*"));
  w->Save1->trigger();
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon"));
  EXPECT_EQ(ReadJson(Path("вал-12.varelon")).at("allowance"), 1);
  const std::string saved = Snapshot(w);

  ClickTicks(windows().rolled->CListB1, {5});
  Calculate(w->Button2);
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon*"));
  {
    SaveQuestionAnswers answers({SaveAnswer::kDiscard});
    w->close();
    EXPECT_EQ(answers.texts().size(), 1u);
  }
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(caption(), U("Прокат — вал-12.varelon"));
  EXPECT_FALSE(w->HasUnsavedChanges());
  program_testing::Open(windows().main->RB1);
  EXPECT_EQ(Snapshot(w), saved);
}

// Ending the program, by the main window's «Exit» or its close box, asks about every window with
// unsaved work, each brought to the front, in the order of the windows: a changed document,
// and a die forging's window never saved with a dimension typed in; not about a calculation
// never saved. A cancel (or a save cancelled) keeps the program going; the others end it, the
// file written or left as it was. It ended without a word.
TEST_F(DocumentTest, EndingTheProgramAsksAboutEveryWindowWithUnsavedWork) {
  const QString rolled_question = U("Сохранить изменения в файле «вал-12.varelon»?");
  const QString gost_question = U("Сохранить изменения в окне «Поковка по ГОСТ 7505-89»?");
  const struct {
    const char* what;
    std::vector<SaveAnswer> answers;
    std::vector<QString> asked;
    bool ends;
    const char* length_in_file;
  } cases[] = {
      {"cancel", {SaveAnswer::kCancel}, {rolled_question}, false, "100"},
      {"don't save, cancel",
       {SaveAnswer::kDiscard, SaveAnswer::kCancel},
       {rolled_question, gost_question},
       false,
       "100"},
      {"don't save",
       {SaveAnswer::kDiscard, SaveAnswer::kDiscard},
       {rolled_question, gost_question},
       true,
       "100"},
      {"save",
       {SaveAnswer::kSave, SaveAnswer::kSave},
       {rolled_question, gost_question},
       true,
       "250"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    program_testing::Open(windows().main->RB2);
    Click(windows().forging->RB1);
    Calculate(windows().forging->Button2);  // never saved: nothing to ask
    Click(windows().forging->Button1);
    program_testing::Open(windows().main->RB1);
    Click(windows().rolled->RB1);
    SaveAs(windows().rolled, Path("вал-12"));
    TypeOver(windows().rolled->Edit1, U("250"));
    windows().rolled->hide();
    windows().main->Gost1->trigger();
    windows().gost7505->Dimensions->item(0, Gost7505Window::kName)->setText(U("Ø60"));
    windows().gost7505->hide();
    windows().main->show();

    SaveQuestionAnswers answers(c.answers);
    FileDialogAnswers dialog({Path("поковка")});
    EXPECT_EQ(windows().main->close(), c.ends);
    EXPECT_EQ(answers.texts(), c.asked);
    EXPECT_EQ(windows().main->isHidden(), c.ends);
    EXPECT_TRUE(windows().rolled->isVisible()) << "brought to the front to be asked about";
    EXPECT_EQ(ReadJson(Path("вал-12.varelon")).at("length"), c.length_in_file);
    EXPECT_EQ(QFileInfo::exists(Path("поковка.varelon")), c.answers[0] == SaveAnswer::kSave);
    QFile::remove(Path("поковка.varelon"));
  }
}

// The end of the desktop session asks as the program's own end does where the session lets it
// ask; cancelling asks the session not to end. A session that lets nothing be asked ends.
TEST_F(DocumentTest, TheSessionEndingAsksAboutUnsavedWork) {
  const QString question = U("Сохранить изменения в файле «вал-12.varelon»?");
  const struct {
    const char* what;
    bool may_ask;
    std::vector<SaveAnswer> answers;
    std::vector<QString> asked;
    bool ends;
    const char* length_in_file;
  } cases[] = {
      {"cancel", true, {SaveAnswer::kCancel}, {question}, false, "100"},
      {"don't save", true, {SaveAnswer::kDiscard}, {question}, true, "100"},
      {"save", true, {SaveAnswer::kSave}, {question}, true, "250"},
      {"nothing may be asked", false, {}, {}, true, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    program_testing::Open(windows().main->RB1);
    Click(windows().rolled->RB1);
    SaveAs(windows().rolled, Path("вал-12"));
    TypeOver(windows().rolled->Edit1, U("250"));

    SaveQuestionAnswers answers(c.answers);
    EXPECT_EQ(program_testing::TestProgram()->SessionMayEnd(c.may_ask), c.ends);
    EXPECT_EQ(answers.texts(), c.asked);
    EXPECT_EQ(ReadJson(Path("вал-12.varelon")).at("length"), c.length_in_file);
  }
}

// A result that no longer fits the inputs says so: a line above the grid's titles, the totals
// greyed, every cell as it was, until it is calculated again or the inputs are back as they
// were. A document whose result its inputs do not give (saved so) opens marked.
TEST_F(DocumentTest, AResultThatNoLongerFitsItsInputsSaysSo) {
  const auto greyed = [](const QLineEdit* edit) {
    return edit->palette().color(QPalette::Active, QPalette::Text) ==
           edit->palette().color(QPalette::Disabled, QPalette::Text);
  };
  // The line, and the two totals greyed, as "111".
  const auto marked = [&] {
    const frame::CalculatorFrame* w = windows().rolled;
    return std::to_string(Shown(w->LabelStale)) + std::to_string(greyed(w->Edit4)) +
           std::to_string(greyed(w->Edit5));
  };
  ::RolledWindow* w = windows().rolled;
  program_testing::Open(windows().main->RB1);
  Click(w->RB1);
  ClickTicks(w->CListB1, {0, 12});
  Calculate(w->Button2);
  EXPECT_EQ(marked(), "000");
  const route::RouteTable table = w->sg1->Table();
  const QString totals = w->Edit4->text() + " " + w->Edit5->text();
  const int grid_top = w->sg1->y();

  TypeOver(w->Edit1, U("250"));
  EXPECT_EQ(marked(), "111");
  EXPECT_EQ(w->LabelStale->text(),
            U("Данные изменены после расчёта: таблица и суммарные припуски — по прежним данным. "
              "Нажмите «Занести в таблицу и рассчитать»."));
  EXPECT_EQ(w->sg1->Table(), table);
  EXPECT_EQ(w->Edit4->text() + " " + w->Edit5->text(), totals);
  EXPECT_LE(w->LabelStale->geometry().bottom(), w->Label3->y()) << "above the grid's titles";
  EXPECT_GT(w->sg1->y(), grid_top) << "the grid moves down to make room";
  EXPECT_EQ(controls::testing::LayoutFaults(w->Client()), std::vector<std::string>{});
  TypeOver(w->Edit1, U("100"));
  EXPECT_EQ(marked(), "000") << "back as calculated";
  EXPECT_EQ(w->sg1->y(), grid_top);
  ClickItem(w->RG4, 1);
  EXPECT_EQ(marked(), "111");
  Calculate(w->Button2);
  EXPECT_EQ(marked(), "000");

  // In each window's own font the line is whole and on nothing else.
  for (const auto& [kind, window] :
       std::vector<std::pair<QAbstractButton*, frame::CalculatorFrame*>>{
           {windows().main->RB2, windows().forging}, {windows().main->RB3, windows().casting}}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    program_testing::Open(kind);
    Click(window->findChildren<controls::RadioButton*>().front());
    Calculate(window->Button2);
    TypeOver(window->Edit1, U("250"));
    ASSERT_TRUE(Shown(window->LabelStale));
    EXPECT_GE(window->LabelStale->width(), window->LabelStale->sizeHint().width());
    EXPECT_EQ(controls::testing::LayoutFaults(window->Client()), std::vector<std::string>{});
    window->hide();
  }

  // Saved while marked, then opened in a program started again: still marked.
  program_testing::Open(windows().main->RB1);
  ClickTicks(w->CListB1, {5});
  SaveAs(w, Path("вал-12"));
  Restart();
  OpenWith(windows().main->Open1, Path("вал-12.varelon"));
  EXPECT_EQ(marked(), "111");
  Calculate(windows().rolled->Button2);
  EXPECT_EQ(marked(), "000");
}

// ---------------------------------------------------------------------------------------------
// Caption, menus, dialogs.

TEST_F(DocumentTest, TheCaptionNamesTheDocumentAndANameTypedWithoutTheExtensionGetsIt) {
  program_testing::Open(windows().main->RB3);
  Click(windows().casting->RB1);
  // Holds one answer, for the first dialog; more can be added later, and the questions gather in
  // one list for the whole test.
  FileDialogAnswers dialog({Path("вал-12")});
  windows().casting->SaveAs1->trigger();
  ASSERT_EQ(dialog.questions().size(), 1u);
  const controls::FileQuestion& asked = dialog.questions()[0];
  EXPECT_EQ(asked.purpose, controls::FileQuestion::Purpose::kSave);
  EXPECT_EQ(asked.filter, U("Документы Варелон (*.varelon)"));
  EXPECT_TRUE(QFileInfo::exists(Path("вал-12.varelon")));
  // The extension must become part of the file's name: a second file under the bare name would be
  // wrong.
  EXPECT_FALSE(QFileInfo::exists(Path("вал-12")));
  EXPECT_EQ(windows().casting->windowTitle(), U("Отливка — вал-12.varelon"));

  // "Сохранить как…" again starts at the open document; an extension in other letters is kept.
  dialog.Add(Path("Вал-13.VARELON"));
  windows().casting->SaveAs1->trigger();
  EXPECT_EQ(dialog.questions()[1].start, QFileInfo(Path("вал-12.varelon")).absoluteFilePath());
  // The extension is recognised whatever the case of its letters; otherwise the name would have
  // become "Вал-13.VARELON.varelon".
  EXPECT_EQ(windows().casting->windowTitle(), U("Отливка — Вал-13.VARELON"));

  // A cancelled dialog changes nothing.
  windows().casting->SaveAs1->trigger();
  EXPECT_EQ(windows().casting->windowTitle(), U("Отливка — Вал-13.VARELON"));
  EXPECT_EQ(dialog.questions().size(), 3u);
}

// "Файл" comes first, before the notation menu; saving and carrying the route over are there
// only once a blank kind is chosen; the main window's File menu opens a document too, the window
// of a die forging by GOST 7505-89 and that of a route of one's own.
TEST_F(DocumentTest, TheFileMenusAndWhenSavingIsThere) {
  EXPECT_EQ(windows().main->file1->actions(),
            (QList<QAction*>{windows().main->Open1, windows().main->Gost1, windows().main->Part1,
                             windows().main->OwnRoute1, windows().main->Exit1}));
  EXPECT_EQ(windows().main->Open1->text(), U("Открыть…"));
  EXPECT_EQ(windows().main->Open1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

  const struct {
    QAbstractButton* in_main_window;
    frame::CalculatorFrame* window;
    QAbstractButton* kind;
  } tested_windows[] = {
      {windows().main->RB1, windows().rolled, windows().rolled->RB2},
      {windows().main->RB2, windows().forging, windows().forging->RB1},
      {windows().main->RB3, windows().casting, windows().casting->RB3},
  };
  for (const auto& w : tested_windows) {
    SCOPED_TRACE(w.window->windowTitle().toStdString());
    const QList<QAction*> menus = w.window->MainMenu1->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), U("Файл"));
    EXPECT_EQ(menus[1]->text(), U("Принятые обозначения"));
    const frame::CalculatorFrame& f = *w.window;
    const QList<QAction*> items = f.File1->actions();
    // «Добавить в деталь» and «Перенести в свой маршрут» after the results on paper; the forging
    // window's menu ends with the window of a die forging by GOST 7505-89.
    const bool forging = w.window == windows().forging;
    ASSERT_EQ(items.size(), forging ? 13 : 11);
    EXPECT_EQ(items.mid(0, 3), (QList<QAction*>{f.Open1, f.Save1, f.SaveAs1}));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items.mid(4, 4), (QList<QAction*>{f.Print1, f.Pdf1, f.Csv1, f.Diagram1}));
    EXPECT_TRUE(items[8]->isSeparator());
    EXPECT_EQ(items[9], f.AddToPart1);
    EXPECT_EQ(f.AddToPart1->text(), U("Добавить в деталь"));
    EXPECT_EQ(items[10], f.Carry1);
    EXPECT_EQ(f.Carry1->text(), U("Перенести в свой маршрут"));
    if (forging) {
      EXPECT_TRUE(items[11]->isSeparator());
      EXPECT_EQ(items[12], windows().forging->Gost1);
    }
    EXPECT_EQ(f.Open1->text(), U("Открыть…"));
    EXPECT_EQ(f.Save1->text(), U("Сохранить"));
    EXPECT_EQ(f.SaveAs1->text(), U("Сохранить как…"));
    EXPECT_EQ(f.Open1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(f.Save1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(f.SaveAs1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    program_testing::Open(w.in_main_window);
    const auto enabled = [&f] {
      return std::to_string(f.Open1->isEnabled()) + std::to_string(f.Save1->isEnabled()) +
             std::to_string(f.SaveAs1->isEnabled()) + std::to_string(f.Carry1->isEnabled());
    };
    EXPECT_EQ(enabled(), "1000");
    Click(w.kind);
    EXPECT_EQ(enabled(), "1111");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(enabled(), "1000");
  }
}

// The keys of the menu work in the window: Ctrl+S of a calculation never saved asks for a name,
// Ctrl+Shift+S too, Ctrl+O for a file; before a kind is chosen Ctrl+S does nothing.
TEST_F(DocumentTest, TheKeysOfTheFileMenu) {
  program_testing::Open(windows().main->RB1);
  // A shortcut works only in the active window, so keys sent earlier could go unnoticed and make
  // the first check pass for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows().rolled));
  // No answers are prepared: each dialog counts as cancelled but is recorded, so the questions can
  // be counted without a file being written.
  FileDialogAnswers dialog;
  QTest::keyClick(windows().rolled, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialog.questions().size(), 0u);

  Click(windows().rolled->RB1);
  QTest::keyClick(windows().rolled, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(windows().rolled, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(windows().rolled, Qt::Key_O, Qt::ControlModifier);
  // Ctrl+S asks for a name because there is no document yet. That dialog was cancelled, so the
  // next key meets the same state, and the three questions come in the order of the keys.
  ASSERT_EQ(dialog.questions().size(), 3u);
  EXPECT_EQ(dialog.questions()[0].purpose, controls::FileQuestion::Purpose::kSave);
  EXPECT_EQ(dialog.questions()[1].purpose, controls::FileQuestion::Purpose::kSave);
  EXPECT_EQ(dialog.questions()[2].purpose, controls::FileQuestion::Purpose::kOpen);
}

// Opening shows the document's window alone of the main and calculator windows, from whichever
// window it is opened; the help window stays.
TEST_F(DocumentTest, OpeningShowsTheDocumentsWindowInPlaceOfTheOthers) {
  program_testing::Open(windows().main->RB3);
  Click(windows().casting->RB2);
  SaveAs(windows().casting, Path("отливка.varelon"));
  // The window is hidden but keeps its content, so the opening below has to show it again.
  windows().casting->close();
  windows().main->N1->trigger();
  program_testing::Open(windows().main->RB1);
  // Shown directly, so that two calculator windows are open at once; opening a document must hide
  // both, not just the one it was opened from.
  windows().forging->show();
  OpenWith(windows().rolled->Open1, Path("отливка.varelon"));
  EXPECT_TRUE(windows().casting->isVisible());
  for (const QWidget* hidden :
       {static_cast<QWidget*>(windows().main), static_cast<QWidget*>(windows().rolled),
        static_cast<QWidget*>(windows().forging)}) {
    EXPECT_TRUE(hidden->isHidden());
  }
  EXPECT_TRUE(windows().help->isVisible());
  EXPECT_TRUE(windows().casting->RB2->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The document named on the command line.

TEST(StartWithAFile, TheFirstArgumentIsTheDocument) {
  // The first element is the program's own name, so the document is the second one; without it the
  // result is an empty string.
  EXPECT_EQ(DocumentFileArgument({U("varelon")}), QString());
  EXPECT_EQ(DocumentFileArgument({U("varelon"), U("вал-12.varelon")}), U("вал-12.varelon"));
}

TEST(StartWithAFile, TheDocumentOpensOnceTheWindowsAreMade) {
  // This test does not use the fixture, so it makes its own folder and destroys the windows at its
  // end.
  QTemporaryDir dir;
  const QString path = dir.filePath(U("старт.varelon"));
  WriteBytes(path, R"({"format": "varelon", "version": "1.0", "kind": "rolled",
    "rolling": "cross-helical", "accuracy": 1, "diameter-range": 2, "steps": [0, 3],
    "length": "120", "size": "30", "tolerance": "100", "allowance": 1, "fixing": 2,
    "separator": ","})");
  program_testing::StartProgram(*qApp, path);
  // Supplies a comma as the decimal separator, so the test does not depend on the machine's
  // locale. It is set before the event loop runs and the document is opened; the call at the end
  // leaves this function out again.
  controls::WatchSystemLocale(*qApp, [] { return QStringLiteral(","); });
  EXPECT_TRUE(windows().main->isVisible()) << "the main window first";
  // The pointer is tested first, because the calculator windows do not exist until the event loop
  // has run.
  QTRY_VERIFY(windows().rolled != nullptr && windows().rolled->isVisible());
  EXPECT_TRUE(windows().main->isHidden());
  EXPECT_EQ(windows().rolled->windowTitle(), U("Прокат — старт.varelon"));
  EXPECT_TRUE(windows().rolled->RB2->isChecked());
  // The values in the file reach the controls of the chosen rolling kind: accuracy 1 goes to RG2
  // and diameter range 2 to CB2, not to RG1 and CB1. Allowance and fixing go to RG3 and RG4.
  EXPECT_EQ(windows().rolled->RG2->ItemIndex(), 1);
  EXPECT_EQ(windows().rolled->CB2->ItemIndex(), 2);
  EXPECT_EQ(program_testing::Ticked(windows().rolled->CListB1), "0 3");
  EXPECT_EQ(windows().rolled->Edit1->text(), QStringLiteral("120"));
  EXPECT_EQ(windows().rolled->RG3->ItemIndex(), 1);
  EXPECT_EQ(windows().rolled->RG4->ItemIndex(), 2);
  EXPECT_TRUE(windows().rolled->sg1->isHidden());
  program_testing::DestroyWindows();
  controls::WatchSystemLocale(*qApp);
}

TEST(StartWithAFile, ABadFileIsToldAndTheMainWindowStaysAsAtStart) {
  QTemporaryDir dir;
  // Must be in place before the event loop runs, as the file is tried only then and the error box
  // would otherwise not be caught.
  ErrorBoxRecorder boxes;
  program_testing::StartProgram(*qApp, dir.filePath(U("нет.varelon")));
  QTRY_COMPARE(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, U("Файл «нет.varelon» не открыт: такого файла нет."));
  EXPECT_TRUE(windows().main->isVisible());
  // The choice at the start is still ticked: a refused document must not switch the main window to
  // another kind.
  EXPECT_TRUE(windows().main->RB1->isChecked());
  // A newly made window serves as the measure of an untouched one, so the test need not list its
  // initial values. The leading colons pick the class, not the function of the same name in this
  // namespace.
  const ::RolledWindow fresh_rolled;
  EXPECT_EQ(Snapshot(windows().rolled), Snapshot(&fresh_rolled));
  for (const QWidget* w :
       {static_cast<QWidget*>(windows().rolled), static_cast<QWidget*>(windows().forging),
        static_cast<QWidget*>(windows().casting)}) {
    EXPECT_TRUE(w->isHidden());
  }
  program_testing::DestroyWindows();
}

}  // namespace
