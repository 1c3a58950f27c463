// One document session for every window: a window of a kind the program does not have joins by
// implementing frame::DocumentForm and registering with the program, and then opens, saves,
// asks and shows «*» as the calculator windows and the die forging's window do.
#include "frame/document_session.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/program_testing.h"
#include "controls/tests/support/dialog_testing.h"
#include "frame/document_form.h"

namespace {

using controls::SaveAnswer;
using controls::testing::ErrorBoxRecorder;
using controls::testing::FileDialogAnswers;
using controls::testing::SaveQuestionAnswers;
using program_testing::TypeOver;
using program_testing::windows;

constexpr char kKind[] = "note-of-my-own";

// A window of a kind of its own: one edit, saved as {"format", "version", "kind", "text"}.
class NoteWindow : public frame::DocumentForm {
 public:
  NoteWindow() : frame::DocumentForm(QStringLiteral("Заметка")) {
    Edit = new QLineEdit(Client());
    File = menuBar()->addMenu(QStringLiteral("Файл"));
    MakeSession(File);
  }

  std::optional<std::string> DocumentText() const override {
    return nlohmann::json{{"format", "varelon"},
                          {"version", "1.0"},
                          {"kind", kKind},
                          {"text", Edit->text().toStdString()}}
        .dump();
  }
  std::function<void(const QString&)> ReadDocument(std::string_view text) override {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("text") || !doc["text"].is_string()) {
      throw document::DocumentError("Заметка без текста.");
    }
    const QString typed = QString::fromStdString(doc["text"].get<std::string>());
    return [this, typed](const QString& path) {
      Edit->setText(typed);
      Session().Opened(path);
    };
  }

  QLineEdit* Edit;
  QMenu* File;
};

class DocumentSessionTest : public program_testing::FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    window_ = std::make_unique<NoteWindow>();
    program_testing::TestProgram()->Register(kKind, window_.get());
  }
  void TearDown() override {
    program_testing::DestroyWindows();
    window_.reset();
    FileTest::TearDown();
  }

  QString Write(const char* name, const nlohmann::json& doc) {
    const QString path = Path(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(doc.dump()));
    return path;
  }

  std::unique_ptr<NoteWindow> window_;
};

// Opened from the main window's «Открыть…», the document shows in the window of its kind alone;
// the caption names the file, «*» follows a change and goes with the save; closing it brings the
// main window back.
TEST_F(DocumentSessionTest, AWindowOfANewKindOpensSavesAndClosesAsTheOthersDo) {
  const QString path = Write(
      "моя.varelon", {{"format", "varelon"}, {"version", "1.0"}, {"kind", kKind}, {"text", "вал"}});
  {
    FileDialogAnswers dialog({path});
    windows().main->Open1->trigger();
  }
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(windows().main->isHidden());
  EXPECT_EQ(window_->Edit->text(), QStringLiteral("вал"));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Заметка — моя.varelon"));
  EXPECT_EQ(window_->DocumentPath(), path);

  TypeOver(window_->Edit, QStringLiteral("вал-12"));
  QApplication::processEvents();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Заметка — моя.varelon*"));
  window_->Session().SaveAction()->trigger();
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Заметка — моя.varelon"));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(nlohmann::json::parse(saved.readAll().toStdString()).at("text"), "вал-12");

  window_->close();
  EXPECT_TRUE(window_->isHidden());
  EXPECT_TRUE(windows().main->isVisible());
}

// Its own «Открыть…» opens a calculator's document in the calculator window (it opens every
// kind), asking first about its own unsaved change; a cancel keeps everything, «Не сохранять»
// leaves the file as it was and the window showing it again.
TEST_F(DocumentSessionTest, ItsUnsavedWorkIsAskedAboutWhenItsDocumentIsLeft) {
  const QString path = Write(
      "моя.varelon", {{"format", "varelon"}, {"version", "1.0"}, {"kind", kKind}, {"text", "вал"}});
  ASSERT_TRUE(program_testing::OpenDocumentFile(path, windows().main));
  TypeOver(window_->Edit, QStringLiteral("вал-12"));
  const QString example = QStringLiteral(VARELON_EXAMPLE_PATH);

  for (const SaveAnswer answer : {SaveAnswer::kCancel, SaveAnswer::kDiscard}) {
    SaveQuestionAnswers answers({answer});
    FileDialogAnswers dialog({example});
    window_->Session().OpenAction()->trigger();
    EXPECT_EQ(answers.texts(),
              std::vector<QString>{QStringLiteral("Сохранить изменения в файле «моя.varelon»?")});
    if (answer == SaveAnswer::kCancel) {
      EXPECT_TRUE(window_->isVisible());
      EXPECT_TRUE(windows().casting->isHidden());
      EXPECT_EQ(window_->Edit->text(), QStringLiteral("вал-12"));
      EXPECT_TRUE(window_->HasUnsavedChanges());
    } else {
      EXPECT_TRUE(window_->isHidden());
      EXPECT_TRUE(windows().casting->isVisible());
      EXPECT_EQ(window_->Edit->text(), QStringLiteral("вал")) << "as its file holds it";
      EXPECT_FALSE(window_->HasUnsavedChanges());
      EXPECT_EQ(window_->windowTitle(), QStringLiteral("Заметка — моя.varelon"));
    }
  }
}

// Its reader's refusal is told naming the file, and nothing changes; a document of no kind the
// program knows is refused by the calculators' reader, which names what it found.
TEST_F(DocumentSessionTest, ADocumentItsReaderRefusesChangesNothing) {
  const struct {
    const char* name;
    nlohmann::json doc;
    const char* message;
  } files[] = {
      {"пустая.varelon",
       {{"format", "varelon"}, {"version", "1.0"}, {"kind", kKind}},
       "Файл «пустая.varelon» не открыт: заметка без текста."},
      {"чужая.varelon",
       {{"format", "varelon"}, {"version", "1.0"}, {"kind", "note-of-another"}},
       "Файл «чужая.varelon» не открыт: значение «kind» должно быть «rolled», «forging», "
       "«casting», «route», «gost7505» или «part»."},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    ErrorBoxRecorder boxes;
    EXPECT_FALSE(program_testing::OpenDocumentFile(Write(f.name, f.doc), windows().main));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.toStdString(), f.message);
    EXPECT_TRUE(windows().main->isVisible());
    EXPECT_TRUE(window_->isHidden());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Заметка"));
  }
}

}  // namespace
