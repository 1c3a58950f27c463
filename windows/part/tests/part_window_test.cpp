// The window «Деталь» driven as a user drives it: a part built from the calculator windows'
// «Добавить в деталь», its fields typed, its blank chosen, calculated, saved, opened again in a
// program started anew and its note printed to PDF; the die forging edited in its own window and
// kept inside the part; the comma as the system's decimal separator.
#include "windows/part/part_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/tests/program_testing.h"
#include "controls/print_preview.h"
#include "controls/tests/support/dialog_testing.h"
#include "document/gost_document.h"
#include "part/part_document.h"
#include "part/tests/part_testing.h"
#include "testing/pdf_lines.h"
#include "testing/pdf_text.h"

namespace {

using program_testing::Click;
using program_testing::TypeOver;
using program_testing::windows;

PartWindow& Window() { return *windows().part; }

void Save(const QString& path, const std::string& text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

std::string Cell(int row, int column) {
  const QTableWidgetItem* item = Window().Surfaces->item(row, column);
  return item != nullptr ? item->text().toStdString() : std::string();
}

class PartWindowTest : public program_testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }
  QString File(const QString& name) const { return folder_.filePath(name); }

  // A calculation opened in its calculator window and added to the part from its «Файл» menu.
  void AddFromCalculator(const document::Document& doc, const QString& name) {
    Save(File(name), document::Write(doc));
    ASSERT_TRUE(program_testing::OpenDocumentFile(File(name), windows().main));
    frame::CalculatorFrame* calculator =
        std::holds_alternative<rolled::Input>(doc.input)
            ? static_cast<frame::CalculatorFrame*>(windows().rolled)
            : static_cast<frame::CalculatorFrame*>(windows().forging);
    ASSERT_TRUE(calculator->AddToPart1->isEnabled());
    calculator->AddToPart1->trigger();
  }

  void TypePart(const char* mass) {
    TypeOver(Window().FieldEdits[0], "Вал ведущий");
    TypeOver(Window().FieldEdits[1], "ВР.001.00.01");
    TypeOver(Window().FieldEdits[3], mass);
    TypeOver(Window().FieldEdits[4], "Иванов");
  }

  QTemporaryDir folder_;
};

TEST_F(PartWindowTest, APartFromTheCalculatorWindowsIsCalculatedSavedReopenedAndPrinted) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  ASSERT_TRUE(Window().isVisible());
  ASSERT_EQ(Window().Surfaces->rowCount(), 1);
  // The surface's own numbers before the part's fields are typed; no mass nor КИМ yet.
  EXPECT_EQ(Cell(0, PartWindow::kFinished), "50; 25");
  EXPECT_EQ(Cell(0, PartWindow::kBlankSize), "53,23");
  EXPECT_TRUE(Window().EditMass->text().isEmpty());
  TypePart("2,1");
  program_testing::ChooseItem(Window().BlankBox, 0);
  // The least diameter to take is shown before d is typed, which it is there to choose.
  EXPECT_TRUE(Window().LabelLeast->isVisible());
  EXPECT_EQ(Window().LabelLeast->text().toStdString(), "Наименьший диаметр проката, мм: 53,226");
  TypeOver(Window().EditDiameter, "55");
  TypeOver(Window().EditLength, "210");
  Window().Surfaces->item(0, PartWindow::kDesignation)->setText("Ø50h7");
  // F9 calculates, as «Рассчитать» does.
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Window().EditLength->setFocus();
  QTest::keyClick(Window().EditLength, Qt::Key_F9);
  EXPECT_EQ(Window().EditMass->text().toStdString(), "3,917");
  EXPECT_EQ(Window().EditUtilisation->text().toStdString(), "0,536");
  // The table's cells are the surface's own table texts.
  EXPECT_EQ(Cell(0, PartWindow::kDesignation), "Ø50h7");
  EXPECT_EQ(Cell(0, PartWindow::kFinished), "50; 25");
  EXPECT_EQ(Cell(0, PartWindow::kBlankSize), "53,23");
  EXPECT_EQ(Cell(0, PartWindow::kCalculatedSize), "53,226");
  EXPECT_EQ(Cell(0, PartWindow::kMaxTotal), "4805");
  EXPECT_EQ(Cell(0, PartWindow::kMinTotal), "3230");
  EXPECT_EQ(Window().LabelLeast->text().toStdString(), "Наименьший диаметр проката, мм: 53,226");

  const QString path = File("деталь.varelon");
  {
    controls::testing::FileDialogAnswers answers({path});
    EXPECT_TRUE(Window().Session().SaveAs());
  }
  EXPECT_EQ(Window().windowTitle().toStdString(), "Деталь — деталь.varelon");
  std::ifstream in(path.toStdString());
  const nlohmann::json root = nlohmann::json::parse(in);
  EXPECT_EQ(root["kind"], "part");
  EXPECT_EQ(root["mass"], "2,1");
  EXPECT_EQ(root["blank"]["diameter"], "55");
  EXPECT_EQ(root["surfaces"][0]["designation"], "Ø50h7");
  EXPECT_EQ(root["surfaces"][0]["document"]["kind"], "rolled");

  // Opened in a program started again, every control and cell as it was.
  program_testing::DestroyWindows();
  program_testing::CreateWindows();
  ASSERT_TRUE(program_testing::OpenDocumentFile(path, windows().main));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().FieldEdits[0]->text().toStdString(), "Вал ведущий");
  EXPECT_EQ(Window().EditDiameter->text().toStdString(), "55");
  EXPECT_EQ(Window().EditMass->text().toStdString(), "3,917");
  EXPECT_EQ(Cell(0, PartWindow::kBlankSize), "53,23");
  EXPECT_FALSE(Window().HasUnsavedChanges());

  // The note printed to PDF: the frame on its pages, the title block filled from the fields.
  const QString pdf = File("деталь.pdf");
  {
    controls::testing::FileDialogAnswers answers({pdf});
    Window().Pdf1->trigger();
  }
  const std::vector<std::string> pages = report::testing::PdfPages(pdf.toStdString());
  ASSERT_GE(pages.size(), 2u);
  const std::string first = report::testing::Squeezed(pages[0]);
  EXPECT_NE(first.find("m = π·d²/4·L·ρ = π·55²/4·210·7,85·10⁻⁶ = 3,917 кг"), std::string::npos)
      << first;
  EXPECT_NE(first.find("Разраб. Иванов"), std::string::npos) << first;
  EXPECT_NE(first.find("1 " + std::to_string(pages.size())), std::string::npos) << first;
  for (int page = 1; page <= static_cast<int>(pages.size()); ++page) {
    const auto lines = report::testing::PdfLines(pdf.toStdString(), page);
    const double top = page == 1 ? 252 : 277;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& s) {
      return s.x1 == 20 && s.y1 == top && s.x2 == 205 && s.y2 == top;
    })) << page;
  }
}

TEST_F(PartWindowTest, TheDieForgingIsEditedInItsWindowAndKeptInsideThePart) {
  // The forging in its window, from a file; the part takes it once it is calculated there.
  Save(File("поковка.varelon"), document::WriteGost(part::testing::Forging()));
  ASSERT_TRUE(program_testing::OpenDocumentFile(File("поковка.varelon"), windows().main));
  AddFromCalculator(part::testing::Calculated(part::testing::ForgedHole()), "отв.varelon");
  TypePart("0,5");
  program_testing::ChooseItem(Window().BlankBox, 1);
  EXPECT_TRUE(Window().ForgingButton->isVisible());
  Click(Window().ForgingButton);
  EXPECT_TRUE(windows().gost7505->isVisible());
  Click(windows().gost7505->CalculateButton);
  ASSERT_EQ(Window().Forging().input.dimensions.size(), 3u);

  Window().Surfaces->item(0, PartWindow::kDesignation)->setText("Ø20H7 отв.");
  // The link chosen from the forging's dimensions in the drop-down list its cell opens with F2.
  QTableWidget* table = Window().Surfaces;
  table->setFocus();
  table->setCurrentCell(0, PartWindow::kLink);
  QTest::keyClick(table, Qt::Key_F2);
  QComboBox* box = nullptr;
  for (QComboBox* editor : table->findChildren<QComboBox*>()) {
    if (editor->isVisible()) box = editor;
  }
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 4);  // «—» and the three dimensions
  EXPECT_EQ(box->accessibleName().toStdString(), "Размер поковки");
  program_testing::ChooseItem(box, 2);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits the cell once back in the event loop
  EXPECT_EQ(Cell(0, PartWindow::kLink), "Ø20 отв.");
  Click(Window().CalculateButton);
  EXPECT_EQ(Window().EditMass->text().toStdString(), "0,620");
  EXPECT_EQ(Window().EditUtilisation->text().toStdString(), "0,806");
  // Beside the analytic blank, the blank row's calculated size, the forging's size.
  EXPECT_EQ(Cell(0, PartWindow::kCalculatedSize), "17,58");
  EXPECT_EQ(Cell(0, PartWindow::kForging), "17,5 +0,4 −0,8; 1,3 / 1,3");
  EXPECT_NE(Window().Findings->text().toStdString().find("поковка не покрывает"), std::string::npos)
      << Window().Findings->text().toStdString();

  // A change made in the forging's window comes into the part with its next calculation.
  program_testing::TypeOver(windows().gost7505->EditKr, "1,6125");
  Click(windows().gost7505->CalculateButton);
  Click(Window().CalculateButton);
  EXPECT_EQ(Window().EditMass->text().toStdString(), "1,000");
  const nlohmann::json root = nlohmann::json::parse(*Window().DocumentText());
  EXPECT_EQ(root["blank"]["document"]["kr"], "1,6125");
  EXPECT_EQ(root["surfaces"][0]["link"], "Ø20 отв.");

  // Opened from the main window, the forging's window calculates for itself alone again.
  windows().main->Gost1->trigger();
  program_testing::TypeOver(windows().gost7505->EditKr, "1");
  Click(windows().gost7505->CalculateButton);
  EXPECT_EQ(Window().Forging().input.kr, "1,6125");
}

TEST_F(PartWindowTest, ASurfaceEditedInItsCalculatorWindowComesBackInItsRow) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  AddFromCalculator(part::testing::Calculated(part::testing::ForgedShaft()), "пов.varelon");
  ASSERT_EQ(Window().Surfaces->rowCount(), 2);
  Window().Surfaces->item(0, PartWindow::kDesignation)->setText("Ø50h7");
  Window().Surfaces->setCurrentCell(0, PartWindow::kDesignation);
  Click(Window().EditButton);
  EXPECT_TRUE(windows().rolled->isVisible());
  TypeOver(windows().rolled->Edit2, "49");
  Click(windows().rolled->Button2);
  windows().rolled->AddToPart1->trigger();
  ASSERT_EQ(Window().Surfaces->rowCount(), 2);
  EXPECT_EQ(Cell(0, PartWindow::kDesignation), "Ø50h7");
  const part::Part p = Window().CurrentPart();
  EXPECT_EQ(document::PartOf(p.surfaces[0].document.input).size, "49");
  // Moved and removed.
  Window().Surfaces->setCurrentCell(1, PartWindow::kDesignation);
  Click(Window().UpButton);
  EXPECT_EQ(Cell(0, PartWindow::kDesignation), "Поверхность 2");
  Click(Window().RemoveButton);
  EXPECT_EQ(Window().Surfaces->rowCount(), 1);
  EXPECT_EQ(Cell(0, PartWindow::kDesignation), "Ø50h7");
}

// Each blank shows the fields it takes, and those alone: a bar's mass is its d and L's.
// A surface's calculator window that is closed, or that opens a file, holds the surface no
// longer: its «Добавить в деталь» then adds a surface and leaves the row it came from as it was.
TEST_F(PartWindowTest, ASurfaceWindowClosedOrGivenAFileNoLongerReplacesItsRow) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "a file opened");
    const int rows = Window().Surfaces->rowCount();
    Window().Surfaces->setCurrentCell(0, PartWindow::kDesignation);
    Click(Window().EditButton);
    ASSERT_TRUE(windows().rolled->isVisible());
    if (closed) windows().rolled->close();
    // Another shaft, opened from a file.
    rolled::Input other = part::testing::Shaft();
    other.part.size = "48";
    AddFromCalculator(part::testing::Calculated(other), "другой.varelon");
    ASSERT_EQ(Window().Surfaces->rowCount(), rows + 1);
    EXPECT_EQ(document::PartOf(Window().CurrentPart().surfaces[0].document.input).size, "50");
  }
}

TEST_F(PartWindowTest, EachBlankShowsTheFieldsItTakes) {
  windows().main->Part1->trigger();
  PartWindow& w = Window();
  struct Shown {
    int kind;
    bool sizes;
    bool forging;
    const char* mass;  // the typed mass's label, or none
  };
  for (const Shown& s :
       {Shown{0, true, false, nullptr}, Shown{1, false, true, "Масса поковки по чертежу, кг"},
        Shown{2, false, false, "Масса заготовки, кг"},
        Shown{3, false, false, "Масса заготовки, кг"}}) {
    SCOPED_TRACE(s.kind);
    program_testing::ChooseItem(w.BlankBox, s.kind);
    EXPECT_EQ(w.EditDiameter->isVisible(), s.sizes);
    EXPECT_EQ(w.EditLength->isVisible(), s.sizes);
    EXPECT_EQ(w.ForgingButton->isVisible(), s.forging);
    EXPECT_EQ(w.EditBlankMass->isVisible(), s.mass != nullptr);
    if (s.mass != nullptr) {
      EXPECT_EQ(w.EditBlankMass->accessibleName().toStdString(), s.mass);
    }
  }
}

// A route of one's own comes from its window's «Добавить в деталь»; «Открыть в окне расчёта»
// shows it there, and its «Добавить в деталь» brings it back into its own row.
TEST_F(PartWindowTest, ARouteOfOnesOwnIsAddedFromItsWindowAndComesBackInItsRow) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  TypePart("2,1");
  TypeOver(Window().EditDiameter, "55");
  TypeOver(Window().EditLength, "210");
  OwnRouteWindow& own = *windows().own_route;
  Save(File("отв.varelon"), document::Write(part::testing::Calculated(part::testing::RouteHole())));
  ASSERT_TRUE(program_testing::OpenDocumentFile(File("отв.varelon"), windows().main));
  ASSERT_TRUE(own.isVisible());
  ASSERT_TRUE(own.AddToPart1->isEnabled());
  own.AddToPart1->trigger();
  EXPECT_TRUE(Window().isVisible());
  ASSERT_EQ(Window().Surfaces->rowCount(), 2);
  EXPECT_EQ(Cell(1, PartWindow::kDesignation), "Поверхность 2");
  EXPECT_EQ(Cell(1, PartWindow::kFinished), "20; 21");
  EXPECT_EQ(Cell(1, PartWindow::kBlankSize), "17,5");
  EXPECT_EQ(Cell(1, PartWindow::kMaxTotal), "3779");
  EXPECT_EQ(Cell(1, PartWindow::kMinTotal), "2500");

  Window().Surfaces->item(1, PartWindow::kDesignation)->setText("Ø20H7 отв.");
  Window().Surfaces->setCurrentCell(1, PartWindow::kDesignation);
  Click(Window().EditButton);
  ASSERT_TRUE(own.isVisible());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(own.EditSize->text().toStdString(), "20");
  TypeOver(own.EditSize, "20,4");
  Click(own.CalculateButton);
  own.AddToPart1->trigger();
  EXPECT_TRUE(Window().isVisible());
  ASSERT_EQ(Window().Surfaces->rowCount(), 2);
  EXPECT_EQ(Cell(1, PartWindow::kDesignation), "Ø20H7 отв.");
  EXPECT_EQ(Cell(1, PartWindow::kFinished), "20,4; 21");
  const part::Part p = Window().CurrentPart();
  ASSERT_TRUE(std::holds_alternative<own_route::Input>(p.surfaces[1].document.input));
  EXPECT_EQ(std::get<own_route::Input>(p.surfaces[1].document.input).part.size, "20,4");
  EXPECT_TRUE(std::holds_alternative<rolled::Input>(p.surfaces[0].document.input));
}

// «Новый свой маршрут…» empties the route's window (its unsaved work asked about first) for a
// route typed in there, which its «Добавить в деталь» adds as a new surface, even after another
// route of the part was opened there.
TEST_F(PartWindowTest, ANewRouteOfOnesOwnIsTypedInItsWindowAndAddedAsANewSurface) {
  OwnRouteWindow& own = *windows().own_route;
  Save(File("отв.varelon"), document::Write(part::testing::Calculated(part::testing::RouteHole())));
  ASSERT_TRUE(program_testing::OpenDocumentFile(File("отв.varelon"), windows().main));
  own.AddToPart1->trigger();
  ASSERT_EQ(Window().Surfaces->rowCount(), 1);
  TypePart("2,1");
  TypeOver(Window().EditDiameter, "55");
  TypeOver(Window().EditLength, "210");
  Window().Surfaces->setCurrentCell(0, PartWindow::kDesignation);
  Click(Window().EditButton);
  ASSERT_TRUE(own.isVisible());
  TypeOver(own.EditSize, "21");  // unsaved work in the route's window
  own.hide();
  Window().ShowAndRaise();
  {
    controls::testing::SaveQuestionAnswers answers({controls::SaveAnswer::kCancel});
    Click(Window().NewRouteButton);
    ASSERT_EQ(answers.texts().size(), 1u);
  }
  EXPECT_FALSE(own.isVisible()) << "cancelled: the route's window stays as it was";
  EXPECT_EQ(own.EditSize->text().toStdString(), "21");
  {
    controls::testing::SaveQuestionAnswers answers({controls::SaveAnswer::kDiscard});
    Click(Window().NewRouteButton);
  }
  ASSERT_TRUE(own.isVisible());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(own.HasUnsavedChanges());
  QApplication::processEvents();  // the caption follows once the change is done
  EXPECT_EQ(own.windowTitle().toStdString(), "Свой маршрут");
  EXPECT_TRUE(own.EditSize->text().isEmpty());
  EXPECT_EQ(own.Rows->rowCount(), 2);
  EXPECT_TRUE(own.Rows->item(0, RouteRowsTable::kName)->text().isEmpty());
  EXPECT_FALSE(own.AddToPart1->isEnabled()) << "nothing calculated yet";

  // A shaft of two steps typed in.
  TypeOver(own.EditSize, "50");
  const std::vector<std::vector<const char*>> rows = {
      {"Прокат", "150", "250", "3000", "", "1000", "", ""},
      {"Точение черновое", "50", "50", "250", "", "", "0,06", ""}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < RouteRowsTable::kColumns; ++c) {
      if (r == 0 && (c == RouteRowsTable::kSetupError || c == RouteRowsTable::kRefinement))
        continue;
      own.Rows->item(r, c)->setText(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }
  {
    controls::testing::ErrorBoxRecorder boxes;
    Click(own.CalculateButton);
    ASSERT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text.toStdString();
  }
  own.AddToPart1->trigger();
  EXPECT_TRUE(Window().isVisible());
  ASSERT_EQ(Window().Surfaces->rowCount(), 2) << "a new surface, not the one opened before";
  EXPECT_EQ(Cell(0, PartWindow::kFinished), "20; 21");
  EXPECT_EQ(Cell(1, PartWindow::kDesignation), "Поверхность 2");
  EXPECT_EQ(Cell(1, PartWindow::kFinished), "50; 250");
}

// A part of the most surfaces takes no more by any of the ways in: each says so in one line and
// adds nothing, asking for no file and opening no window.
TEST_F(PartWindowTest, APartOfTheMostSurfacesTakesNoMore) {
  part::Part whole = part::testing::BarPart();
  whole.surfaces.assign(part::kMaxSurfaces, whole.surfaces[0]);
  Save(File("деталь.varelon"), part::WritePart(whole));
  Save(File("вал.varelon"), document::Write(whole.surfaces[0].document));
  ASSERT_TRUE(program_testing::OpenDocumentFile(File("деталь.varelon"), windows().main));
  ASSERT_EQ(Window().Surfaces->rowCount(), 100);
  const std::string refusal =
      "Поверхность не добавлена: в детали уже 100 поверхностей, а больше деталь не принимает.";
  controls::testing::ErrorBoxRecorder boxes;
  Click(Window().AddButton);
  Click(Window().NewRouteButton);
  EXPECT_FALSE(windows().own_route->isVisible());
  ASSERT_TRUE(program_testing::OpenDocumentFile(File("вал.varelon"), windows().main));
  windows().rolled->AddToPart1->trigger();
  ASSERT_EQ(boxes.boxes().size(), 3u);
  for (const auto& box : boxes.boxes()) EXPECT_EQ(box.text.toStdString(), refusal);
  EXPECT_EQ(Window().Surfaces->rowCount(), 100);
  EXPECT_FALSE(Window().HasUnsavedChanges());
  // A surface opened in its window still comes back into its own row.
  Window().ShowAndRaise();
  Window().Surfaces->setCurrentCell(99, PartWindow::kDesignation);
  Click(Window().EditButton);
  TypeOver(windows().rolled->Edit2, "49");
  Click(windows().rolled->Button2);
  windows().rolled->AddToPart1->trigger();
  EXPECT_EQ(boxes.boxes().size(), 3u);
  EXPECT_EQ(document::PartOf(Window().CurrentPart().surfaces[99].document.input).size, "49");
}

TEST_F(PartWindowTest, ARefusalNamesTheFieldAndUnsavedWorkIsAskedAbout) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  TypeOver(Window().FieldEdits[3], "2.1");
  {
    controls::testing::ErrorBoxRecorder boxes;
    Click(Window().CalculateButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(),
              "Поле «Масса детали, кг»: «2.1» не является числом.");
  }
  EXPECT_EQ(Window().focusWidget(), Window().FieldEdits[3]);
  EXPECT_TRUE(Window().HasUnsavedChanges());
  QApplication::processEvents();  // the caption follows once the change is done
  EXPECT_EQ(Window().windowTitle().toStdString(), "Деталь*");
  controls::testing::SaveQuestionAnswers answers(
      {controls::SaveAnswer::kCancel, controls::SaveAnswer::kCancel});
  Window().close();
  EXPECT_TRUE(Window().isVisible());
  // Ending the program asks about the part too, and a cancel keeps it running.
  windows().main->show();
  EXPECT_FALSE(windows().main->close());
  ASSERT_EQ(answers.texts().size(), 2u);
  EXPECT_EQ(answers.texts()[0].toStdString(), "Сохранить изменения в окне «Деталь»?");
  EXPECT_EQ(answers.texts()[1].toStdString(), "Сохранить изменения в окне «Деталь»?");
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(PartWindowTest, PrintsTheNoteAndExportsTheSummary) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  EXPECT_FALSE(Window().Print1->isEnabled());
  TypePart("2,1");
  TypeOver(Window().EditDiameter, "55");
  TypeOver(Window().EditLength, "210");
  Click(Window().CalculateButton);
  ASSERT_TRUE(Window().Print1->isEnabled());
  int printed = 0;
  const controls::PrintPreviewHook previous =
      controls::SetPrintPreviewHook([&printed](const controls::PaintPages&) { ++printed; });
  Window().Print1->trigger();
  controls::SetPrintPreviewHook(previous);
  EXPECT_EQ(printed, 1);
  const QString csv = File("сводка.csv");
  {
    controls::testing::FileDialogAnswers answers({csv});
    Window().Csv1->trigger();
  }
  std::ifstream in(csv.toStdString(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")),
            "\xEF\xBB\xBFМасса заготовки, кг;3,917\r\nКИМ;0,536");
}

// The mass and КИМ on view are marked while what is typed is not what they were calculated from:
// a field, the blank's kind, a designation.
TEST_F(PartWindowTest, AResultThatNoLongerFitsThePartTypedIsMarked) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  TypePart("2,1");
  program_testing::ChooseItem(Window().BlankBox, 0);
  TypeOver(Window().EditDiameter, "55");
  TypeOver(Window().EditLength, "210");
  Click(Window().CalculateButton);
  const auto marked = [] {
    QApplication::processEvents();  // the check follows once the change is done
    return Window().LabelStale->isVisible();
  };
  EXPECT_FALSE(marked());
  TypeOver(Window().FieldEdits[3], "2,5");
  EXPECT_TRUE(marked());
  TypeOver(Window().FieldEdits[3], "2,1");  // what was calculated again
  EXPECT_FALSE(marked());
  program_testing::ChooseItem(Window().BlankBox, 3);
  EXPECT_TRUE(marked());
  program_testing::ChooseItem(Window().BlankBox, 0);
  EXPECT_FALSE(marked());
  Window().Surfaces->item(0, PartWindow::kDesignation)->setText("Ø50h7");
  EXPECT_TRUE(marked());
  Click(Window().CalculateButton);
  EXPECT_FALSE(marked());
  EXPECT_EQ(Window().EditUtilisation->text().toStdString(), "0,536");
}

// The designation's cell typed into, its editor still open.
void TypeIntoDesignation(const QString& text) {
  Window().Surfaces->setFocus();
  Window().Surfaces->setCurrentCell(0, PartWindow::kDesignation);
  Window().Surfaces->editItem(Window().Surfaces->item(0, PartWindow::kDesignation));
  auto* editor =
      qobject_cast<QLineEdit*>(Window().Surfaces->indexWidget(Window().Surfaces->currentIndex()));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  editor->insert(text);
}

// A designation being typed when the part is saved or closed is saved or asked about, as an
// edit's text is: the table's editor still open, no cell left.
TEST_F(PartWindowTest, SavingAndClosingTakeTheCellBeingTyped) {
  AddFromCalculator(part::testing::Calculated(part::testing::Shaft()), "вал.varelon");
  TypeOver(Window().FieldEdits[3], "2,1");
  TypeIntoDesignation(QStringLiteral("Ø50h7 шейка"));
  const QString path = File("деталь.varelon");
  {
    controls::testing::FileDialogAnswers answers({path});
    QAction* save = nullptr;
    for (QAction* action : Window().File1->actions()) {
      if (action->text() == QStringLiteral("Сохранить")) save = action;
    }
    ASSERT_NE(save, nullptr);
    save->trigger();
  }
  std::ifstream in(path.toStdString(), std::ios::binary);
  const nlohmann::json root = nlohmann::json::parse(in);
  EXPECT_EQ(root["surfaces"][0]["designation"].get<std::string>(), "Ø50h7 шейка");
  EXPECT_FALSE(Window().HasUnsavedChanges());

  TypeIntoDesignation(QStringLiteral("Ø50h7"));
  controls::testing::SaveQuestionAnswers answers({controls::SaveAnswer::kCancel});
  Window().close();
  EXPECT_EQ(answers.texts().size(), 1u);
  EXPECT_TRUE(Window().isVisible());
}

// `varelon FILE` of a part: the part window takes the main window's place.
TEST(PartStartWithAFile, TheWindowOfThePartOpens) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("деталь.varelon"));
  Save(path, part::WritePart(part::testing::BarPart()));
  program_testing::StartProgram(*qApp, path);
  controls::WatchSystemLocale(*qApp, [] { return QStringLiteral(","); });
  QTRY_VERIFY(windows().part != nullptr && windows().part->isVisible());
  EXPECT_TRUE(windows().main->isHidden());
  EXPECT_EQ(windows().part->windowTitle().toStdString(), "Деталь — деталь.varelon");
  EXPECT_EQ(windows().part->EditMass->text().toStdString(), "3,917");
  program_testing::DestroyWindows();
  controls::WatchSystemLocale(*qApp);
}

}  // namespace
