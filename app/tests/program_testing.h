#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "controls/check_list_box.h"
#include "controls/combo_box.h"
#include "controls/print_preview.h"
#include "controls/radio_group.h"
#include "controls/string_grid.h"
#include "controls/system_number_format.h"
#include "controls/tests/support/layout_testing.h"
#include "controls/tests/support/window_testing.h"
#include "frame/calculator_frame.h"
#include "route/route_table.h"

// What the calculator windows' tests share: the program as it starts, with the comma as the
// system's decimal separator, and the user's clicks, ticks and typing.
namespace program_testing {

// The program the running test started, none before: it owns the windows.
inline std::unique_ptr<app::Program>& TestProgram() {
  static std::unique_ptr<app::Program> program;
  return program;
}

// The windows of the program the running test started.
inline const app::Windows& windows() { return TestProgram()->windows(); }

// Makes the main window alone, or the windows not made yet, hidden, as the program does; the
// program first if none runs.
inline void CreateMainWindow() {
  if (!TestProgram()) TestProgram() = std::make_unique<app::Program>();
  TestProgram()->CreateMainWindow();
}
inline void CreateWindows() {
  if (!TestProgram()) TestProgram() = std::make_unique<app::Program>();
  TestProgram()->CreateWindows();
}

// Ends the program: its windows destroyed, last made first.
inline void DestroyWindows() { TestProgram().reset(); }

// Starts the program as its body does (the other windows after the main window's first paint).
inline void StartProgram(QApplication& app, const QString& document_file = QString()) {
  TestProgram() = ::StartProgram(app, document_file);
}

// Opens a document file as "Открыть…" of the window `from` does.
inline bool OpenDocumentFile(const QString& path, QWidget* from) {
  return TestProgram()->OpenDocumentFile(path, from);
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controls::WatchSystemLocale(*qApp, [] { return QStringLiteral(","); });
    program_testing::CreateWindows();
    windows().main->show();
  }
  void TearDown() override {
    program_testing::DestroyWindows();
    controls::WatchSystemLocale(*qApp);
  }
};

// A program test with a scratch folder for the files it writes.
class FileTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }
  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir folder_;
};

using controls::testing::Click;

// The route's findings under a calculator window's totals: the label a screen reader calls
// «Замечания».
inline const QLabel* FindingsOf(const QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->accessibleName() == QStringLiteral("Замечания")) return label;
  }
  return nullptr;
}

// The names of the shown controls of a result whose route has findings: the findings follow
// the check box of the refined method, under the totals.
inline std::string WithFindings(std::string names) {
  const std::string after = "CheckRefined";
  names.insert(names.find(after) + after.size(), " Findings");
  return names;
}

// The names of the shown controls of a result whose inputs changed after it was calculated: the
// line that says so stands above the grid, after its titles.
inline std::string WithStaleMark(std::string names) {
  const std::string after = "Label4";
  names.insert(names.find(after) + after.size(), " LabelStale");
  return names;
}

// Triggers a window's «Печать…» with the preview given the painting and a printer that writes the
// pages to the PDF file at `path`.
inline void PrintToPdf(QAction* print, const QString& path) {
  const controls::PrintPreviewHook previous =
      controls::SetPrintPreviewHook([&path](const controls::PaintPages& paint) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        paint(printer);
      });
  print->trigger();
  controls::SetPrintPreviewHook(previous);
}

// Opens a calculator window as the user does: its kind in the main window, then "OK".
inline void Open(QAbstractButton* kind_in_main_window) {
  Click(kind_in_main_window);
  Click(windows().main->Button1);
}

inline void ClickItem(controls::RadioGroup* group, int index) { Click(group->Item(index)); }

// Ticks or unticks an item by clicking its check box, scrolled into view first.
inline void ClickTick(controls::CheckListBox* list, int index) {
  QListWidgetItem* item = list->item(index);
  list->scrollToItem(item);
  QStyleOptionViewItem option;
  option.initFrom(list);
  option.rect = list->visualItemRect(item);
  option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.text = item->text();
  const QRect box =
      list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

inline void ClickTicks(controls::CheckListBox* list, const std::vector<int>& indices) {
  for (int index : indices) ClickTick(list, index);
}

// The ticked items, as "0 1 12".
inline std::string Ticked(const controls::CheckListBox* list) {
  std::string ticked;
  for (int i = 0; i < list->count(); ++i) {
    if (!list->Checked(i)) continue;
    if (!ticked.empty()) ticked += ' ';
    ticked += std::to_string(i);
  }
  return ticked;
}

// Replaces the text of an edit, or of a combo box's edit part, by typing.
inline void TypeOver(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  controls::testing::TypeText(edit, text);
}

// Picks an item of a combo box with the arrow keys.
inline void ChooseItem(QComboBox* box, int index) {
  box->setFocus();
  while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
  while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
}

inline void Calculate(QAbstractButton* button2) { QTest::mouseClick(button2, Qt::LeftButton); }

// The names of the controls that are set to be shown, in the order given.
using NamedControls = std::vector<std::pair<const char*, const QWidget*>>;
inline std::string ShownNames(const NamedControls& controls) {
  std::string shown;
  for (const auto& [name, control] : controls) {
    if (controls::testing::Shown(control)) shown += std::string(shown.empty() ? "" : " ") + name;
  }
  return shown;
}

// A casting route of 17 steps in sand moulds, class III, calculated in its window.
inline void CalculateLongCasting() {
  Open(windows().main->RB3);
  Click(windows().casting->RB2);
  ClickItem(windows().casting->RG2, 2);
  std::vector<int> all;
  for (int i = 0; i < 17; ++i) all.push_back(i);
  ClickTicks(windows().casting->CListB3, all);
  Calculate(windows().casting->Button2);
}

// Cells of one row as the grid shows them: by default its shown columns in the order shown (the
// eleven of the usual method, twelve with the refined one); given a range, the route table's
// columns first_column to last_column.
inline std::vector<std::string> GridRow(const controls::StringGrid* grid, int row,
                                        int first_column = -1, int last_column = -1) {
  std::vector<std::string> cells;
  if (first_column < 0) {
    for (int column : route::ShownColumns(grid->Refined())) {
      cells.push_back(grid->DisplayText(column, row).toStdString());
    }
    return cells;
  }
  for (int column = first_column; column <= last_column; ++column) {
    cells.push_back(grid->DisplayText(column, row).toStdString());
  }
  return cells;
}

// The same cells joined by " | ", for a readable failure.
inline std::string GridCells(const controls::StringGrid* grid, int row, int first_column = -1,
                             int last_column = -1) {
  const std::vector<std::string> cells = GridRow(grid, row, first_column, last_column);
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? "" : " | ") + cells[i];
  return text;
}

// The controls that Tab (or Shift+Tab, going backwards) visits once round from `first`, by the
// names of `controls`, each named once however many of its parts take the focus on the way; a
// cycle that never comes back to `first` ends in "(never back)". The window must be active.
inline std::string TabCycle(const NamedControls& controls, QWidget* first, bool backwards = false) {
  std::string cycle;
  const char* last_name = nullptr;
  first->setFocus();
  for (int i = 0; i < 100; ++i) {
    QWidget* focus = QApplication::focusWidget();
    const char* name = "?";
    for (const auto& [control_name, control] : controls) {
      if (control == focus || control->isAncestorOf(focus)) name = control_name;
    }
    if (i > 0 && focus == first) return cycle;
    if (name != last_name) cycle += std::string(cycle.empty() ? "" : " ") + name;
    last_name = name;
    if (backwards) {
      QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(focus, Qt::Key_Tab);
    }
  }
  return cycle + " (never back)";
}

// Tab goes round the window in the order of `cycle`, which starts at `first`, and back to it, and
// Shift+Tab goes round the other way: `first`, then the others last to first.
inline void ExpectTabCycles(const NamedControls& controls, QWidget* first,
                            const std::string& cycle) {
  EXPECT_EQ(TabCycle(controls, first), cycle);
  std::istringstream words(cycle);
  const std::vector<std::string> names{std::istream_iterator<std::string>(words), {}};
  std::string backwards = names.front();
  for (auto name = names.rbegin(); name + 1 != names.rend(); ++name) backwards += ' ' + *name;
  EXPECT_EQ(TabCycle(controls, first, /*backwards=*/true), backwards) << "Shift+Tab";
}

// The state a window's test describes in one line: whatever its handlers may change.
using StateOf = std::function<std::string()>;

// Clicking the kind that is already checked changes nothing, the route table included.
inline void ExpectClickChangesNothing(const frame::CalculatorFrame* window,
                                      QAbstractButton* checked_kind, const StateOf& state) {
  const std::string before = state();
  const route::RouteTable table = window->sg1->Table();
  Click(checked_kind);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(window->sg1->Table(), table);
}

// A text typed over that the calculation refuses.
struct BadInput {
  const char* what;
  QAbstractButton* kind;
  QLineEdit* edit;
  const char* typed;
  const char* message;
};

// Types the bad text and presses "Занести в таблицу и рассчитать": one error box with the exact
// message, and the table, the totals and every control as they were, the bad text included.
inline void ExpectRefused(const frame::CalculatorFrame* window, const StateOf& state,
                          const BadInput& input) {
  const route::RouteTable table = window->sg1->Table();
  TypeOver(input.edit, QString::fromUtf8(input.typed));
  const std::string before = state();
  controls::testing::ErrorBoxRecorder boxes;
  Calculate(window->Button2);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text.toStdString(), input.message);
  EXPECT_EQ(window->sg1->Table(), table);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(input.edit->text(), QString::fromUtf8(input.typed));
}

// After a calculation with each kind: no layout fault (layout_testing.h) and Tab going round in
// the order given for that kind from its button, Shift+Tab the other way. The window must be
// active.
struct KindTabCycle {
  QAbstractButton* kind;
  const char* tab_cycle;
};
inline void ExpectFitAndTabCycles(const frame::CalculatorFrame* window,
                                  const NamedControls& controls,
                                  const std::vector<KindTabCycle>& kinds) {
  EXPECT_EQ(controls::testing::LayoutFaults(window->Client()), std::vector<std::string>{});
  for (const KindTabCycle& k : kinds) {
    SCOPED_TRACE(k.kind->text().toStdString());
    Click(k.kind);
    Calculate(window->Button2);
    EXPECT_EQ(controls::testing::LayoutFaults(window->Client()), std::vector<std::string>{});
    ExpectTabCycles(controls, k.kind, k.tab_cycle);
  }
}

}  // namespace program_testing
