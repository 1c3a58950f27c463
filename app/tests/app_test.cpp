/*
 * Runs the program's real windows through starting, choosing a kind, help and about, closing and
 * keyboard focus. The tests press buttons and trigger menu actions, then read the result from the
 * set of windows that windows() gives. The fixture makes the windows before a test and destroys
 * them after it, so a pointer taken from windows() is good for that test alone. The StartProgram
 * tests do without the fixture because they watch the windows come into being, and so they destroy
 * them by their own last line.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/tests/program_testing.h"
#include "controls/tests/support/window_testing.h"
#include "windows/casting/casting_window.h"
#include "windows/casting/class_chooser.h"
#include "windows/casting/not_made_notice.h"
#include "windows/forging/forging_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using controls::testing::Click;
using program_testing::windows;

// The program as it starts: all eight windows made, the main window shown.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_testing::CreateWindows();
    windows().main->show();
  }
  // Runs after a failed ASSERT as well, so the windows of one test do not reach the next.
  void TearDown() override { program_testing::DestroyWindows(); }

  // The windows on screen, by instance name.
  static std::string VisibleForms() {
    // The names come out in the order of this table, whatever order the windows were opened in, so
    // an expected string lists them ascending: "Form3 Form5" even when the help window was opened
    // first. All eight windows must exist, since each pointer is dereferenced.
    const std::pair<const char*, const QWidget*> forms[] = {
        {"Form1", windows().main},    {"Form2", windows().rolled}, {"Form3", windows().forging},
        {"Form4", windows().casting}, {"Form5", windows().help},   {"Form6", windows().about},
        {"Form7", windows().chooser}, {"Form8", windows().notice},
    };
    std::string visible;
    for (const auto& [name, form] : forms) {
      if (form->isVisible()) visible += std::string(visible.empty() ? "" : " ") + name;
    }
    return visible;
  }
};

TEST_F(ProgramTest, StartsWithTheMainWindowAloneAndRolledStockTicked) {
  EXPECT_EQ(VisibleForms(), "Form1");
  EXPECT_TRUE(windows().main->RB1->isChecked());
  EXPECT_FALSE(windows().main->RB2->isChecked());
  EXPECT_FALSE(windows().main->RB3->isChecked());
  EXPECT_EQ(controls::Form::MainForm(), windows().main);

  const std::pair<const QWidget*, const char*> captions[] = {
      {windows().main, "Варелон v1.0"},
      {windows().rolled, "Прокат"},
      {windows().forging, "Поковка"},
      {windows().casting, "Отливка"},
      {windows().help, "Справка"},
      {windows().about, "?"},
      {windows().chooser, "Выбор класса точности"},
      {windows().notice, "Информация!"},
  };
  for (const auto& [form, caption] : captions) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(caption));
  }

  // Tab order: the three kinds, then OK.
  EXPECT_EQ(windows().main->RB1->nextInFocusChain(), windows().main->RB2);
  // The focus chain holds each radio button separately, although pressing Tab treats the three as
  // one stop; TabGoesRoundTheMainHelpAndAboutWindowsBothWays checks the stops.
  EXPECT_EQ(windows().main->RB2->nextInFocusChain(), windows().main->RB3);
  EXPECT_EQ(windows().main->RB3->nextInFocusChain(), windows().main->Button1);

  // No kind has been clicked, so OK acts on the one ticked at the start.
  Click(windows().main->Button1);
  EXPECT_EQ(VisibleForms(), "Form2");
}

TEST_F(ProgramTest, OkOpensTheTickedKindAndMainMenuLeadsBackToAnother) {
  windows().main->N1->trigger();  // the help window stays open throughout
  // The forging window comes first and last, so it is also opened again after the other two have
  // been used.
  const struct {
    QRadioButton* kind;
    frame::CalculatorFrame* window;
    const char* visible;
  } cases[] = {
      {windows().main->RB2, windows().forging, "Form3 Form5"},
      {windows().main->RB1, windows().rolled, "Form2 Form5"},
      {windows().main->RB3, windows().casting, "Form4 Form5"},
      {windows().main->RB2, windows().forging, "Form3 Form5"},
  };
  for (const auto& c : cases) {
    Click(c.kind);
    Click(windows().main->Button1);
    EXPECT_EQ(VisibleForms(), c.visible);
    // Button1 of a calculator window leads back to the main window, while Button1 of the main
    // window is OK.
    QTest::mouseClick(c.window->Button1, Qt::LeftButton);  // "Главное меню"
    EXPECT_EQ(VisibleForms(), "Form1 Form5");
    EXPECT_TRUE(c.kind->isChecked()) << "the main window keeps its choice";
  }
}

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgramWhateverIsOpen) {
  // These lambdas capture nothing, so they convert to plain function pointers; each asks windows()
  // when it runs.
  const std::pair<const char*, void (*)()> ways[] = {
      {"Exit", [] { windows().main->Exit1->trigger(); }},
      {"title bar", [] { windows().main->close(); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    // The first way leaves the main window hidden, so the second needs it shown again. Help and
    // about are opened to prove that a visible window does not keep the event loop running.
    windows().main->show();
    windows().main->N1->trigger();
    windows().main->N2->trigger();
    // The close is queued for the first pass of exec(): a quit asked for before the loop runs
    // would be lost.
    QTimer::singleShot(0, windows().main, close);
    // If the loop has not ended after 5 seconds, the guard ends it with code 1, so the test fails
    // instead of hanging. Being local, it is destroyed with its round and cannot fire in the next
    // one.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the event loop ended";
    EXPECT_TRUE(windows().main->isHidden());
  }
}

TEST_F(ProgramTest, HelpAndAboutAreOneWindowEach) {
  const std::pair<QAction*, const controls::Form*> items[] = {
      {windows().main->N1, windows().help}, {windows().main->N2, windows().about}};
  for (const auto& [item, form] : items) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    // The second trigger meets a window that is already open and must not make another.
    item->trigger();
    item->trigger();
    EXPECT_TRUE(form->isVisible());
    int shown_with_caption = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      // Each match adds 1, so a second visible window with the same caption would make the count
      // 2.
      shown_with_caption += window->isVisible() && window->windowTitle() == form->windowTitle();
    }
    EXPECT_EQ(shown_with_caption, 1);
  }
}

// No text box of the program but the edits takes what the user types or pastes: the help and
// about texts and the notice are texts to read (and to select and copy), the casting window's
// class link and the chooser's classes are links.
TEST_F(ProgramTest, NoMemoTakesTypedOrPastedText) {
  Click(windows().main->RB3);
  Click(windows().main->Button1);
  Click(windows().casting->RB1);
  const struct {
    controls::Form* form;
    controls::Memo* memo;
    bool link;
  } memos[] = {
      {windows().help, windows().help->Memo1, false},
      {windows().about, windows().about->Memo1, false},
      {windows().notice, windows().notice->Memo1, false},
      {windows().casting, windows().casting->Memo1, true},
      {windows().chooser, windows().chooser->Memo1, true},
      {windows().chooser, windows().chooser->Memo2, true},
      {windows().chooser, windows().chooser->Memo3, true},
  };
  for (const auto& m : memos) {
    SCOPED_TRACE(m.memo->toPlainText().toStdString());
    m.form->ShowAndRaise();
    // Focus and key presses need an active window, so a window that does not become active ends
    // the test here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.form));
    m.memo->setFocus();
    const QString text = m.memo->toPlainText();
    // The clipboard is filled anew in each round. It gives Ctrl+V something to insert, and it
    // shows later whether Ctrl+C replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("Вставка 12345"));
    // The attempts go from the end of the text: typing, pasting, Backspace, then select all and
    // Delete. One comparison after them covers all of these.
    QTest::keyClick(m.memo, Qt::Key_End, Qt::ControlModifier);
    controls::testing::TypeText(m.memo, QStringLiteral("Заметка"));
    QTest::keyClick(m.memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m.memo, Qt::Key_Backspace);
    QTest::keyClick(m.memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m.memo, Qt::Key_Delete);
    EXPECT_EQ(m.memo->toPlainText(), text);

    // A text is selected and copied whole; a link's text is not for selecting.
    QTest::keyClick(m.memo, Qt::Key_A, Qt::ControlModifier);
    // For a text the copy replaces the clipboard with the whole text; for a link nothing is
    // selected, so the text put there earlier remains.
    QTest::keyClick(m.memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              m.link ? QStringLiteral("Вставка 12345") : text);
  }
}

TEST_F(ProgramTest, TheHelpTextHas24LinesIn4ParagraphsAllShown) {
  windows().main->N1->trigger();
  const QStringList lines = windows().help->Memo1->toPlainText().split(QLatin1Char('\n'));
  // 24 parts mean 23 line breaks and none at the end, which would add an empty 25th part.
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[0], QString::fromUtf8(
                          "   Припуск - слой материала, удаляемый с поверхности заготовки в целях "
                          "достижения"));
  EXPECT_EQ(lines[1], QString::fromUtf8("заданных свойств обрабатываемой поверхности детали."));
  int paragraphs = 0;
  for (const QString& line : lines) {
    // A paragraph is known by its indent alone. The fourth character is checked too, because
    // startsWith also accepts a deeper indent.
    if (line.startsWith(QStringLiteral("   "))) {
      ++paragraphs;
      EXPECT_NE(line[3], QLatin1Char(' ')) << "three spaces exactly";
    }
  }
  EXPECT_EQ(paragraphs, 4);
  controls::testing::ExpectAllLinesShown(windows().help->Memo1);
}

TEST_F(ProgramTest, TheAboutWindowShowsTitlePictureAndEnvironment) {
  windows().main->N2->trigger();
  EXPECT_TRUE(
      windows().about->Memo1->toPlainText().startsWith(QString::fromUtf8("Варелон v1.0\n")));
  controls::testing::ExpectAllLinesShown(windows().about->Memo1);
  EXPECT_EQ(windows().about->Image1->pixmap().size(), QSize(38, 38));
  EXPECT_EQ(windows().about->Image1->geometry(), QRect(16, 48, 38, 38));
  // QT_VERSION_STR is a string literal, joined to "Qt " at compile time, so the label must begin
  // with the version the test was built against.
  EXPECT_TRUE(windows().about->Label1->text().startsWith(QStringLiteral("Qt " QT_VERSION_STR)));
  EXPECT_LE(windows().about->Label1->geometry().right(), windows().about->Client()->width());
  // focusWidget() speaks for the active window, so the focus is read only after the wait.
  EXPECT_TRUE(QTest::qWaitForWindowActive(windows().about));
  EXPECT_EQ(QApplication::focusWidget(), windows().about->Memo1);
}

// The main window is painted before the seven hidden windows are made, and they are all there
// before the user could need one.
TEST(StartProgram, MakesTheHiddenWindowsOnceTheMainWindowIsPainted) {
  program_testing::StartProgram(*qApp);
  EXPECT_TRUE(windows().main->isVisible());
  EXPECT_EQ(controls::Form::MainForm(), windows().main);
  // StartProgram has returned but no event has been processed yet, so the hidden windows are still
  // null.
  EXPECT_EQ(windows().rolled, nullptr);
  EXPECT_EQ(windows().notice, nullptr);
  // The macro runs the event loop while it waits. The windows below are dereferenced with no wait
  // of their own, so they must exist by the time the notice does.
  QTRY_VERIFY(windows().notice != nullptr);
  for (const QWidget* form :
       {static_cast<QWidget*>(windows().rolled), static_cast<QWidget*>(windows().help),
        static_cast<QWidget*>(windows().chooser)}) {
    EXPECT_TRUE(form->isHidden());
  }
  EXPECT_EQ(controls::Form::MainForm(), windows().main);
  program_testing::DestroyWindows();
}

// A click on OK or a help item that comes before the first paint has its window all the same.
TEST(StartProgram, AClickBeforeTheFirstPaintFindsItsWindow) {
  program_testing::CreateMainWindow();
  windows().main->show();
  // The choice and the click are direct calls instead of simulated mouse events, so the window is
  // not painted in between.
  windows().main->RB3->setChecked(true);
  windows().main->Button1Click();
  ASSERT_NE(windows().casting, nullptr);
  EXPECT_TRUE(windows().casting->isVisible());
  program_testing::DestroyWindows();
}

// Tab and Shift+Tab go round each window and back to where they started, the main window's
// kinds standing for one stop (the checked one); in the help and about windows the text is the
// only stop, and Tab never types into it.
TEST_F(ProgramTest, TabGoesRoundTheMainHelpAndAboutWindowsBothWays) {
  const QString help = windows().help->Memo1->toPlainText();
  const QString about = windows().about->Memo1->toPlainText();
  // RB2 and RB3 are among the named controls but not in the expected cycle, because the checked
  // button alone is a stop. The texts saved above are compared at the end, where a typed tab
  // character would show.
  const struct {
    controls::Form* form;
    program_testing::NamedControls controls;
    QWidget* first;
    const char* cycle;
  } tested_windows[] = {
      {windows().main,
       {{"RB1", windows().main->RB1},
        {"RB2", windows().main->RB2},
        {"RB3", windows().main->RB3},
        {"Button1", windows().main->Button1}},
       windows().main->RB1,
       "RB1 Button1"},
      {windows().help, {{"Memo1", windows().help->Memo1}}, windows().help->Memo1, "Memo1"},
      {windows().about, {{"Memo1", windows().about->Memo1}}, windows().about->Memo1, "Memo1"},
  };
  for (const auto& w : tested_windows) {
    SCOPED_TRACE(w.form->windowTitle().toStdString());
    w.form->ShowAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form));
    program_testing::ExpectTabCycles(w.controls, w.first, w.cycle);
  }
  EXPECT_EQ(windows().help->Memo1->toPlainText(), help);
  EXPECT_EQ(windows().about->Memo1->toPlainText(), about);
}

}  // namespace
