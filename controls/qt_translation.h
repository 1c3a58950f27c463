#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace controls {

// Qt's own texts in the program's windows (the file and print dialogs and the print preview, the
// context menu of an edit, the standard buttons) come from Qt's Russian translation, whatever
// the user's locale: the program speaks Russian throughout. Its own texts are not Qt's and stay
// as they are.
inline constexpr char kQtTranslationFile[] = "qtbase_ru.qm";

// Where the translation is looked for, first to last: a `translations` folder beside the
// executable (a build that ships Qt with it), then Qt's own (QLibraryInfo::TranslationsPath).
QStringList QtTranslationFolders();

// Loads the first of the folders' files of that name that is a translation; returns its path, or
// an empty one when there is none.
QString LoadQtTranslation(QTranslator& translator,
                          const QStringList& folders = QtTranslationFolders());

// The few of Qt's texts its Russian translation leaves in English that a user of the program
// meets: what the file dialog's list calls a folder, a drive and a link. Asked after Qt's own
// translation, so a text that translation has keeps its words.
class QtTextsNotTranslated : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source_text, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

// Installs the translation into the application (kept as long as it lives), with the texts it
// lacks; false when none is found, and Qt's texts stay in English.
bool InstallQtTranslation(QCoreApplication& app);

}  // namespace controls
