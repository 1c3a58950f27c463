// The main of every window test binary: one QApplication on the offscreen platform (or the one
// VARELON_TEST_PLATFORM names), set up as the program sets itself up, and an error box, a file
// dialog, a question about unsaved changes and a print preview that fail the test instead of
// waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>

#include "controls/application.h"
#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "controls/print_preview.h"
#include "controls/question_box.h"
#include "testing/runtime_folder.h"

int main(int argc, char** argv) {
  // The offscreen platform, unless VARELON_TEST_PLATFORM names another ("windows" under Wine and
  // Xvfb, to measure texts as Windows draws them; Wine passes no QT_ variable to a program).
  const QByteArray platform = qgetenv("VARELON_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
#if defined(VARELON_TEST_FONT_DIR)
  // On Windows the offscreen platform knows only the fonts of one folder (QT_QPA_FONTDIR, else
  // a "fonts" folder beside Qt's libraries) and without them measures every text as empty
  // boxes: it is given the folder of the font the windows are drawn in.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
    qputenv("QT_QPA_FONTDIR", VARELON_TEST_FONT_DIR);
  }
#endif
  route::testing::UsePrivateRuntimeFolder();
  QApplication app(argc, argv);
  controls::SetUpApplication(app);
  controls::SetErrorBoxHook([](const QString&, const QString& text) {
    ADD_FAILURE() << "unexpected error box: " << text.toStdString();
  });
  controls::SetFileDialogHook([](const controls::FileQuestion& question) {
    ADD_FAILURE() << "unexpected file dialog: " << question.caption.toStdString();
    return QString();
  });
  controls::SetSaveQuestionHook([](const QString&, const QString& text) {
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return controls::SaveAnswer::kCancel;
  });
  controls::SetPrintPreviewHook(
      [](const controls::PaintPages&) { ADD_FAILURE() << "unexpected print preview"; });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
