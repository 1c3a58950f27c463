#include "paint/note_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>

#include "document/findings.h"
#include "document/tests/document_testing.h"
#include "files/tests/support/file_size_limit.h"
#include "report/csv.h"
#include "report/note.h"
#include "report/tests/routes.h"
#include "testing/csv_reader.h"
#include "testing/pdf_text.h"
#include "testing/run_program.h"

namespace report {
namespace {

using testing::FindRoute;
using testing::NamedDocument;

using testing::PdfPages;
using testing::Squeezed;

std::vector<std::string> Lines(const std::vector<std::string>& pages) {
  std::vector<std::string> lines;
  for (const std::string& page : pages) {
    std::istringstream text(page);
    for (std::string line; std::getline(text, line);) lines.push_back(Squeezed(line));
  }
  return lines;
}

// Matches a whole line, not a part of one. Only the wanted line is squeezed here; `lines` must
// already be squeezed, as Lines leaves them.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), Squeezed(line)) != lines.end();
}

// Whether the words of `title` stand in `text` in their order, other words between them (a
// heading broken over lines beside another reads so).
bool HoldsWordsInOrder(const std::string& text, const std::string& title) {
  std::istringstream words(title);
  std::size_t at = 0;
  for (std::string word; words >> word;) {
    at = text.find(word, at);
    if (at == std::string::npos) return false;
    at += word.size();
  }
  return true;
}

// The lines of the table's heading row over its titles' line `titles`, on the first page.
std::string GroupHeadings(const std::vector<std::string>& lines, const std::string& titles) {
  const auto end = std::find(lines.begin(), lines.end(), Squeezed(titles));
  const auto start = std::find(lines.begin(), end, "3. Таблица маршрута");
  std::string text;
  for (auto line = start; line != end; ++line) text += *line + " ";
  return text;
}

class NotePdfOfRoute : public ::testing::TestWithParam<std::string> {
 protected:
  QTemporaryDir dir_;
};

// Every cell of the table in its row and order, every line of the working, the inputs, the
// notice when the casting is not made, and a numbered foot on every page.
TEST_P(NotePdfOfRoute, HoldsEveryCellAndWorkingLine) {
  const document::Document doc = FindRoute(GetParam()).doc;
  const Note note = MakeNote(doc, "11.06.2024", "вал-12 «черновой»");
  const QString path = dir_.filePath(QStringLiteral("note.pdf"));
  QString error;
  ASSERT_TRUE(WriteNotePdf(note, path, &error)) << error.toStdString();
  const std::vector<std::string> pages = PdfPages(path.toStdString());
  ASSERT_FALSE(pages.empty());
  const std::vector<std::string> lines = Lines(pages);
  std::string all;
  for (const std::string& line : lines) all += line + " ";

  for (const route::RouteTable::Row& row : note.rows) {
    std::string cells;
    for (const std::string& cell : row) cells += cell + " ";
    EXPECT_TRUE(HasLine(lines, cells)) << "row: " << cells;
  }
  EXPECT_TRUE(HasLine(lines, "Суммарные припуски, мкм " + note.totals.max_allowance + " " +
                                 note.totals.min_allowance));
  // The headings of the column groups over the titles.
  std::string titles;
  for (const std::string& cell : note.rows[0]) titles += cell + " ";
  const std::string headings = GroupHeadings(lines, titles);
  for (const ColumnGroup& group : kColumnGroups) {
    EXPECT_TRUE(HoldsWordsInOrder(headings, std::string(group.title)))
        << group.title << " in " << headings;
  }

  std::vector<std::string> written;
  for (const GivenLine& line : note.working.given) written.push_back(line.label + ": " + line.text);
  written.push_back(note.working.final_maximum_size.text);
  for (const StepWorking& step : note.working.steps) {
    written.push_back(step.heading);
    for (const WorkingLine& line : step.lines) written.push_back(line.label + ": " + line.text);
  }
  written.push_back(note.working.total_maximum.text);
  written.push_back(note.working.total_minimum.text);
  written.push_back(note.working.check.left);
  written.push_back(note.working.check.right);
  written.push_back(note.working.check.verdict);
  for (const std::string& line : written) {
    EXPECT_NE(all.find(Squeezed(line)), std::string::npos) << "working: " << line;
  }

  EXPECT_TRUE(HasLine(lines, "Расчётно-пояснительная записка"));
  EXPECT_TRUE(HasLine(lines, "Припуски и промежуточные размеры. Заготовка: " + note.kind_name));
  EXPECT_TRUE(HasLine(lines, "Документ: вал-12 «черновой»"));
  EXPECT_TRUE(HasLine(lines, "Дата: 11.06.2024"));
  for (const Field& field : note.blank)
    EXPECT_TRUE(HasLine(lines, field.label + ": " + field.value));
  for (const Field& field : note.part)
    EXPECT_TRUE(HasLine(lines, field.label + ": " + field.value));
  for (std::size_t i = 0; i < note.steps.size(); ++i) {
    EXPECT_TRUE(HasLine(lines, std::to_string(i + 1) + ". " + note.steps[i])) << note.steps[i];
  }
  EXPECT_EQ(HasLine(lines, std::string(casting::kNotMadeNotice[1])), doc.result->not_made);
  for (const std::string& line : note.not_made_notice) EXPECT_TRUE(HasLine(lines, line)) << line;

  // The route's findings close the note, each numbered, or a line that there are none.
  EXPECT_EQ(note.findings, document::Findings(doc.input, *doc.result));
  EXPECT_TRUE(HasLine(lines, "5. Проверка маршрута"));
  EXPECT_EQ(HasLine(lines, "Замечаний нет."), note.findings.empty());
  for (std::size_t i = 0; i < note.findings.size(); ++i) {
    EXPECT_NE(all.find(Squeezed(std::to_string(i + 1) + ". " + note.findings[i])),
              std::string::npos)
        << note.findings[i];
  }

  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::string foot = "Варелон · " + note.kind_name + " · 11.06.2024 Страница " +
                             std::to_string(page + 1) + " из " + std::to_string(pages.size());
    EXPECT_NE(Squeezed(pages[page]).find(foot), std::string::npos) << foot;
  }
}

// Each string is both the route's name for FindRoute and the suffix of the test's name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Routes, NotePdfOfRoute,
                         ::testing::Values("rolled_cross_helical_cantilever_all_steps_point",
                                           "rolled_one_sided_other_fixing_comma",
                                           "forging_free_cantilever_all_steps_comma",
                                           "forging_die_one_sided_point",
                                           "forging_free_no_steps_comma",
                                           "casting_sand_class_III_all_steps_comma",
                                           "casting_not_made_comma"),
                         [](const auto& info) { return info.param; });

// A word on the first page of a PDF and its box, as `pdftotext -bbox` reads them.
struct PlacedWord {
  std::string text;
  double left, top, right, bottom;
  double Centre() const { return (left + right) / 2; }
};

std::vector<PlacedWord> FirstPageWords(const std::string& path) {
  const route::testing::Outcome run = route::testing::RunProgram(
      VARELON_PDFTOTEXT, {"-bbox", "-f", "1", "-l", "1", "-enc", "UTF-8", path, "-"},
      {"LANG=C.UTF-8"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<PlacedWord> words;
  const std::string open = "<word xMin=\"";
  for (std::size_t at = run.out.find(open); at != std::string::npos;
       at = run.out.find(open, at + 1)) {
    PlacedWord word{};
    std::istringstream box(run.out.substr(at + open.size(), 120));
    char skip = 0;
    box >> word.left;
    box.ignore(100, '"');
    box.ignore(100, '"');
    box >> word.top;
    box.ignore(100, '"');
    box.ignore(100, '"');
    box >> word.right;
    box.ignore(100, '"');
    box.ignore(100, '"');
    box >> word.bottom >> skip >> skip;
    const std::size_t text = run.out.find('>', at) + 1;
    word.text = run.out.substr(text, run.out.find('<', text) - text);
    words.push_back(word);
  }
  return words;
}

// The heading of each column group stands in the row above the titles, centred over its columns:
// right of the middle of its first column's title and left of the middle of its last one's, by
// the methods' 11 columns and the refined method's 12.
TEST(NotePdf, EachGroupsHeadingStandsOverItsColumns) {
  const document::Document docs[] = {
      FindRoute("casting_sand_class_III_all_steps_comma").doc,
      FindRoute("rolled_cross_helical_cantilever_all_steps_point").doc,
      testing::Calculated(testing::RefinedDieForging())};
  QTemporaryDir dir;
  for (const document::Document& doc : docs) {
    const Note note = MakeNote(doc, "1.1.2025");
    SCOPED_TRACE(note.kind_name + ", columns " + std::to_string(note.columns.size()));
    const QString path = dir.filePath(QStringLiteral("groups.pdf"));
    ASSERT_TRUE(WriteNotePdf(note, path, nullptr));
    const std::vector<PlacedWord> words = FirstPageWords(path.toStdString());
    const route::RouteTable::Row& titles = note.rows[route::kHeaderRow];
    const auto title_line = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) {
      return w.text == titles[route::kMaxSize];
    });
    ASSERT_NE(title_line, words.end());
    const auto table = std::find_if(words.begin(), words.end(),
                                    [](const PlacedWord& w) { return w.text == "Таблица"; });
    ASSERT_NE(table, words.end());
    // The titles left to right; a title shown twice is told apart by its place among its twins.
    std::vector<PlacedWord> line;
    for (const PlacedWord& w : words) {
      if (std::abs(w.top - title_line->top) < 0.5) line.push_back(w);
    }
    std::sort(line.begin(), line.end(),
              [](const PlacedWord& a, const PlacedWord& b) { return a.left < b.left; });
    const auto title_of = [&](int column) -> const PlacedWord* {
      int twins_before = 0;
      for (int shown : note.columns) {
        if (shown == column) break;
        twins_before +=
            titles[static_cast<std::size_t>(shown)] == titles[static_cast<std::size_t>(column)];
      }
      for (const PlacedWord& w : line) {
        if (w.text == titles[static_cast<std::size_t>(column)] && twins_before-- == 0) return &w;
      }
      return nullptr;
    };
    for (const ColumnGroup& group : kColumnGroups) {
      SCOPED_TRACE(std::string(group.title));
      std::istringstream title_words{std::string(group.title)};
      std::vector<std::string> own(std::istream_iterator<std::string>(title_words), {});
      double left = 1e9;
      double right = -1e9;
      for (const PlacedWord& w : words) {
        const bool in_row = w.top > table->bottom && w.bottom <= title_line->top + 0.5;
        if (in_row && std::find(own.begin(), own.end(), w.text) != own.end()) {
          left = std::min(left, w.left);
          right = std::max(right, w.right);
        }
      }
      ASSERT_LT(left, right) << "the heading is not above the titles";
      const PlacedWord* first = title_of(group.first);
      const PlacedWord* last = title_of(group.last);
      ASSERT_TRUE(first != nullptr && last != nullptr);
      const double centre = (left + right) / 2;
      EXPECT_GT(centre, first->Centre() + 1) << "first title " << first->text;
      EXPECT_LT(centre, last->Centre() - 1) << "last title " << last->text;
    }
  }
}

TEST(NotePdf, ALongRouteRunsOntoMorePagesWithTheTableTitlesOnEach) {
  const Note note = MakeNote(FindRoute("casting_sand_class_III_all_steps_comma").doc, "1.1.2025");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("long.pdf"));
  ASSERT_TRUE(WriteNotePdf(note, path, nullptr));
  const std::vector<std::string> pages = PdfPages(path.toStdString());
  EXPECT_GE(pages.size(), 3u);
  std::string titles;
  for (const std::string& cell : note.rows[0]) titles += cell + " ";
  int pages_with_titles = 0;
  int pages_with_headings = 0;
  for (const std::string& page : pages) {
    pages_with_titles += HasLine(Lines({page}), titles);
    pages_with_headings += Squeezed(page).find("Расчётные") != std::string::npos;
  }
  // 17 steps: the table starts low on the first page and goes on at the top of the second, under
  // its heading row and titles.
  EXPECT_EQ(pages_with_titles, 2);
  EXPECT_EQ(pages_with_headings, 2);
}

// The section «Проверка маршрута» as the text of the PDF reads: the findings of a narrow route, of
// the 17-step route, and the line for a route without any.
TEST(NotePdf, TheRouteCheckListsTheFindings) {
  struct Case {
    casting::Input input;
    std::vector<std::string> section;
  };
  // The first and last cases differ only in the part's tolerance. The last step's 220 µm is wider
  // than 30, which gives the finding, but not wider than 220, so equality gives none.
  const Case cases[] = {
      {document::testing::SandClassIII({0, 1, 2, 3, 4}, "100", "30"),
       {"1. «Точ/фрез п/чис. IT 11»: допуск последнего перехода 220 мкм шире допуска детали 30 "
        "мкм: маршрут не обеспечивает точность детали."}},
      {document::testing::SandClassIII({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                       "100", "100"),
       {"1. «Точ/фрез тонк. IT 9»: допуск перехода 87 мкм уже не шире допуска детали 100 мкм: "
        "следующие за ним переходы служат только шероховатости поверхности.",
        "2. «Шлиф. черн. IT 9»: 2z(max) = -32 мкм — предельный припуск отрицателен: допуск "
        "перехода 87 мкм шире допуска предыдущего перехода «Точ/фрез тонк. IT 7» 35 мкм.",
        "3. «Шлиф. тонк. IT 5»: 2z(max) = -78 мкм — предельный припуск отрицателен: допуск детали "
        "100 мкм шире допуска предыдущего перехода «Шлиф. тонк. IT 6» 22 мкм."}},
      {document::testing::SandClassIII({0, 1, 2, 3, 4}, "100", "220"), {"Замечаний нет."}},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("check.pdf"));
  for (const Case& c : cases) {
    ASSERT_TRUE(
        WriteNotePdf(MakeNote(document::testing::Calculated(c.input), "1.1.2025"), path, nullptr));
    std::string text;
    for (const std::string& page : PdfPages(path.toStdString())) text += Squeezed(page) + " ";
    // The section is the note's last, its lines in order after its heading.
    std::size_t at = text.find("5. Проверка маршрута");
    ASSERT_NE(at, std::string::npos);
    for (const std::string& line : c.section) {
      // The search resumes where the line before was found, which checks the order. Once a line is
      // missing, `at` is npos and the lines after it fail too.
      at = text.find(line, at);
      EXPECT_NE(at, std::string::npos) << line;
    }
  }
}

TEST(NotePdf, ADocumentWithoutAResultHasNoNote) {
  document::Document doc = FindRoute("rolled_sectional_centres_comma").doc;
  doc.result.reset();
  EXPECT_THROW(MakeNote(doc, "1.1.2025"), NoteError);
}

// Both writers put their bytes in a file through files::WriteWhole (whose own tests go through
// every reason): a failure leaves the old file whole and nothing beside it, and names the file
// and the reason; a success replaces the old file with exactly the bytes written.
using Writer = std::function<bool(const QString& path, QString* error)>;

// `bytes` and `write` must describe the same content, since the success test compares them. Both
// are functions, so nothing is rendered while the cases are listed, only when a test calls them.
// `name` becomes the test's suffix.
struct WriterCase {
  const char* name;
  std::function<QByteArray()> bytes;  // what the writer puts in its file
  Writer write;
};

void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

// The bytes with a PDF's creation time (to the second) blanked, so that two writes compare alike.
QByteArray Undated(QByteArray bytes) {
  const QByteArray key = "/CreationDate (D:";
  // Bytes without the key, such as the CSV's, come back unchanged. With it, everything between
  // «D:» and the closing bracket goes, which leaves «/CreationDate (D:)». Only the first date is
  // blanked.
  if (const qsizetype at = bytes.indexOf(key); at >= 0) {
    const qsizetype end = bytes.indexOf(')', at);
    bytes.replace(at + key.size(), end - at - key.size(), "");
  }
  return bytes;
}

const QByteArray kOld = "прежний файл, который нельзя потерять\n";

class FailedWrite : public ::testing::TestWithParam<WriterCase> {
 protected:
  // A failed assertion here skips the test body, so no test runs without its old file. `old`
  // closes as it goes out of scope, before the body reads the file.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile old(Path("old.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(kOld), kOld.size());
  }
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
  QByteArray Old() const {
    QFile old(Path("old.txt"));
    // EXPECT and not ASSERT, since a fatal assertion does not compile in a function that returns a
    // value. If opening fails, the bytes are empty and the caller's comparison fails as well.
    EXPECT_TRUE(old.open(QIODevice::ReadOnly));
    return old.readAll();
  }
  // Hidden entries are listed too, so a temporary file left beside the target shows up even if its
  // name starts with a dot.
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // Writes to `path`, which must fail, and gives the sentence.
  std::string Refused(const QString& path) const {
    QString error;
    EXPECT_FALSE(GetParam().write(path, &error));
    return error.toStdString();
  }
  QTemporaryDir dir_;
};

// The disk cuts the write short (here the file size limit, as a full disk does): the old file
// stays as it was, every byte of it, and the sentence says the disk refused.
TEST_P(FailedWrite, AWriteTheDiskCutsShortLeavesTheOldFileWhole) {
  const QByteArray bytes = GetParam().bytes();
  // Half the new size must still leave room for the old file. If that had 70 bytes, the new ones
  // would have to be at least 141, which gives a limit of 70.
  ASSERT_GT(bytes.size(), 2 * kOld.size());
  std::string error;
  {
    // The inner block destroys the limit right after the write, before the file and the directory
    // are checked.
    const files::testing::FileSizeLimit limit(static_cast<rlim_t>(bytes.size() / 2));
    error = Refused(Path("old.txt"));
  }
  EXPECT_EQ(error, "Файл «old.txt» не сохранён: запись на диск не удалась.");
  EXPECT_EQ(Old(), kOld);
  EXPECT_EQ(Entries(), QStringList{"old.txt"});
}

TEST_P(FailedWrite, AWriteThatSucceedsReplacesTheOldFileWhole) {
  QString error;
  ASSERT_TRUE(GetParam().write(Path("old.txt"), &error)) << error.toStdString();
  // The bytes are made a second time for the comparison, so a PDF may carry a later second than
  // the one in the file. Undated takes that difference out of both.
  EXPECT_EQ(Undated(Old()), Undated(GetParam().bytes()));
  EXPECT_EQ(Entries(), QStringList{"old.txt"});
}

// Built on first use and kept, so both writers and repeated calls work on the same route. The CSV
// case dereferences its result, so the route must have one.
const document::Document& Example() {
  static const document::Document doc = FindRoute("rolled_sectional_centres_comma").doc;
  return doc;
}

const Note& ExampleNote() {
  static const Note note = MakeNote(Example(), "1.1.2025");
  return note;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FailedWrite,
    ::testing::Values(
        WriterCase{"pdf", [] { return NotePdf(ExampleNote()); },
                   [](const QString& path, QString* error) {
                     return WriteNotePdf(ExampleNote(), path, error);
                   }},
        WriterCase{"csv", [] { return QByteArray::fromStdString(CsvText(*Example().result, ',')); },
                   [](const QString& path, QString* error) {
                     // The ',' is the decimal separator and must match the one given to CsvText
                     // above; the fields themselves are split by ';'.
                     return WriteTableCsv(*Example().result, ',', path, error);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableCsvFile, ReadsBackAsTheGrid) {
  const document::Document doc = FindRoute("casting_shell_other_fixing_point").doc;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("таблица.csv"));
  ASSERT_TRUE(WriteTableCsv(*doc.result, '.', path, nullptr));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const testing::CsvRecords records =
      testing::AsShown(testing::ReadCsv(file.readAll().toStdString(), ','));
  ASSERT_EQ(records.size(), doc.result->rows.size() + 2);
  EXPECT_EQ(records[0], testing::ColumnGroupHeadings());
  for (std::size_t r = 0; r < doc.result->rows.size(); ++r) {
    EXPECT_EQ(records[r + 1], std::vector<std::string>(doc.result->rows[r].begin(),
                                                       doc.result->rows[r].begin() + 11));
  }
  EXPECT_EQ(records.back()[0], "Суммарные припуски, мкм");
  EXPECT_EQ(records.back()[9], doc.result->totals.max_allowance);
  EXPECT_EQ(records.back()[10], doc.result->totals.min_allowance);
}

}  // namespace
}  // namespace report
