// The one writer on Windows, on real files in a fresh folder with a Cyrillic name: each way a
// write can fail there gives its reason and leaves a file that was there byte for byte and
// nothing new beside it; a write that succeeds puts exactly its bytes in place (no CR added),
// and what a killed save left the next save of the same target removes.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "files/temporary_name.h"
#include "files/whole_file.h"
#include "files/wide_path.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using testing::CommitStep;

const std::string kOld = "прежний файл, который нельзя потерять\n";
const std::string kNew = "новый документ\r\nвторая строка\n";

fs::path PathOf(const std::string& utf8) { return fs::path(Wide(utf8)); }

std::string ReadText(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named by the test alone: a death test's child runs the test's set-up again and must find
    // the same folder.
    folder_ = Utf8((fs::temp_directory_path() / fs::path(L"запись_")).wstring()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(PathOf(folder_));
    ASSERT_TRUE(fs::create_directory(PathOf(folder_)));
    Make(Path("old.txt"), kOld);
  }
  void TearDown() override {
    testing::SetCommitHook({});
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder_))) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(PathOf(folder_));
  }

  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }
  static void Make(const std::string& path, const std::string& text) {
    std::ofstream(PathOf(path), std::ios::binary) << text;
  }
  std::set<std::string> Entries(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathOf(folder))) {
      names.insert(Utf8(entry.path().filename().wstring()));
    }
    return names;
  }
  std::set<std::string> Entries() const { return Entries(folder_); }

  std::string folder_;
};

TEST(NotSaved, NamesTheFileAfterEitherSeparator) {
  EXPECT_EQ(NotSaved("C:\\Документы\\вал-12.varelon", "на диске не хватает места"),
            "Файл «вал-12.varelon» не сохранён: на диске не хватает места.");
  EXPECT_EQ(NotSaved("C:/Документы/вал-12.varelon", "на диске не хватает места"),
            "Файл «вал-12.varelon» не сохранён: на диске не хватает места.");
}

TEST_F(WholeFile, AWriteReplacesTheOldFileWithExactlyItsBytes) {
  std::string bytes(3 * 1024 * 1024 + 7, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 256);
  EXPECT_EQ(WriteWhole(Path("old.txt"), bytes), std::nullopt);
  EXPECT_EQ(ReadText(Path("old.txt")), bytes);
  // A Cyrillic name, and "/" as well as "\" between folders; line ends as they are.
  EXPECT_EQ(WriteWhole(folder_ + "/новый.varelon", kNew), std::nullopt);
  EXPECT_EQ(ReadText(Path("новый.varelon")), kNew);
  EXPECT_EQ(WriteWhole(Path("empty"), ""), std::nullopt);
  EXPECT_EQ(ReadText(Path("empty")), "");
  EXPECT_EQ(Entries(), (std::set<std::string>{"old.txt", "новый.varelon", "empty"}));
}

TEST_F(WholeFile, APathThatCannotBeWrittenGivesItsReason) {
  ASSERT_TRUE(fs::create_directory(PathOf(Path("папка"))));
  Make(Path("защищён.txt"), kOld);
  ASSERT_TRUE(SetFileAttributesW(Wide(Path("защищён.txt")).c_str(), FILE_ATTRIBUTE_READONLY));
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {Path("нет\\такой\\note.out"), "папки «" + Path("нет") + "» не существует"},
      {Path("old.txt\\note.out"), "«" + Path("old.txt") + "» — это файл, а не папка"},
      {Path("папка"), "под этим именем уже есть папка"},
      {Path("защищён.txt"), "файл защищён от записи"},
  };
  const std::set<std::string> before = Entries();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WriteWhole(c.path, kNew), c.reason);
    EXPECT_EQ(Entries(), before);
  }
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
  EXPECT_EQ(ReadText(Path("защищён.txt")), kOld);
}

// Every byte written, the file still has to be forced to the disk and moved into place: a
// failure there is a failure of the write, never a file saved.
TEST_F(WholeFile, AFailedCommitIsReportedAndLeavesTheOldFileWhole) {
  const struct {
    CommitStep step;
    int code;
    const char* reason;
  } cases[] = {
      {CommitStep::kSync, ERROR_WRITE_FAULT, "запись на диск не удалась"},
      {CommitStep::kSync, ERROR_DISK_FULL, "на диске не хватает места"},
      {CommitStep::kRename, ERROR_NOT_SAME_DEVICE, "запись на диск не удалась"},
      {CommitStep::kRename, ERROR_SHARING_VIOLATION, "файл открыт в другой программе"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    testing::SetCommitHook([&](CommitStep step) { return step == c.step ? c.code : 0; });
    EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), c.reason);
    EXPECT_EQ(ReadText(Path("old.txt")), kOld);
    EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});
  }
}

// A spreadsheet holding the file open without sharing it: the file stays as it was, and the
// reason says why.
TEST_F(WholeFile, AFileAnotherProgramHoldsIsLeftAsItWas) {
  const HANDLE held = CreateFileW(Wide(Path("old.txt")).c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), "файл открыт в другой программе");
  CloseHandle(held);
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
  EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});
}

// A save killed on entry to its move leaves its temporary, which the next save of the same target
// removes; a temporary a save still holds, and another file's, stay.
TEST_F(WholeFile, WhatAKilledSaveLeftTheNextSaveOfItsTargetRemoves) {
  EXPECT_EXIT(
      {
        testing::SetCommitHook([](CommitStep step) {
          if (step == CommitStep::kRename) TerminateProcess(GetCurrentProcess(), 9);
          return 0;
        });
        WriteWhole(Path("old.txt"), kNew);
      },
      ::testing::ExitedWithCode(9), "");
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
  std::set<std::string> left = Entries();
  ASSERT_EQ(left.size(), 2u);
  left.erase("old.txt");
  EXPECT_TRUE(IsTemporaryOf(*left.begin(), "old.txt")) << *left.begin();
  EXPECT_EQ(ReadText(Path(*left.begin())), kNew);

  const std::string held = TemporaryName("old.txt", "abcd1234");
  const std::string other = TemporaryName("other.txt", "abcd1234");
  Make(Path(held), "keep me");
  Make(Path(other), "keep me");
  const HANDLE holding = CreateFileW(Wide(Path(held)).c_str(), GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holding, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), std::nullopt);
  CloseHandle(holding);
  EXPECT_EQ(ReadText(Path("old.txt")), kNew);
  EXPECT_EQ(Entries(), (std::set<std::string>{"old.txt", held, other}));
}

}  // namespace
}  // namespace files
