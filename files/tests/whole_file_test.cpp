// The one writer of the program's files, on real files in a fresh folder: each way a write can
// fail, with its reason, leaves a file that was there byte for byte and nothing new beside it; a
// write that succeeds puts exactly its bytes in place, keeping the old file's mode and owner.
#include "files/whole_file.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "files/temporary_name.h"
#include "files/tests/support/file_size_limit.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using testing::CommitStep;

// The user a test run as root drops to where it needs permissions to count.
constexpr uid_t kOrdinaryUser = 65534;  // nobody

const std::string kOld = "прежний файл, который нельзя потерять\n";
const std::string kNew = "новый документ\n";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::TempDir() + "whole_file_XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
    Own(folder_);
    Make(Path("old.txt"), kOld);
  }
  void TearDown() override {
    testing::SetCommitHook({});
    testing::SetUnnamedTemporaries(true);
    // Folders a test made read-only, writable again so that they can go.
    fs::permissions(folder_, fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
    }
    fs::remove_all(folder_);
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  // When the tests run as root, what they make belongs to the ordinary user, who may then work
  // on it in AsOrdinaryUser.
  static void Own(const std::string& path) {
    if (geteuid() == 0) {
      ASSERT_EQ(lchown(path.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
    }
  }
  static void Make(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    Own(path);
  }
  void MakeFolder(const std::string& name) {
    ASSERT_TRUE(fs::create_directory(Path(name)));
    Own(Path(name));
  }

  std::set<std::string> Entries(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::set<std::string> Entries() const { return Entries(folder_); }

  std::string folder_;
};

// Runs `write` as an ordinary user: root passes every permission bit (a read-only file, a
// folder without the right to write), so a test run as root does it in a child process that has
// given up root for good, where the system refuses as it refuses any user. Without root it runs
// here.
std::optional<std::string> AsOrdinaryUser(
    const std::function<std::optional<std::string>()>& write) {
  if (geteuid() != 0) return write();
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    std::string answer = "!could not become the ordinary user";
    if (setgroups(0, nullptr) == 0 && setresgid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0 &&
        setresuid(kOrdinaryUser, kOrdinaryUser, kOrdinaryUser) == 0) {
      const std::optional<std::string> reason = write();
      answer = reason ? "-" + *reason : "+";
    }
    const ssize_t sent = ::write(pipe_ends[1], answer.data(), answer.size());
    _exit(sent == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(pipe_ends[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, got);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << answer;
  EXPECT_FALSE(answer.starts_with('!')) << answer;
  if (answer == "+") return std::nullopt;
  return answer.substr(answer.empty() ? 0 : 1);
}

TEST(NotSaved, NamesTheFileAndEndsTheSentenceOnce) {
  EXPECT_EQ(NotSaved("/дом/вал-12.varelon", "папки «/дом» не существует"),
            "Файл «вал-12.varelon» не сохранён: папки «/дом» не существует.");
  EXPECT_EQ(NotSaved("x.csv", "Значение «length» длиннее 2 МиБ."),
            "Файл «x.csv» не сохранён: Значение «length» длиннее 2 МиБ.");
  // A name from outside cannot split the message or end it early.
  EXPECT_EQ(NotSaved(std::string("a\nb\0c.csv", 9), "папки «/x» не существует"),
            "Файл «a\\nb\\u0000c.csv» не сохранён: папки «/x» не существует.");
}

TEST_F(WholeFile, AReasonQuotesAFolderNameOnOneLine) {
  EXPECT_EQ(WriteWhole(Path("нет\nпапки/x.csv"), kNew),
            "папки «" + Path("нет\\nпапки") + "» не существует");
}

TEST_F(WholeFile, AWriteReplacesTheOldFileWithExactlyItsBytes) {
  // Larger than one write of a pipe or a page, and with every byte value.
  std::string bytes(3 * 1024 * 1024 + 7, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 256);
  EXPECT_EQ(WriteWhole(Path("old.txt"), bytes), std::nullopt);
  EXPECT_EQ(ReadText(Path("old.txt")), bytes);
  EXPECT_EQ(WriteWhole(Path("новый.varelon"), kNew), std::nullopt);
  EXPECT_EQ(ReadText(Path("новый.varelon")), kNew);
  EXPECT_EQ(WriteWhole(Path("empty"), ""), std::nullopt);
  EXPECT_EQ(ReadText(Path("empty")), "");
  EXPECT_EQ(Entries(), (std::set<std::string>{"old.txt", "новый.varelon", "empty"}));
}

// A path that cannot be written: the reason, and the folder as it was.
TEST_F(WholeFile, APathThatCannotBeWrittenGivesItsReason) {
  MakeFolder("папка");
  Make(Path("папка/inside"), "keep me");
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_symlink("nowhere/at-all", Path("broken-link"));
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {Path("нет/такой/note.out"), "папки «" + Path("нет") + "» не существует"},
      {Path("old.txt/note.out"), "«" + Path("old.txt") + "» — это файл, а не папка"},
      {Path("old.txt/deeper/note.out"), "«" + Path("old.txt") + "» — это файл, а не папка"},
      {Path("папка"), "под этим именем уже есть папка"},
      {Path("pipe"), "под этим именем уже есть не файл, а устройство или канал"},
      {"/dev/full", "под этим именем уже есть не файл, а устройство или канал"},
      {Path("broken-link"), "ссылка «" + Path("broken-link") + "» не ведёт ни к какому файлу"},
  };
  const std::set<std::string> before = Entries();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WriteWhole(c.path, kNew), c.reason);
    EXPECT_EQ(Entries(), before);
  }
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
  EXPECT_EQ(Entries(Path("папка")), std::set<std::string>{"inside"});
  struct stat full {};
  ASSERT_EQ(stat("/dev/full", &full), 0);
  EXPECT_TRUE(S_ISCHR(full.st_mode)) << "/dev/full was replaced";
}

// The disk cuts the write short (here the file size limit, as a full disk does): the old file
// stays as it was, every byte of it, and nothing is left beside it.
TEST_F(WholeFile, AWriteTheDiskCutsShortLeavesTheOldFileWhole) {
  const std::string bytes(4096, 'x');
  std::optional<std::string> reason;
  {
    const testing::FileSizeLimit limit(bytes.size() / 2);
    reason = WriteWhole(Path("old.txt"), bytes);
  }
  EXPECT_EQ(reason, "запись на диск не удалась");
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
  EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});
}

// Every byte written, the file still has to be forced to the disk and renamed into place: a
// failure there is a failure of the write, never a file saved.
TEST_F(WholeFile, AFailedCommitIsReportedAndLeavesTheOldFileWhole) {
  const struct {
    CommitStep step;
    int error_number;
    const char* reason;
  } cases[] = {
      {CommitStep::kSync, EIO, "запись на диск не удалась"},
      {CommitStep::kSync, ENOSPC, "на диске не хватает места"},
      {CommitStep::kRename, EIO, "запись на диск не удалась"},
      {CommitStep::kRename, EXDEV, "запись на диск не удалась"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    testing::SetCommitHook([&](CommitStep step) { return step == c.step ? c.error_number : 0; });
    EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), c.reason);
    EXPECT_EQ(ReadText(Path("old.txt")), kOld);
    EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});
  }
}

// A folder takes the file's name while the bytes are written: the rename really fails (for root
// as well), the folder stays with what it holds, and the written file goes.
TEST_F(WholeFile, ARenameOntoAFolderThatAppearedMeanwhileIsReported) {
  testing::SetCommitHook([&](CommitStep step) {
    if (step == CommitStep::kRename) {
      fs::remove(Path("old.txt"));
      fs::create_directory(Path("old.txt"));
      std::ofstream(Path("old.txt/inside")) << "keep me";
    }
    return 0;
  });
  EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), "под этим именем уже есть папка");
  EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});
  EXPECT_EQ(ReadText(Path("old.txt/inside")), "keep me");
}

// The folder made read-only once the bytes are in the temporary file: the rename is refused,
// the old file stays whole, and the write says so. The temporary file cannot go from a folder
// that may not be written, so only the old file's bytes are required here.
TEST_F(WholeFile, AFolderMadeReadOnlyBeforeTheRenameIsReported) {
  const std::optional<std::string> reason = AsOrdinaryUser([&] {
    testing::SetCommitHook([&](CommitStep step) {
      if (step == CommitStep::kRename) ::chmod(folder_.c_str(), 0555);
      return 0;
    });
    return WriteWhole(Path("old.txt"), kNew);
  });
  EXPECT_EQ(reason, "нет права на запись в папку «" + folder_ + "»");
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
}

// A file the user may not write is refused before anything is made, though its folder would
// let it be replaced; so are a new file and a replacement in a folder the user may not write.
TEST_F(WholeFile, WhatTheUserMayNotWriteStaysAsItWas) {
  ASSERT_EQ(chmod(Path("old.txt").c_str(), 0444), 0);
  EXPECT_EQ(AsOrdinaryUser([&] { return WriteWhole(Path("old.txt"), kNew); }),
            "файл защищён от записи");
  EXPECT_EQ(ReadText(Path("old.txt")), kOld);
  EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});

  MakeFolder("read-only");
  Make(Path("read-only/kept.varelon"), "keep me");
  ASSERT_EQ(chmod(Path("read-only").c_str(), 0555), 0);
  for (const std::string name : {"read-only/kept.varelon", "read-only/new.varelon"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteWhole(Path(name), kNew); }),
              "нет права на запись в папку «" + Path("read-only") + "»");
  }
  EXPECT_EQ(ReadText(Path("read-only/kept.varelon")), "keep me");
  EXPECT_EQ(Entries(Path("read-only")), std::set<std::string>{"kept.varelon"});
}

// A write replaces the file a link names, not the link, and keeps the mode of the file it
// replaces and, where it may give it (root may), its owner; a new file gets the mode the umask
// gives.
TEST_F(WholeFile, AWriteKeepsLinksModesAndOwners) {
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(WriteWhole(Path("fresh.varelon"), kNew), std::nullopt);
  struct stat info {};
  ASSERT_EQ(stat(Path("fresh.varelon").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);

  ASSERT_EQ(chmod(Path("old.txt").c_str(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(stat(Path("old.txt").c_str(), &before), 0);
  fs::create_symlink("old.txt", Path("link.txt"));
  ASSERT_EQ(WriteWhole(Path("link.txt"), kNew), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(ReadText(Path("old.txt")), kNew);
  ASSERT_EQ(stat(Path("old.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640);
  EXPECT_EQ(info.st_uid, before.st_uid);
  EXPECT_EQ(info.st_gid, before.st_gid);
  if (geteuid() == 0) {
    EXPECT_EQ(info.st_uid, kOrdinaryUser) << "root gives the old owner back";
  }
  EXPECT_EQ(Entries(), (std::set<std::string>{"old.txt", "link.txt", "fresh.varelon"}));
}

// A save killed while it writes, or on entry to its rename, never harms the target. Killed while
// it writes into an unnamed file it leaves nothing; killed once its temporary has a name (from
// the start where there are no unnamed files), it leaves that temporary, which the next save of
// the same target removes. The writer as the program runs it, its setting untouched, is the one
// with unnamed files.
TEST_F(WholeFile, WhatAKilledSaveLeftTheNextSaveOfItsTargetRemoves) {
  const struct {
    std::optional<bool> unnamed;  // none: as the program runs it
    CommitStep killed_at;
    bool leaves_a_temporary;
  } cases[] = {
      {std::nullopt, CommitStep::kSync, false}, {true, CommitStep::kSync, false},
      {true, CommitStep::kRename, true},        {false, CommitStep::kSync, true},
      {false, CommitStep::kRename, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "unnamed " << (c.unnamed ? int(*c.unnamed) : -1)
                                      << ", killed before step " << static_cast<int>(c.killed_at));
    if (c.unnamed) testing::SetUnnamedTemporaries(*c.unnamed);
    const pid_t child = fork();
    if (child == 0) {
      testing::SetCommitHook([&](CommitStep step) {
        if (step == c.killed_at) raise(SIGKILL);
        return 0;
      });
      WriteWhole(Path("old.txt"), kNew);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ReadText(Path("old.txt")), kOld);
    const std::set<std::string> left = Entries();
    ASSERT_EQ(left.size(), c.leaves_a_temporary ? 2u : 1u);
    for (const std::string& name : left) {
      EXPECT_TRUE(name == "old.txt" || IsTemporaryOf(name, "old.txt")) << name;
    }

    EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), std::nullopt);
    EXPECT_EQ(ReadText(Path("old.txt")), kNew);
    EXPECT_EQ(Entries(), std::set<std::string>{"old.txt"});
    Make(Path("old.txt"), kOld);
  }
}

// A save removes only what killed saves of its own target left: the temporary a save still
// writing holds (by its lock), another file's temporaries and the user's own files stay.
TEST_F(WholeFile, ASaveLeavesOtherTemporariesAndTheUsersFilesAlone) {
  const std::string held = TemporaryName("old.txt", "abcd1234");
  const std::string kept[] = {TemporaryName("other.txt", "abcd1234"),
                              ".old.txt.abcd123~",
                              ".old.txt.ABCD1234~",
                              ".old.txt~",
                              "old.txt.abcd1234~",
                              held};
  for (const std::string& name : kept) Make(Path(name), "keep me");
  const int fd = open(Path(held).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const std::string killed = TemporaryName("old.txt", "zz99zz99");
  Make(Path(killed), kNew.substr(0, 5));

  EXPECT_EQ(WriteWhole(Path("old.txt"), kNew), std::nullopt);
  close(fd);
  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert("old.txt");
  EXPECT_EQ(Entries(), expected);
  for (const std::string& name : kept) EXPECT_EQ(ReadText(Path(name)), "keep me") << name;
}

// Temporaries are hidden, named after their target and within the longest name a file may have,
// a name cut only between whole characters.
TEST(TemporaryName, IsHiddenNamedAfterItsTargetAndNeverTooLong) {
  EXPECT_EQ(TemporaryName("вал-12.varelon", "k3x9q0aa"), ".вал-12.varelon.k3x9q0aa~");
  EXPECT_TRUE(IsTemporaryOf(".вал-12.varelon.k3x9q0aa~", "вал-12.varelon"));
  EXPECT_FALSE(IsTemporaryOf(".вал-12.varelon.k3x9q0aa~", "вал-1.varelon"));
  const std::string tag = FreshTag();
  EXPECT_EQ(tag.size(), kTagLength);
  EXPECT_NE(FreshTag(), tag);
  EXPECT_TRUE(IsTemporaryOf(TemporaryName("x", tag), "x"));

  std::string zhe;  // "ж" 125 times: 250 bytes of two-byte characters
  for (int i = 0; i < 125; ++i) zhe += "ж";
  const std::string ascii(250, 'x');
  // 244 bytes are the most kept whole: with the 11 bytes added, 255.
  const std::string longest_whole(244, 'y');
  const std::string one_more(245, 'y');
  for (const std::string& name : {ascii, zhe, "x" + zhe, longest_whole, one_more}) {
    const std::string temporary = TemporaryName(name, tag);
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_TRUE(IsTemporaryOf(temporary, name));
    // Made on the disk, it is a name the system takes.
    const std::string path = ::testing::TempDir() + temporary;
    EXPECT_TRUE(std::ofstream(path) << "x") << temporary;
    EXPECT_TRUE(fs::remove(path)) << temporary;
  }
  // Cut at 244 bytes, or one less to keep a character whole.
  EXPECT_EQ(TemporaryName("x" + zhe, tag), std::string(".x").append(zhe, 0, 242) + "." + tag + "~");
  EXPECT_EQ(TemporaryName(ascii, tag), std::string(".").append(ascii, 0, 244) + "." + tag + "~");
  EXPECT_EQ(TemporaryName(longest_whole, tag), "." + longest_whole + "." + tag + "~");
  EXPECT_EQ(TemporaryName(one_more, tag), "." + longest_whole + "." + tag + "~");
}

}  // namespace
}  // namespace files
