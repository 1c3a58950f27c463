#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <string>
#include <utility>

#include "app/about_window.h"
#include "app/forms.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/tests/program_testing.h"
#include "casting/window/casting_window.h"
#include "casting/window/class_chooser.h"
#include "casting/window/not_made_notice.h"
#include "controls/tests/support/window_testing.h"
#include "forging/window/forging_window.h"
#include "rolled/window/rolled_window.h"

namespace {

using controls::testing::Click;

// The program as it starts: all eight windows made, the main window shown.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateForms();
    Form1->show();
  }
  void TearDown() override { DestroyForms(); }

  // The windows on screen, by instance name.
  static std::string VisibleForms() {
    const std::pair<const char*, const QWidget*> forms[] = {
        {"Form1", Form1}, {"Form2", Form2}, {"Form3", Form3}, {"Form4", Form4},
        {"Form5", Form5}, {"Form6", Form6}, {"Form7", Form7}, {"Form8", Form8},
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
  EXPECT_TRUE(Form1->RB1->isChecked());
  EXPECT_FALSE(Form1->RB2->isChecked());
  EXPECT_FALSE(Form1->RB3->isChecked());
  EXPECT_EQ(controls::Form::MainForm(), Form1);

  const std::pair<const QWidget*, const char*> captions[] = {
      {Form1, "Варелон v1.0"},
      {Form2, "Прокат"},
      {Form3, "Поковка"},
      {Form4, "Отливка"},
      {Form5, "Справка"},
      {Form6, "?"},
      {Form7, "Выбор класса точности"},
      {Form8, "Информация!"},
  };
  for (const auto& [form, caption] : captions) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(caption));
  }

  // Tab order: the three kinds, then OK.
  EXPECT_EQ(Form1->RB1->nextInFocusChain(), Form1->RB2);
  EXPECT_EQ(Form1->RB2->nextInFocusChain(), Form1->RB3);
  EXPECT_EQ(Form1->RB3->nextInFocusChain(), Form1->Button1);

  Click(Form1->Button1);
  EXPECT_EQ(VisibleForms(), "Form2");
}

TEST_F(ProgramTest, OkOpensTheTickedKindAndMainMenuLeadsBackToAnother) {
  Form1->N1->trigger();  // the help window stays open throughout
  const struct {
    QRadioButton* kind;
    frame::CalculatorFrame* window;
    const char* visible;
  } cases[] = {
      {Form1->RB2, Form3, "Form3 Form5"},
      {Form1->RB1, Form2, "Form2 Form5"},
      {Form1->RB3, Form4, "Form4 Form5"},
      {Form1->RB2, Form3, "Form3 Form5"},
  };
  for (const auto& c : cases) {
    Click(c.kind);
    Click(Form1->Button1);
    EXPECT_EQ(VisibleForms(), c.visible);
    QTest::mouseClick(c.window->Button1, Qt::LeftButton);  // "Главное меню"
    EXPECT_EQ(VisibleForms(), "Form1 Form5");
    EXPECT_TRUE(c.kind->isChecked()) << "the main window keeps its choice";
  }
}

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgramWhateverIsOpen) {
  const std::pair<const char*, void (*)()> ways[] = {
      {"Exit", [] { Form1->Exit1->trigger(); }},
      {"title bar", [] { Form1->close(); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    Form1->show();
    Form1->N1->trigger();
    Form1->N2->trigger();
    QTimer::singleShot(0, Form1, close);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the event loop ended";
    EXPECT_TRUE(Form1->isHidden());
  }
}

TEST_F(ProgramTest, HelpAndAboutAreOneWindowEach) {
  const std::pair<QAction*, const controls::Form*> items[] = {{Form1->N1, Form5},
                                                              {Form1->N2, Form6}};
  for (const auto& [item, form] : items) {
    SCOPED_TRACE(form->windowTitle().toStdString());
    item->trigger();
    item->trigger();
    EXPECT_TRUE(form->isVisible());
    int shown_with_caption = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      shown_with_caption += window->isVisible() && window->windowTitle() == form->windowTitle();
    }
    EXPECT_EQ(shown_with_caption, 1);
  }
}

// No text box of the program but the edits takes what the user types or pastes: the help and
// about texts and the notice are texts to read (and to select and copy), the casting window's
// class link and the chooser's classes are links.
TEST_F(ProgramTest, NoMemoTakesTypedOrPastedText) {
  Click(Form1->RB3);
  Click(Form1->Button1);
  Click(Form4->RB1);
  const struct {
    controls::Form* form;
    controls::Memo* memo;
    bool link;
  } memos[] = {
      {Form5, Form5->Memo1, false}, {Form6, Form6->Memo1, false}, {Form8, Form8->Memo1, false},
      {Form4, Form4->Memo1, true},  {Form7, Form7->Memo1, true},  {Form7, Form7->Memo2, true},
      {Form7, Form7->Memo3, true},
  };
  for (const auto& m : memos) {
    SCOPED_TRACE(m.memo->toPlainText().toStdString());
    m.form->ShowAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.form));
    m.memo->setFocus();
    const QString text = m.memo->toPlainText();
    QGuiApplication::clipboard()->setText(QStringLiteral("Вставка 12345"));
    QTest::keyClick(m.memo, Qt::Key_End, Qt::ControlModifier);
    controls::testing::TypeText(m.memo, QStringLiteral("Заметка"));
    QTest::keyClick(m.memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m.memo, Qt::Key_Backspace);
    QTest::keyClick(m.memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m.memo, Qt::Key_Delete);
    EXPECT_EQ(m.memo->toPlainText(), text);

    // A text is selected and copied whole; a link's text is not for selecting.
    QTest::keyClick(m.memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m.memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              m.link ? QStringLiteral("Вставка 12345") : text);
  }
}

TEST_F(ProgramTest, TheHelpTextHas24LinesIn4ParagraphsAllShown) {
  Form1->N1->trigger();
  const QStringList lines = Form5->Memo1->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[0], QString::fromUtf8(
                          "   Припуск - слой материала, удаляемый с поверхности заготовки в целях "
                          "достижения"));
  EXPECT_EQ(lines[1], QString::fromUtf8("заданных свойств обрабатываемой поверхности детали."));
  int paragraphs = 0;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("   "))) {
      ++paragraphs;
      EXPECT_NE(line[3], QLatin1Char(' ')) << "three spaces exactly";
    }
  }
  EXPECT_EQ(paragraphs, 4);
  controls::testing::ExpectAllLinesShown(Form5->Memo1);
}

TEST_F(ProgramTest, TheAboutWindowShowsTitlePictureAndEnvironment) {
  Form1->N2->trigger();
  EXPECT_TRUE(Form6->Memo1->toPlainText().startsWith(QString::fromUtf8("Варелон v1.0\n")));
  controls::testing::ExpectAllLinesShown(Form6->Memo1);
  EXPECT_EQ(Form6->Image1->pixmap().size(), QSize(38, 38));
  EXPECT_EQ(Form6->Image1->geometry(), QRect(16, 48, 38, 38));
  EXPECT_TRUE(Form6->Label1->text().startsWith(QStringLiteral("Qt " QT_VERSION_STR)));
  EXPECT_LE(Form6->Label1->geometry().right(), Form6->Client()->width());
  EXPECT_TRUE(QTest::qWaitForWindowActive(Form6));
  EXPECT_EQ(QApplication::focusWidget(), Form6->Memo1);
}

// The main window is painted before the seven hidden windows are made, and they are all there
// before the user could need one.
TEST(StartProgram, MakesTheHiddenWindowsOnceTheMainWindowIsPainted) {
  StartProgram(*qApp);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(controls::Form::MainForm(), Form1);
  EXPECT_EQ(Form2, nullptr);
  EXPECT_EQ(Form8, nullptr);
  QTRY_VERIFY(Form8 != nullptr);
  for (const QWidget* form :
       {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form5), static_cast<QWidget*>(Form7)}) {
    EXPECT_TRUE(form->isHidden());
  }
  EXPECT_EQ(controls::Form::MainForm(), Form1);
  DestroyForms();
}

// A click on OK or a help item that comes before the first paint has its window all the same.
TEST(StartProgram, AClickBeforeTheFirstPaintFindsItsWindow) {
  CreateMainForm();
  Form1->show();
  Form1->RB3->setChecked(true);
  Form1->Button1Click();
  ASSERT_NE(Form4, nullptr);
  EXPECT_TRUE(Form4->isVisible());
  DestroyForms();
}

// Tab and Shift+Tab go round each window and back to where they started, the main window's
// kinds standing for one stop (the checked one); in the help and about windows the text is the
// only stop, and Tab never types into it.
TEST_F(ProgramTest, TabGoesRoundTheMainHelpAndAboutWindowsBothWays) {
  const QString help = Form5->Memo1->toPlainText();
  const QString about = Form6->Memo1->toPlainText();
  const struct {
    controls::Form* form;
    program_testing::NamedControls controls;
    QWidget* first;
    const char* cycle;
  } windows[] = {
      {Form1,
       {{"RB1", Form1->RB1}, {"RB2", Form1->RB2}, {"RB3", Form1->RB3}, {"Button1", Form1->Button1}},
       Form1->RB1,
       "RB1 Button1"},
      {Form5, {{"Memo1", Form5->Memo1}}, Form5->Memo1, "Memo1"},
      {Form6, {{"Memo1", Form6->Memo1}}, Form6->Memo1, "Memo1"},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.form->windowTitle().toStdString());
    w.form->ShowAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form));
    program_testing::ExpectTabCycles(w.controls, w.first, w.cycle);
  }
  EXPECT_EQ(Form5->Memo1->toPlainText(), help);
  EXPECT_EQ(Form6->Memo1->toPlainText(), about);
}

}  // namespace
