// The main of every window test binary: one QApplication on the offscreen platform, set up as the
// program sets itself up, and an error box that fails the test instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"
#include "error_box.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  controls::SetUpApplication(app);
  controls::SetErrorBoxHook([](const QString&, const QString& text) {
    ADD_FAILURE() << "unexpected error box: " << text.toStdString();
  });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
