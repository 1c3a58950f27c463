// The calculation note and the table from a calculator window's "Файл" menu, as a user gets them
// (the file dialogs and the print preview answered by hooks): there only while a result is shown,
// the CSV read back by a CSV reader, the PDF and the printed pages by pdftotext, and a write that
// fails told in the error box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/print_preview.h"
#include "controls/tests/support/dialog_testing.h"
#include "files/tests/support/file_size_limit.h"
#include "testing/csv_reader.h"
#include "testing/pdf_text.h"
#include "windows/casting/casting_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using controls::testing::ErrorBoxRecorder;
using controls::testing::FileDialogAnswers;
using program_testing::CalculateLongCasting;
using program_testing::Click;
using program_testing::windows;

class ReportWindowTest : public program_testing::FileTest {
 protected:
  // Every shown row of the grid, cell by cell.
  static std::vector<std::vector<std::string>> GridRows(const frame::CalculatorFrame* window) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < window->sg1->ShownRows(); ++row) {
      std::vector<std::string> cells = program_testing::GridRow(window->sg1, row);
      if (cells[0].empty() && cells[1].empty()) break;  // below the final row
      rows.push_back(cells);
    }
    rows[0][0] = "";
    return rows;
  }

  // Whether the PDF's text holds every cell of the grid (runs of blanks taken as one, as the
  // layout of the text spaces them).
  static void ExpectEveryCell(const QString& pdf, const frame::CalculatorFrame* window) {
    std::string text;
    for (const std::string& page : report::testing::PdfPages(pdf.toStdString())) {
      text += report::testing::Squeezed(page) + " ";
    }
    for (const auto& row : GridRows(window)) {
      for (const std::string& cell : row) {
        EXPECT_NE(text.find(report::testing::Squeezed(cell)), std::string::npos) << cell;
      }
    }
  }
};

TEST_F(ReportWindowTest, TheItemsAreThereWhileAResultIsShown) {
  program_testing::Open(windows().main->RB1);
  const std::vector<QAction*> items = {windows().rolled->Print1, windows().rolled->Pdf1,
                                       windows().rolled->Csv1};
  const auto enabled = [&] {
    std::string states;
    for (const QAction* item : items) states += item->isEnabled() ? "x" : "-";
    return states;
  };
  EXPECT_EQ(enabled(), "---") << "no kind chosen";
  Click(windows().rolled->RB1);
  EXPECT_EQ(enabled(), "---") << "no result yet";
  program_testing::ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  program_testing::Calculate(windows().rolled->Button2);
  EXPECT_EQ(enabled(), "xxx");
  EXPECT_EQ(windows().rolled->Print1->shortcut(), QKeySequence(QKeySequence::Print));
  Click(windows().rolled->Button1);  // "Главное меню" hides the result
  EXPECT_EQ(enabled(), "---");
}

TEST_F(ReportWindowTest, TheCsvHoldsTheGridsCellsAndTheTotals) {
  CalculateLongCasting();
  FileDialogAnswers answers({Path("отливка")});
  windows().casting->Csv1->trigger();
  ASSERT_EQ(answers.questions().size(), 1u);
  QFile file(Path("отливка.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The comma is the decimal separator here, so the fields are separated by semicolons.
  const std::string bytes = file.readAll().toStdString();
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
  const report::testing::CsvRecords records =
      report::testing::AsShown(report::testing::ReadCsv(bytes, ';'));
  const auto rows = GridRows(windows().casting);
  ASSERT_EQ(rows.size(), 19u);
  ASSERT_EQ(records.size(), rows.size() + 2);
  EXPECT_EQ(records[0], report::testing::ColumnGroupHeadings());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    EXPECT_EQ(records[row + 1], rows[row]) << row;
  }
  const std::vector<std::string>& totals = records.back();
  EXPECT_EQ(totals[0], "Суммарные припуски, мкм");
  EXPECT_EQ(totals[9], windows().casting->Edit4->text().toStdString());
  EXPECT_EQ(totals[10], windows().casting->Edit5->text().toStdString());
}

TEST_F(ReportWindowTest, ThePdfAndThePrintedPagesHoldEveryCell) {
  CalculateLongCasting();
  FileDialogAnswers answers({Path("записка.pdf")});
  windows().casting->Pdf1->trigger();
  ExpectEveryCell(Path("записка.pdf"), windows().casting);

  // The preview is given the painting; the printer here writes a PDF file.
  const QString printed = Path("печать.pdf");
  program_testing::PrintToPdf(windows().casting->Print1, printed);
  ExpectEveryCell(printed, windows().casting);
}

// The note describes the calculation on view: inputs changed since, not yet calculated, are not
// its inputs.
TEST_F(ReportWindowTest, TheNoteTellsTheInputsOfTheCalculationOnView) {
  CalculateLongCasting();
  program_testing::TypeOver(windows().casting->Edit1, QStringLiteral("777"));
  program_testing::ClickItem(windows().casting->RG3, 1);
  FileDialogAnswers answers({Path("записка.pdf")});
  windows().casting->Pdf1->trigger();
  std::string text;
  for (const std::string& page : report::testing::PdfPages(Path("записка.pdf").toStdString())) {
    text += report::testing::Squeezed(page) + "\n";
  }
  EXPECT_NE(text.find("Длина детали, мм: 500"), std::string::npos) << text.substr(0, 800);
  EXPECT_EQ(text.find("777"), std::string::npos);
  EXPECT_NE(text.find("двусторонний припуск"), std::string::npos);
  EXPECT_EQ(text.find("односторонний припуск"), std::string::npos);
}

// A write the disk cuts short (here at the file size limit, as on a full disk) over a file that is
// there leaves that file byte for byte and says why; so does a folder that does not exist.
TEST_F(ReportWindowTest, AWriteThatFailsIsToldAndLeavesTheOldFileWhole) {
  CalculateLongCasting();
  const QByteArray old_bytes = "старый файл, который должен остаться целым\n";
  for (QAction* item : {windows().casting->Csv1, windows().casting->Pdf1}) {
    SCOPED_TRACE(item->text().toStdString());
    const char* name = item == windows().casting->Csv1 ? "старый.csv" : "старый.pdf";
    const char* extension = item == windows().casting->Csv1 ? ".csv" : ".pdf";
    QFile old(Path(name));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(old_bytes), old_bytes.size());
    old.close();
    const struct {
      const char* what;
      QString path;
      std::function<void()> write;
      std::string message;
    } cases[] = {
        {"the disk cuts the write short", Path(name),
         [item] {
           const files::testing::FileSizeLimit limit(200);  // the table and the note are longer
           item->trigger();
         },
         "Файл «" + std::string(name) + "» не сохранён: запись на диск не удалась."},
        {"a folder that does not exist", Path("нет/расчёт"), [item] { item->trigger(); },
         // The dialog adds the extension to a name typed without it.
         "Файл «расчёт" + std::string(extension) + "» не сохранён: папки «" +
             Path("нет").toStdString() + "» не существует."},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      ErrorBoxRecorder boxes;
      FileDialogAnswers answers({c.path});
      c.write();
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.boxes()[0].text.toStdString(), c.message);
      ASSERT_TRUE(old.open(QIODevice::ReadOnly));
      EXPECT_EQ(old.readAll(), old_bytes);
      old.close();
    }
  }
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("старый.csv"), QStringLiteral("старый.pdf")}));
}

}  // namespace
