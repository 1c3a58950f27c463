#include "controls/qt_translation.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "controls/memo.h"

namespace controls {
namespace {

// The translation the set-up installs, or the reason the texts cannot be Russian here.
class QtTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QTranslator probe;
    if (LoadQtTranslation(probe).isEmpty()) {
      GTEST_SKIP() << kQtTranslationFile << " is in none of: "
                   << QtTranslationFolders().join(QStringLiteral(", ")).toStdString()
                   << " (Debian's qt6-translations-l10n)";
    }
  }
};

// Texts one after another, as "&Открыть | Отмена", for a readable failure.
std::string Joined(const QStringList& texts) {
  return texts.join(QStringLiteral(" | ")).toStdString();
}

std::string ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return Joined(texts);
}

std::string ButtonTexts(const QWidget& window) {
  QStringList texts;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (!button->isHidden()) texts << button->text();
  }
  return Joined(texts);
}

TEST_F(QtTranslationTest, AnEditsContextMenuSpeaksRussian) {
  QLineEdit edit(QStringLiteral("12,5"));
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  EXPECT_EQ(ActionTexts(*menu),
            "&Отменить действие\tCtrl+Z | &Повторить действие\tCtrl+Y | &Вырезать\tCtrl+X | "
            "&Копировать\tCtrl+C | В&ставить\tCtrl+V | Удалить | Выделить всё\tCtrl+A");
  // A text to read and copy (the help, the error box's message) offers copying alone.
  Memo memo(nullptr, QStringLiteral("Справка"));
  memo.SetReadOnly();
  const std::unique_ptr<QMenu> read_only(memo.createStandardContextMenu());
  EXPECT_EQ(ActionTexts(*read_only), "&Копировать\tCtrl+C | Выделить всё\tCtrl+A");
}

TEST_F(QtTranslationTest, TheFileDialogAndTheStandardButtonsSpeakRussian) {
  QFileDialog open(nullptr, QStringLiteral("Открыть"), QDir::tempPath());
  open.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(ButtonTexts(open), "&Открыть | Отмена");
  QStringList labels;
  for (const QLabel* label : open.findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(Joined(labels), "Перейти к: | &Имя файла: | Типы файлов:");

  QFileDialog save(nullptr, QStringLiteral("Сохранить как"), QDir::tempPath());
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(ButtonTexts(save), "&Сохранить | Отмена");

  QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

// What the file dialog's list calls a folder and the root, which Qt's own translation leaves in
// English, and a file's type as ever.
TEST_F(QtTranslationTest, TheFileDialogNamesAFolderInRussian) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(QStringLiteral("вал.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QFileIconProvider types;  // the file dialog's
  // Windows calls a folder a file folder, as its own file lists do.
  const bool windows = QSysInfo::kernelType() == QStringLiteral("winnt");
  EXPECT_EQ(types.type(QFileInfo(dir.path())).toStdString(), windows ? "Папка с файлами" : "Папка");
  EXPECT_EQ(types.type(QFileInfo(QStringLiteral("/"))).toStdString(), "Диск");
  EXPECT_EQ(types.type(QFileInfo(file.fileName())).toStdString(), "Текстовый документ");
  // Any other text is Qt's translation's, or Qt's own.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder").toStdString(), "Папка");
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Trash").toStdString(),
            "Trash");
}

// The words Qt takes from the language rather than from its translation: the type of a file as
// the file dialog names it.
TEST(QtTexts, FileTypesAreNamedInRussian) {
  const QMimeDatabase types;
  EXPECT_EQ(types.mimeTypeForName(QStringLiteral("text/plain")).comment().toStdString(),
            "Текстовый документ");
  EXPECT_EQ(types.mimeTypeForName(QStringLiteral("application/pdf")).comment().toStdString(),
            "Документ PDF");
}

// A file of the name that is no translation (cut short) is passed over for the next folder's,
// and of two translations the first folder's is taken: one shipped beside the program comes
// before Qt's own.
TEST_F(QtTranslationTest, TheFirstFolderWithATranslationIsTaken) {
  QTranslator installed;
  const QString qt_file = LoadQtTranslation(installed);
  QTemporaryDir broken, shipped;
  ASSERT_TRUE(broken.isValid() && shipped.isValid());
  const QString name = QString::fromLatin1(kQtTranslationFile);
  QFile cut(broken.filePath(name));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write("<\x18\x88\xb8");  // the first bytes of a translation's magic number, no more
  cut.close();
  ASSERT_TRUE(QFile::copy(qt_file, shipped.filePath(name)));

  QTranslator translator;
  EXPECT_EQ(LoadQtTranslation(translator, {broken.path(), shipped.path()}), shipped.filePath(name));
  EXPECT_EQ(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
  QTranslator none;
  EXPECT_EQ(LoadQtTranslation(none, {broken.path(), shipped.path() + QStringLiteral("/none")}),
            QString());
  QTranslator first;
  EXPECT_EQ(LoadQtTranslation(first, {shipped.path(), QFileInfo(qt_file).path()}),
            shipped.filePath(name));
}

}  // namespace
}  // namespace controls
