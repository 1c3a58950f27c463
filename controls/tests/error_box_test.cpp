#include "controls/error_box.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "controls/tests/support/window_testing.h"

namespace controls {
namespace {

TEST(ApplicationTitle, CutsAtTheFirstDotAndCapitalisesTheFirstLetterOnly) {
  const struct {
    const char* file_name;
    const char* title;
  } cases[] = {
      {"varelon", "Varelon"},
      {"VARELON.EXE", "Varelon"},
      {"my.app.bin", "My"},
      {"controls_tests", "Controls_tests"},
      {"x", "X"},
      {".hidden", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.file_name)), QString::fromUtf8(c.title))
        << c.file_name;
  }
}

TEST(ErrorBox, ShowsTheMessageWithItsFullStopUnderTheProgramsTitle) {
  testing::ErrorBoxRecorder recorder;
  ShowErrorBox("'30 мм' is not a valid floating point value");
  ShowErrorBox("Ends with a stop.");
  ASSERT_EQ(recorder.boxes().size(), 2u);
  EXPECT_EQ(recorder.boxes()[0].text,
            QString::fromUtf8("'30 мм' is not a valid floating point value."));
  EXPECT_EQ(recorder.boxes()[0].caption, QStringLiteral("Controls_tests"));
  EXPECT_EQ(recorder.boxes()[1].text, QStringLiteral("Ends with a stop."));
}

// The widest line of a text box's text as laid out at its width.
qreal WidestLine(const QPlainTextEdit* text) {
  qreal widest = 0;
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    text->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth());
    }
  }
  return widest;
}

// The box ShowErrorBox shows, on screen without exec(): the test goes on while it is shown.
class ErrorBoxOnScreen : public ::testing::Test {
 protected:
  static void Show(ErrorBox& box) {
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ErrorBoxOnScreen, CtrlCCopiesTheBoxAsTextAndTheMouseSelectsPartOfTheMessage) {
  const QString message = QString::fromUtf8("'30 мм' is not a valid floating point value.");
  ErrorBox box(QStringLiteral("Varelon"), message);
  Show(box);
  ASSERT_EQ(QApplication::focusWidget(), box.OkButton());
  const QString copied = QString::fromUtf8(
      "---------------------------\n"
      "Varelon\n"
      "---------------------------\n"
      "'30 мм' is not a valid floating point value.\n"
      "---------------------------\n"
      "OK\n"
      "---------------------------\n");
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box.OkButton(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), copied);

  // A drag over "30 мм" selects it, and Ctrl+C then copies that part alone.
  QPlainTextEdit* text = box.Message();
  EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
  const auto at = [text](int position) {
    QTextCursor cursor(text->document());
    cursor.setPosition(position);
    return text->cursorRect(cursor).center();
  };
  QTest::mousePress(text->viewport(), Qt::LeftButton, {}, at(1));
  QMouseEvent move(QEvent::MouseMove, at(6), text->viewport()->mapToGlobal(at(6)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(text->viewport(), &move);
  QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, at(6));
  EXPECT_EQ(text->textCursor().selectedText(), QString::fromUtf8("30 мм"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), QString::fromUtf8("30 мм"));

  // With nothing selected, Ctrl+C in the message copies the whole box again.
  QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, at(2));
  ASSERT_FALSE(text->textCursor().hasSelection());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), copied);
  EXPECT_EQ(text->toPlainText(), message) << "the message is not to be edited";

  QTest::keyClick(box.OkButton(), Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
}

// However long the message, the box stays within the screen's work area with OK on it, and the
// message wraps at the box's width: a long one scrolls down to its last line.
TEST_F(ErrorBoxOnScreen, ALongMessageStaysOnTheScreenWrappedWithOkReachable) {
  QString words;
  while (words.size() < 60000) words += QString::fromUtf8("значение ");
  QString lines;
  while (lines.size() < 60000) lines += QStringLiteral("1,5\n");
  const struct {
    const char* what;
    QString message;
    bool scrolls;
  } cases[] = {
      {"short", QStringLiteral("Floating point overflow."), false},
      {"60000 letters without a blank", QString(60000, QLatin1Char('7')), true},
      {"60000 letters in words", words, true},
      {"60000 letters in short lines", lines, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorBox box(QStringLiteral("Varelon"), c.message);
    Show(box);
    EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()))
        << box.frameGeometry().width() << "x" << box.frameGeometry().height();
    EXPECT_TRUE(box.rect().contains(box.OkButton()->geometry()));
    QPlainTextEdit* text = box.Message();
    EXPECT_TRUE(text->toPlainText() == c.message);
    EXPECT_LE(WidestLine(text), text->viewport()->width()) << "wrapped";
    EXPECT_EQ(text->verticalScrollBar()->isVisible(), c.scrolls);
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(text->cursorRect(end).bottom(), text->viewport()->height()) << "the last line shown";
    QTest::mouseClick(box.OkButton(), Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
  }
}

}  // namespace
}  // namespace controls
