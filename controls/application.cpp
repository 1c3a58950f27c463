#include "controls/application.h"

#include "controls/fonts.h"
#include "controls/system_number_format.h"

namespace controls {

void SetUpApplication(QApplication& app) {
  // The layouts were drawn for the classic Windows controls: 13-pixel check marks, group box
  // titles on the frame line, two-pixel sunken edit borders. Qt's Windows style has those
  // metrics, so every caption and item fits the sizes it was given.
  QApplication::setStyle(QStringLiteral("Windows"));
  InstallFontSubstitution();
  QApplication::setFont(SansSerif(8));
  // Hiding the last visible window (a calculator window while the main one is hidden) must not
  // end the program.
  app.setQuitOnLastWindowClosed(false);
  WatchSystemLocale(app);
}

}  // namespace controls
