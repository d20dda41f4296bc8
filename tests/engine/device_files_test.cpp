/*
 * Checks how language and data folder are chosen from system settings, and how files are found,
 * read and deleted by name inside one folder. The choices are made from strings passed in, so
 * tables of cases cover them without changing the environment. The file tests work on the real
 * disk: a fixture builds a fresh tree with a secret file just outside the data folder, and removes
 * it afterwards. Tests put files there with plain streams, then ask the object under test about
 * them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DeviceFacts, RecognisesTurkishHoweverTheSystemSpellsIt) {
  // Case does not matter, but the word must be whole: "tr" or "Turkish" stands alone or is
  // followed by a separator. So "tr.UTF-8" matches, while "tru" and "trTR" run on without one, and
  // "en_TR" has Turkish only as its region.
  const struct {
    const char* language;
    bool turkish;
  } cases[] = {
      {"tr", true},         {"TR", true},          {"tr_TR.UTF-8", true},  {"tr-TR", true},
      {"tr_TR@euro", true}, {"tr.UTF-8", true},    {"Turkish", true},      {"turkish", true},
      {"TURKISH", true},    {"Turkish_Turkey.1254", true},
      {"", false},          {"en", false},         {"en_US.UTF-8", false}, {"C", false},
      {"tru", false},       {"t", false},          {"ru_TR", false},       {"en_TR", false},
      {"Turk", false},      {"trTR", false},       {"de-tr", false},       {" tr", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTurkish(c.language), c.turkish) << '"' << c.language << '"';
}

// As gettext reads them: LANGUAGE before the locale variables, unless the locale is C.
TEST(DeviceFacts, SystemLanguageFollowsLanguageThenTheLocaleVariablesInOrder) {
  // The first of the three locale values that is not empty is the locale, and the list is then
  // searched from its start. With "en_US.UTF-8" and "fr:de:tr_TR:en", fr and de are passed over
  // and tr_TR wins. A list with no usable entry falls back to the locale; with no locale either,
  // "fr" itself comes back.
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* languageList;
    const char* expected;
  } cases[] = {
      {"tr_TR.UTF-8", "en_US", "de_DE", "fr", "tr_TR.UTF-8"},  // no French: the locale speaks
      {"", "tr_TR", "en_US", "fr", "tr_TR"},
      {"", "", "en_US.UTF-8", "tr", "tr"},
      {"", "", "en_US.UTF-8", "fr:de:tr_TR:en", "tr_TR"},  // the first one the game has
      {"", "", "tr_TR.UTF-8", "en_GB:tr", "en_GB"},
      {"tr_TR.UTF-8", "", "", "en", "en"},
      {"", "", "en_US.UTF-8", "::", "en_US.UTF-8"},
      {"", "", "", "fr", "fr"},
      {"", "", "", "tr:en", "tr"},
      {"", "", "", ":tr_TR:en", "tr_TR"},
      {"", "", "", "", ""},
      {"C", "tr_TR", "tr_TR", "tr", ""},  // an explicit C locale has no language
      {"", "", "C.UTF-8", "tr", ""},
      {"", "", "POSIX", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseSystemLanguage(c.lcAll, c.lcMessages, c.lang, c.languageList), c.expected)
        << c.lcAll << " | " << c.lcMessages << " | " << c.lang << " | " << c.languageList;
}

// The data home is used only when it is a full path; a relative one is ignored in favour of the
// home folder. With neither set, the folder is a relative one, under wherever the game was
// started.
TEST(DeviceFacts, DataFolderFollowsTheUsersDataHome) {
  EXPECT_EQ(ChooseDataFolder("/data/home", "/home/ali"), fs::path("/data/home/pisti"));
  EXPECT_EQ(ChooseDataFolder("", "/home/ali"), fs::path("/home/ali/.local/share/pisti"));
  EXPECT_EQ(ChooseDataFolder("relative/dir", "/home/ali"), fs::path("/home/ali/.local/share/pisti"));
  EXPECT_EQ(ChooseDataFolder("", ""), fs::path("./pisti-data"));
}

// A data folder with a secret file beside it, which no name may reach.
class FilesTest : public testing::Test {
 protected:
  FilesTest() {
    // Clears what an earlier run that died under the same process id may have left, so that each
    // test starts from a known tree.
    fs::remove_all(root_);
    fs::create_directories(root_ / "data" / "sub");
    Write(root_ / "secret.txt", "secret\n");
  }
  ~FilesTest() override { fs::remove_all(root_); }

  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  fs::path Data() const { return root_ / "data"; }

  // The test's name and the process id keep tests that run side by side in separate processes out
  // of each other's folders.
  static fs::path UniqueRoot() {
    return fs::temp_directory_path() / (std::string("pisti-files-") +
                                        testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                        std::to_string(::getpid()));
  }

  // Must stay declared before files_, which is built from the same path. Both are set before the
  // constructor's body creates the folders.
  const fs::path root_ = UniqueRoot();
  const Files files_{root_ / "data"};
};

TEST_F(FilesTest, NamesAreRelativeToTheFolder) {
  Write(Data() / "user_score.xml", "<Value>12</Value>\n");
  Write(Data() / "sub" / "inner.txt", "x");
  EXPECT_TRUE(files_.Exists("/user_score.xml"));
  EXPECT_TRUE(files_.Exists("user_score.xml"));
  EXPECT_TRUE(files_.Exists("/sub/inner.txt"));
  EXPECT_FALSE(files_.Exists("/missing.xml"));
  EXPECT_FALSE(files_.Exists("/sub"));  // a folder is not a file
  // A full path names a file inside the folder too, never the one at that path.
  EXPECT_FALSE(files_.Exists((root_ / "secret.txt").string()));
  // The leading slash is dropped, not taken as the root of the disk, so both spellings lead to the
  // same file.
  EXPECT_EQ(files_.PathOf("/user_score.xml"), Data() / "user_score.xml");
  EXPECT_EQ(files_.ReadAllLines("/user_score.xml"), std::vector<std::string>{"<Value>12</Value>"});

  EXPECT_TRUE(files_.Delete("/user_score.xml"));
  EXPECT_FALSE(fs::exists(Data() / "user_score.xml"));
  // Nothing is left to delete the second time, and that is reported as false.
  EXPECT_FALSE(files_.Delete("/user_score.xml"));
}

// A run with no data folder has no files, not those of the folder it was started in.
TEST_F(FilesTest, NoFolderHoldsNoFiles) {
  const fs::path startedIn = fs::current_path();
  // The working folder belongs to the whole process, so it has to be put back before the test
  // ends: the fixture removes this folder, and later tests may use relative paths.
  fs::current_path(Data());
  Write("user_score.xml", "<Value>3</Value>\n");  // in the working folder
  const engine::Files none{fs::path()};
  EXPECT_FALSE(none.Exists("/user_score.xml"));
  EXPECT_TRUE(none.ReadAllLines("/user_score.xml").empty());
  EXPECT_FALSE(none.Delete("/user_score.xml"));
  EXPECT_TRUE(none.PathOf("user_score.xml").empty());
  EXPECT_TRUE(fs::exists("user_score.xml"));
  fs::current_path(startedIn);
}

TEST_F(FilesTest, NamesThatLeaveTheFolderAreRefused) {
  fs::create_symlink(root_ / "secret.txt", Data() / "link.txt");
  fs::create_directory_symlink(root_, Data() / "up");
  const std::string secret = (root_ / "secret.txt").string();
  // Four kinds of name: climbing out with "..", a full path behind two slashes, links inside the
  // folder that point outside it, and names of the folder itself. The links hold no "..", so only
  // resolving them shows where they lead. The last name is given its length, 21, because without
  // it the string would end at the zero byte and be just "sub".
  const std::string names[] = {
      "../secret.txt", "/../secret.txt", "sub/../../secret.txt", "/sub/../../secret.txt",
      "//" + secret.substr(1), "link.txt", "/up/secret.txt",
      "", "/", ".", "/./", std::string("sub\0/../../secret.txt", 21),
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files_.Exists(name));
    EXPECT_TRUE(files_.ReadAllLines(name).empty());
    EXPECT_FALSE(files_.Delete(name));
    EXPECT_TRUE(files_.PathOf(name).empty());
  }
  // The loop also tried to delete by every name, so both the secret and the folder itself must
  // still be there.
  EXPECT_TRUE(fs::exists(root_ / "secret.txt"));
  EXPECT_TRUE(fs::exists(Data()));
}

TEST_F(FilesTest, ReadAllLinesCopesWithAnyContent) {
  const std::string longLine(200 * 1024, 'x');
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"unix", "a\nb\n", {"a", "b"}},
      {"windows", "a\r\nb\r\n", {"a", "b"}},
      {"no final newline", "a\r\nb", {"a", "b"}},
      {"empty file", "", {}},
      {"blank lines", "\n\r\n\n", {"", "", ""}},
      {"carriage return inside a line", "a\rb\n", {"a\rb"}},
      {"binary", std::string("\0\xff\n\x01\x02", 5), {std::string("\0\xff", 2), "\x01\x02"}},
      {"one long line", longLine, {longLine}},
      {"long line between short ones", "a\n" + longLine + "\r\nb", {"a", longLine, "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Opening the stream empties the file first, so each case replaces the one before it.
    Write(Data() / "file", c.bytes);
    EXPECT_EQ(files_.ReadAllLines("/file"), c.lines);
  }
}

TEST_F(FilesTest, ReadAllLinesStopsAtTheSizeLimitOnAWholeLine) {
  std::string bytes;
  // The lines are numbered so that a lost, repeated or cut line shows up at its own index below.
  for (int i = 0; bytes.size() < 3 * Files::kMaxReadBytes; ++i)
    bytes += "<Value>" + std::to_string(i) + "</Value>\n";
  Write(Data() / "big", bytes);
  const std::vector<std::string> lines = files_.ReadAllLines("/big");
  ASSERT_FALSE(lines.empty());
  std::size_t total = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i], "<Value>" + std::to_string(i) + "</Value>");
    // The newline was read from the file but is not in the line, so it is added back to count the
    // bytes used.
    total += lines[i].size() + 1;
  }
  EXPECT_LE(total, Files::kMaxReadBytes);
  // A line takes 16 bytes plus its digits, so fewer than 32 unused bytes means that reading
  // stopped because the next line did not fit, not earlier.
  EXPECT_GT(total, Files::kMaxReadBytes - 32);

  // No newline comes within the limit, so there is no whole line to give, and a cut one is not
  // returned.
  Write(Data() / "huge line", std::string(2 * Files::kMaxReadBytes, 'x'));
  EXPECT_TRUE(files_.ReadAllLines("/huge line").empty());
}

// A missing file, a folder in a file's place and a missing data folder all give an empty list, the
// same as an empty file does, so the result alone does not tell them apart.
TEST_F(FilesTest, MissingOrUnreadableFilesGiveNoLines) {
  EXPECT_TRUE(files_.ReadAllLines("/missing").empty());
  EXPECT_TRUE(files_.ReadAllLines("/sub").empty());
  EXPECT_TRUE(Files(root_ / "no such folder").ReadAllLines("/secret.txt").empty());
}

}  // namespace
}  // namespace engine
