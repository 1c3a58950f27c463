// The main of the painting tests: one QGuiApplication on the offscreen platform, which the
// fonts and the PDF writer need.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "testing/runtime_folder.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  route::testing::UsePrivateRuntimeFolder();
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
