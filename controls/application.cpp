#include "controls/application.h"

#include <QLocale>

#include "controls/fonts.h"
#include "controls/qt_translation.h"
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
  InstallQtTranslation(app);
  // What Qt's dialogs say in the words of a language rather than of its translation (the type of
  // a file in the file dialog, the units of a page) is said in Russian too. The system's locale,
  // which gives the decimal separator, the sizes and the dates, stays the user's.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

}  // namespace controls
