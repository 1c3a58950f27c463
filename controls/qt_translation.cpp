#include "controls/qt_translation.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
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

QString QtTextsNotTranslated::translate(const char* context, const char* source_text, const char*,
                                        int) const {
  // The type column of the file dialog (Qt 6.4's qtbase_ru has none of these).
  static const QHash<QByteArray, QString> file_types = {
      {"Drive", QStringLiteral("Диск")},
      {"Folder", QStringLiteral("Папка")},
      {"File Folder", QStringLiteral("Папка с файлами")},
      {"Shortcut", QStringLiteral("Ярлык")},
  };
  if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
  return file_types.value(QByteArray(source_text));
}

bool InstallQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);  // the application owns it
  if (LoadQtTranslation(*translator).isEmpty()) {
    delete translator;
    return false;
  }
  // The translator installed last is asked first: Qt's own, then the texts it lacks.
  QCoreApplication::installTranslator(new QtTextsNotTranslated(&app));
  return QCoreApplication::installTranslator(translator);
}

}  // namespace controls
