#include "controls/qt_translation.h"

#include <QDir>
#include <QLibraryInfo>

namespace controls {

QStringList QtTranslationFolders() {
  return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString LoadQtTranslation(QTranslator& translator, const QStringList& folders) {
  for (const QString& folder : folders) {
    // A file that is there but no translation (cut short, say) is passed over.
    const QString path = QDir(folder).filePath(QString::fromLatin1(kQtTranslationFile));
    if (translator.load(path)) return path;
  }
  return {};
}

bool InstallQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);  // the application owns it
  if (LoadQtTranslation(*translator).isEmpty()) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace controls
