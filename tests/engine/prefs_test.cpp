/*
 * Holds the memory and SQLite preference stores to one contract through a parameterised suite,
 * then checks on disk what only a file can show: reopening, commits seen by other connections,
 * damaged files set aside and the fall back to memory. Each fixture owns a fresh folder and a log,
 * and the log counts as a result, so tests check how many lines it gained as well as the values
 * read. To look behind the store they use RawSql and ReadBytes, which open the file on their own.
 * Stores are closed before a reopen, so that the values read can only have come from the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "tests/engine/prefs_test_support.h"

namespace engine {
namespace {

using enginetest::RawSql;
using enginetest::ReadBytes;
using enginetest::TempFolder;
using enginetest::WriteBytes;
namespace fs = std::filesystem;

// ---- The contract both stores keep ----

enum class Backend { kMemory, kSqlite };

class PreferenceContract : public testing::TestWithParam<Backend> {
 protected:
  // Only the SQLite store is handed the log, so whatever it reports while opening or later fails
  // the test in TearDown.
  void SetUp() override {
    if (GetParam() == Backend::kMemory) store_ = std::make_unique<MemoryPreferences>();
    else store_ = OpenPreferences(folder_.path() / "preferences.db", log_);
  }
  void TearDown() override { EXPECT_TRUE(log_.Lines().empty()); }

  // Members are destroyed in reverse order: the store closes first, while its log and folder still
  // exist. Keep store_ last.
  TempFolder folder_;
  Log log_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceContract, MissingKeysReadZeroAndEmpty) {
  for (const char* key : {"Game Count", "Player Name", ""}) {
    EXPECT_EQ(store_->GetInt(key), 0) << key;
    EXPECT_EQ(store_->GetString(key), "") << key;
    EXPECT_FALSE(store_->Has(key)) << key;
  }
}

TEST_P(PreferenceContract, ValuesRoundTripByteForByteAndKeepTheirKind) {
  // The stored 0 matters: it reads the same as a missing key, so only Has can tell the two apart.
  const std::vector<std::pair<std::string, int>> numbers = {
      {"Game Count", 0}, {"Win Count", 1}, {"Win Streak", -1}, {"low", INT_MIN}, {"high", INT_MAX}};
  // Each text with what it reads as an integer: only a whole number in text reads as one.
  const std::vector<std::tuple<std::string, std::string, int>> texts = {
      {"Player Name", "Işıl Çağrı Öğüt ĞÜŞİÖÇ ığüşöç", 0},
      {"Oyuncu'nun \"adı\"", "O'Brien \"the\" `quoted`", 0},
      {"x'); DROP TABLE preferences; --", "'; DELETE FROM preferences; --", 0},
      {"?1 :key @v $x", "?2 %s \\n", 0},
      {std::string("nul\0key", 7), std::string("a\0b\xff", 4), 0},
      {"Support Us", "", 0},
      {"Game Lenght", "51", 51},  // digits stay text, and read as the number too
  };
  for (const auto& [key, value] : numbers) store_->SetInt(key, value);
  for (const auto& [key, value, number] : texts) store_->SetString(key, value);
  // Read back only after every write, so one write clobbering another shows too.
  for (const auto& [key, value] : numbers) {
    EXPECT_EQ(store_->GetInt(key), value) << key;
    // A number is not turned into text: 1 reads as "", not "1".
    EXPECT_EQ(store_->GetString(key), "") << key;
    EXPECT_TRUE(store_->Has(key)) << key;
  }
  for (const auto& [key, value, number] : texts) {
    // Comparing std::string covers the bytes after a NUL: a store that stopped at the first NUL
    // would return "a" for the four-byte value and fail here.
    EXPECT_EQ(store_->GetString(key), value) << key;
    EXPECT_EQ(store_->GetInt(key), number) << key;
    EXPECT_TRUE(store_->Has(key)) << key;
  }
}

TEST_P(PreferenceContract, EachWriteReplacesValueAndKind) {
  store_->SetInt("Game Dif", 7);
  store_->SetString("Game Dif", "relaxed");
  EXPECT_EQ(store_->GetInt("Game Dif"), 0);
  EXPECT_EQ(store_->GetString("Game Dif"), "relaxed");
  // Back from text to number, then from 9 down to 1: a store that added, or kept the larger value,
  // would fail the last check.
  store_->SetInt("Game Dif", 9);
  EXPECT_EQ(store_->GetInt("Game Dif"), 9);
  EXPECT_EQ(store_->GetString("Game Dif"), "");
  store_->SetInt("Game Dif", 1);
  EXPECT_EQ(store_->GetInt("Game Dif"), 1);
}

// The suffix ends up in the test name after a slash, and TempFolder turns such slashes into
// underscores to get a single folder name.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceContract, testing::Values(Backend::kMemory, Backend::kSqlite),
                         [](const testing::TestParamInfo<Backend>& info) {
                           return info.param == Backend::kMemory ? "Memory" : "Sqlite";
                         });

// ---- The SQLite store on disk ----

class SqlitePreferencesTest : public testing::Test {
 protected:
  fs::path File() const { return folder_.path() / "preferences.db"; }
  std::unique_ptr<PreferenceStore> Open() { return OpenPreferences(File(), log_); }

  // Names in the folder that start with the set-aside prefix, without journal companions.
  std::vector<fs::path> AsideFiles() const {
    // Companions are skipped so that the result counts stores, not files: an old copy with its
    // "-wal" beside it is one entry.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("preferences.db.corrupt-") && !companion) found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the indexes the tests use repeatable.
    std::sort(found.begin(), found.end());
    return found;
  }

  TempFolder folder_;
  Log log_;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveAReopen) {
  auto store = Open();
  store->SetString("Player Name", "Oyuncu İş");
  store->SetInt("Win Count", 12);
  // Number first, then text under the same key: the reopened store must show the last kind as well
  // as the last value.
  store->SetInt("Card Style", 3);
  store->SetString("Card Style", "New");
  store.reset();

  store = Open();
  EXPECT_EQ(store->GetString("Player Name"), "Oyuncu İş");
  EXPECT_EQ(store->GetInt("Win Count"), 12);
  EXPECT_EQ(store->GetString("Card Style"), "New");
  EXPECT_EQ(store->GetInt("Card Style"), 0);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SqlitePreferencesTest, EachWriteIsCommittedWhenTheSetterReturns) {
  auto store = Open();
  store->SetInt("Game Count", 5);
  store->SetString("Last Game", "started");
  // Another connection sees both while the store is still open: nothing waits in a transaction.
  EXPECT_EQ(RawSql(File(), "SELECT typeof(value) || ':' || value FROM preferences ORDER BY key"),
            (std::vector<std::string>{"integer:5", "text:started"}));
  // WAL mode is recorded in the file, so a fresh connection reports what the store set.
  EXPECT_EQ(RawSql(File(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SqlitePreferencesTest, ValuesWrittenByOtherToolsReadAsTheWrongKind) {
  // Opening once creates the table that the INSERT below fills in key, value order.
  Open().reset();
  // The negative number is INT_MIN - 1, which cut to 32 bits would read as INT_MAX, and the blob
  // holds the byte of "A", which a careless text read would return.
  RawSql(File(),
         "INSERT INTO preferences VALUES ('big', 4294967296), ('negative big', -2147483649), "
         "('real', 2.5), ('blob', x'41'), ('null', NULL)");
  auto store = Open();
  for (const char* key : {"big", "negative big", "real", "blob", "null"}) {
    EXPECT_EQ(store->GetInt(key), 0) << key;
    EXPECT_EQ(store->GetString(key), "") << key;
    // Has tells whether the row exists, whatever its value, so even NULL counts.
    EXPECT_TRUE(store->Has(key)) << key;
  }
}

// Each maker leaves a damaged store at the given path.
struct DamagedStore {
  const char* label;
  // Takes the log because a maker may have to open a real store first, as the truncated one does.
  std::function<void(const fs::path& file, Log& log)> make;
};

const DamagedStore kDamagedStores[] = {
    {"garbage bytes with a journal",
     [](const fs::path& file, Log&) {
       std::string bytes;
       // 37 and 256 share no factor, so the bytes (0, 37, 74, ...) run through all 256 values
       // before repeating, and are the same on each run.
       for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(i * 37 % 256));
       WriteBytes(file, "not a database\n" + bytes);
       // += extends the file name itself, giving "preferences.db-wal", the name SQLite looks for;
       // / would add a path component.
       WriteBytes(fs::path(file) += "-wal", "stray journal " + bytes.substr(0, 100));
     }},
    {"database of another program",
     [](const fs::path& file, Log&) {
       // A sound SQLite file, so the store can't rely on SQLite refusing to open it; what is
       // missing is the table.
       RawSql(file, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES (1, 2)");
     }},
    {"preferences table without a value column",
     [](const fs::path& file, Log&) {
       RawSql(file, "CREATE TABLE preferences(key TEXT PRIMARY KEY, setting); INSERT INTO preferences VALUES ('a', 1)");
     }},
    {"truncated store",
     [](const fs::path& file, Log& log) {
       auto store = OpenPreferences(file, log);
       // The values alone take 60,000 bytes, so the file spans many pages and halving it removes
       // whole ones.
       for (int i = 0; i < 300; ++i) store->SetString("key " + std::to_string(i), std::string(200, 'v'));
       // Closing the last connection moves the journal into the main file; halving it earlier
       // could leave the data in the journal.
       store.reset();
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
};

TEST_F(SqlitePreferencesTest, DamagedStoreIsSetAsideAndAFreshOneStarts) {
  for (const DamagedStore& damaged : kDamagedStores) {
    SCOPED_TRACE(damaged.label);
    // The cases share one folder, so it is emptied first; an old copy from the case before would
    // upset the count of one below.
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    damaged.make(File(), log_);
    // Drops what the maker's own store may have logged, so the later count covers only the opening
    // under test.
    log_.Clear();
    // Both files are read before Open, which moves them away.
    const std::string oldBytes = ReadBytes(File());
    const fs::path oldJournal = fs::path(File()) += "-wal";
    const std::string oldJournalBytes = fs::exists(oldJournal) ? ReadBytes(oldJournal) : "";

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("key 1"), 0);
    store->SetInt("Win Count", 4);
    EXPECT_EQ(store->GetInt("Win Count"), 4);

    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The old file is kept byte for byte, with no attempt at repair in place.
    EXPECT_EQ(ReadBytes(aside[0]), oldBytes);
    if (!oldJournalBytes.empty()) {
      // The journal follows under the matching name, so SQLite would still pair it with the old
      // copy.
      EXPECT_EQ(ReadBytes(fs::path(aside[0]) += "-wal"), oldJournalBytes);
    }
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].find(aside[0].string()), std::string::npos) << log_.Lines()[0];

    // The fresh store is sound: it opens again quietly with its value.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("Win Count"), 4);
    EXPECT_EQ(log_.Lines().size(), 1u);
    store.reset();
  }
}

TEST_F(SqlitePreferencesTest, ASecondDamagedStoreDoesNotReplaceTheFirstOldCopy) {
  WriteBytes(File(), "first broken store");
  Open().reset();
  // Overwrites the fresh store that the first Open put in place, so the second Open has to find an
  // unused name.
  WriteBytes(File(), "second broken store");
  Open().reset();
  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
  // Only the contents matter, not which copy's name sorts first.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken store", "second broken store"}));
  EXPECT_EQ(log_.Lines().size(), 2u);
}

// ASSERT_NE returns from this helper alone, which must be void for that. The log is counted after
// the writes: falling back is reported once, and writing to memory adds nothing.
void ExpectWorkingStoreAndOneLine(PreferenceStore* store, const Log& log) {
  ASSERT_NE(store, nullptr);
  store->SetInt("Master Volume", 1);
  store->SetString("Game Language", "TR");
  EXPECT_EQ(store->GetInt("Master Volume"), 1);
  EXPECT_EQ(store->GetString("Game Language"), "TR");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SqlitePreferencesTest, UnwritableFolderGivesAStoreInMemory) {
  const fs::path folder = folder_.path() / "locked";
  fs::create_directories(folder);
  // Without the write bit the folder can be entered and listed, but nothing can be created in it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // WriteBytes doesn't report failure, so the probe's existence is the answer. Root ignores
  // permission bits, and then the case can't be set up.
  WriteBytes(folder / "probe", "x");
  if (fs::exists(folder / "probe")) GTEST_SKIP() << "this user can write into read-only folders";

  auto store = OpenPreferences(folder / "preferences.db", log_);
  ExpectWorkingStoreAndOneLine(store.get(), log_);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SqlitePreferencesTest, FolderThatCannotBeCreatedGivesAStoreInMemory) {
  // A plain file where a folder is needed stops creation even for root, so this case needs no
  // probe.
  WriteBytes(folder_.path() / "a file", "in the way");
  auto store = OpenPreferences(folder_.path() / "a file" / "pisti" / "preferences.db", log_);
  ExpectWorkingStoreAndOneLine(store.get(), log_);
  EXPECT_EQ(ReadBytes(folder_.path() / "a file"), "in the way");
}

TEST_F(SqlitePreferencesTest, FailedWritesGoOnInMemoryAndReachTheFileWithTheNextGoodOne) {
  auto store = Open();
  store->SetInt("Game Count", 1);
  // Another connection holds the write lock until it finishes, so these writes time out.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and block
  // nothing.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // False means not yet in the file, not refused: the changes are already applied in memory.
  EXPECT_FALSE(store->Commit(PreferenceChanges().Add("Game Count", 1).SetString("Last Game", "started")));
  store->Add("Win Count", 1);
  // The game sees its changes; the file stays as it was at the last good write.
  EXPECT_EQ(store->GetInt("Game Count"), 2);
  EXPECT_EQ(store->GetString("Last Game"), "started");
  EXPECT_EQ(store->GetInt("Win Count"), 1);
  // In WAL mode a reader isn't blocked by the writer, so this works while the lock is held.
  EXPECT_EQ(RawSql(File(), "SELECT key || '=' || value FROM preferences ORDER BY key"),
            std::vector<std::string>{"Game Count=1"});
  // Two commits failed, but only the first is reported.
  EXPECT_EQ(log_.Lines().size(), 1u);

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Carries the waiting changes along: 1 in the file, 1 from the failed commit and 1 now make 3,
  // and the two other keys arrive with it.
  EXPECT_TRUE(store->Commit(PreferenceChanges().Add("Game Count", 1)));
  EXPECT_EQ(store->GetInt("Game Count"), 3);
  EXPECT_EQ(RawSql(File(), "SELECT key || '=' || value FROM preferences ORDER BY key"),
            (std::vector<std::string>{"Game Count=3", "Last Game=started", "Win Count=1"}));
  EXPECT_EQ(log_.Lines().size(), 2u);  // and one line saying the file takes changes again
}

}  // namespace
}  // namespace engine
