/*
 * Runs SqlitePreferenceStore against real files in a scratch folder: healthy, damaged, locked,
 * read-only or out of space. Most tests prepare a file, open a store on it, and then check the
 * values, the log and what is left on disk. Files are inspected through separate SQLite
 * connections or as raw bytes, so the store's own view is not taken on trust. Anything that
 * changes the whole process, such as user rights or file size limits, happens in a child process
 * that reports through its exit code.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A file that is missing or cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = 0) {
    // Opening for both reading and writing keeps the existing content, so only the bytes at the
    // offset change and a longer file keeps its tail. This mode fails when there is no file yet,
    // and the second open then creates it.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) {
        out.open(path, std::ios::binary | std::ios::out);
    }
    out.seekp(offset);
    out << bytes;
}

std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Creates the database if it is not there. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // The order matters: path is built from folder, and members are initialised in the order they
    // are declared. The log is captured before a test body opens its first store.
    ScratchFolder folder;
    fs::path path = folder.Path() / SqlitePreferenceStore::kFileName;
    LogCapture log;
};

TEST_F(SqlitePreferenceStoreTest, ValuesAndTheirTypesSurviveReopening) {
    {
        SqlitePreferenceStore store(path);
        ASSERT_TRUE(store.Saving());
        store.SetInt("LEVEL_NUMBER", 12);
        store.SetString("", R"({"unlocks":[]})");
        store.SetString("CURRENCY", "7");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SqlitePreferenceStore reopened(path);

    EXPECT_EQ(reopened.GetInt("LEVEL_NUMBER", 0), 12);
    EXPECT_EQ(reopened.GetString(""), R"({"unlocks":[]})");
    // The value was stored as text, so an integer read gives the default and does not convert "7".
    EXPECT_EQ(reopened.GetInt("CURRENCY", -1), -1);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SqlitePreferenceStoreTest, CreatesItsFolder) {
    // Two levels of folders are missing, not just the last one.
    auto nested = folder.Path() / "new" / "data" / SqlitePreferenceStore::kFileName;

    SqlitePreferenceStore store(nested);

    EXPECT_TRUE(store.Saving());
    EXPECT_TRUE(fs::exists(nested));
}

// One way to spoil a store file. The name becomes part of the test's name.
struct BrokenFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void FillAndDamage(const fs::path& path) {
    {
        SqlitePreferenceStore store(path);
        // Some 30 kilobytes of text, so the table needs many pages. The store is closed at the end
        // of the block, before its file is damaged.
        for (int i = 0; i < 300; ++i) {
            store.SetString("key " + std::to_string(i), std::string(100, 'v'));
        }
    }
    // The first 4096 bytes stay as they were, so the file still begins with a proper database
    // header.
    WriteBytes(path, std::string(4096, '\0'), 4096);  // the table's root page
}

// A database header no SQLite reads: its schema format number is past every known one.
void UnsupportedFormat(const fs::path& path) {
    {
        SqlitePreferenceStore store(path);
        store.SetInt("LEVEL_NUMBER", 3);
    }
    // The length is passed because the literal starts with a zero byte and would otherwise count
    // as empty. The four bytes are a big-endian 9.
    WriteBytes(path, std::string("\0\0\0\x09", 4), 44);
}

void GarbageWithLeftoverLog(const fs::path& path) {
    WriteBytes(path, "this is not a database, just some bytes that happen to be here");
    // The copy of path is extended without a separator, which gives "prefs.sqlite3-wal". A log
    // like this has to move together with its database, or the fresh store would find it under its
    // own name.
    WriteBytes(fs::path(path) += "-wal", "a leftover log");
}

class BrokenFileTest : public SqlitePreferenceStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, IsMovedAsideUntouchedWithOneWarningAndAFreshStoreStarts) {
    GetParam().make(path);
    // Taken before the store opens, as the record that the moved files are compared with.
    auto before = FileNames(folder.Path());
    std::map<std::string, std::string> originalBytes;
    for (const auto& name : before) {
        originalBytes[name] = ReadBytes(folder.Path() / name);
    }

    SqlitePreferenceStore store(path);

    ASSERT_TRUE(store.Saving());
    EXPECT_THAT(store.Entries(), IsEmpty());
    EXPECT_TRUE(store.SetInt("LEVEL_NUMBER", 3));
    // Every original file is still there, byte for byte, under the new name.
    std::string aside;
    for (const auto& name : FileNames(folder.Path())) {
        // The companions of a moved file share its prefix, so they are left out here and only the
        // database itself is counted.
        if (name.starts_with("prefs.sqlite3.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            EXPECT_TRUE(aside.empty()) << "two aside files: " << aside << ", " << name;
            aside = name;
        }
    }
    ASSERT_FALSE(aside.empty());
    for (const auto& [name, bytes] : originalBytes) {
        // Puts the old ending behind the new name: "prefs.sqlite3-wal" gives "-wal", so its bytes
        // are looked for in the aside name followed by "-wal". The database itself has no ending
        // and maps to the aside name.
        auto movedName = aside + name.substr(std::string("prefs.sqlite3").size());
        EXPECT_EQ(ReadBytes(folder.Path() / movedName), bytes) << movedName;
    }
    auto warnings = log.Warnings();
    ASSERT_THAT(warnings, SizeIs(1));
    // The one warning must give both the old path and the new one, so that a player's progress can
    // be found again.
    EXPECT_THAT(warnings[0], HasSubstr(path.string()));
    EXPECT_THAT(warnings[0], HasSubstr((folder.Path() / aside).string()));
    EXPECT_THAT(log.Texts(engine::LogKind::Error), IsEmpty());
}

TEST_P(BrokenFileTest, TheFreshStoreIsKeptOnTheNextStart) {
    GetParam().make(path);
    { SqlitePreferenceStore(path).SetInt("LEVEL_NUMBER", 3); }
    auto filesAfterRescue = FileNames(folder.Path()).size();

    SqlitePreferenceStore reopened(path);

    EXPECT_EQ(reopened.GetInt("LEVEL_NUMBER", 0), 3);
    // The log covers both starts, so a single warning means that the second one moved nothing.
    EXPECT_THAT(log.Warnings(), SizeIs(1));
    EXPECT_LE(FileNames(folder.Path()).size(), filesAfterRescue + 2);  // at most the fresh store's own log files
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenFileTest,
    ::testing::Values(
        BrokenFile{"NotADatabase", GarbageWithLeftoverLog},
        BrokenFile{"ForeignLayout",
                   [](const fs::path& path) { RunSql(path, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);"); }},
        BrokenFile{"SomeoneElsesDatabase",
                   [](const fs::path& path) { RunSql(path, "CREATE TABLE scores (name, points);"); }},
        BrokenFile{"DamagedPage", FillAndDamage},
        BrokenFile{"UnsupportedFormat", UnsupportedFormat}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqlitePreferenceStoreTest, EachRescueGetsItsOwnName) {
    WriteBytes(path, "first broken file");
    { SqlitePreferenceStore store(path); }
    // The first rescue left a fresh store here. Without removing it, WriteBytes would only
    // overwrite the start of that database.
    fs::remove(path);
    WriteBytes(path, "second broken file");
    { SqlitePreferenceStore store(path); }

    std::set<std::string> asideContents;
    for (const auto& name : FileNames(folder.Path())) {
        if (name.starts_with("prefs.sqlite3.broken-")) {
            asideContents.insert(ReadBytes(folder.Path() / name));
        }
    }
    // Contents are compared because the ending of the names is not fixed. Had the second rescue
    // reused the first name, one of the two texts would be gone.
    EXPECT_EQ(asideContents, (std::set<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SqlitePreferenceStoreTest, AnImpossibleLocationFallsBackToMemoryWithAnError) {
    // A plain file stands where the folder should be. Unlike permission bits, this stops root as
    // well.
    WriteBytes(folder.Path() / "plain-file", "x");
    auto impossible = folder.Path() / "plain-file" / SqlitePreferenceStore::kFileName;

    SqlitePreferenceStore store(impossible);

    EXPECT_FALSE(store.Saving());
    // The result tells whether the value was saved, not whether it was taken: the next line reads
    // it back from memory.
    EXPECT_FALSE(store.SetInt("LEVEL_NUMBER", 4));
    EXPECT_EQ(store.GetInt("LEVEL_NUMBER", 0), 4);  // played on for this run
    auto errors = log.Texts(engine::LogKind::Error);
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr(impossible.string()));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

// A store that another program holds locked is fine, just busy: it must not be moved aside.
TEST_F(SqlitePreferenceStoreTest, AStoreLockedByAnotherConnectionIsLeftAlone) {
    // The table is laid out the way the store expects, so it can be opened normally once the lock
    // is gone.
    RunSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES ('LEVEL_NUMBER', 9);");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, and the transaction stays open while the store tries to
    // start.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 1);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto before = FileNames(folder.Path());
    // The store's own lock file is the one new name allowed, and it stays in the folder after the
    // store is gone.
    before.insert("prefs.sqlite3.lock");

    {
        SqlitePreferenceStore store(path);
        EXPECT_FALSE(store.Saving());
    }
    EXPECT_EQ(FileNames(folder.Path()), before);
    // Lets go of the lock and drops the uncommitted row, so the store opened below can start and
    // save.
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_THAT(log.Warnings(), IsEmpty());
    EXPECT_THAT(log.Texts(engine::LogKind::Error), SizeIs(1));
    SqlitePreferenceStore reopened(path);
    EXPECT_TRUE(reopened.Saving());
    EXPECT_EQ(reopened.GetInt("LEVEL_NUMBER", 0), 9);
}

// What another connection sees in the file right now: the committed integer under key, if any.
std::optional<std::int64_t> CommittedInt(const fs::path& path, const char* key) {
    sqlite3* db = nullptr;
    std::optional<std::int64_t> value;
    // Read-only, so looking at the file can neither create nor change it. If it cannot be opened,
    // the result is empty, just as for a missing key.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) {
            value = sqlite3_column_int64(select, 0);
        }
        sqlite3_finalize(select);
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed in both
    // cases.
    sqlite3_close(db);
    return value;
}

TEST_F(SqlitePreferenceStoreTest, ATransactionReachesTheFileWholeWhenItReturnsAndNotBefore) {
    SqlitePreferenceStore store(path);
    store.SetInt("CURRENCY", 10);

    // The balance goes from 10 to 260, is deleted and ends at 270. Another connection must see 10
    // until Transaction returns, and 270 after that, with none of the steps between.
    const bool saved = store.Transaction([&] {
        store.SetInt("CURRENCY", 260);
        store.Transaction([&] { store.SetInt("DATA_SPECIAL_LEVEL_NUMBER", 1); });  // joins the outer one
        store.DeleteKey("CURRENCY");
        store.SetInt("CURRENCY", 270);
        EXPECT_EQ(store.GetInt("CURRENCY"), 270) << "the transaction reads its own changes";
        // A kill at any point in here finds the file as it was before.
        EXPECT_EQ(CommittedInt(path, "CURRENCY"), 10);
        // The inner transaction has already returned here, yet its value is not in the file: only
        // the end of the outer one commits.
        EXPECT_EQ(CommittedInt(path, "DATA_SPECIAL_LEVEL_NUMBER"), std::nullopt);
    });

    EXPECT_TRUE(saved);
    EXPECT_EQ(CommittedInt(path, "CURRENCY"), 270);
    EXPECT_EQ(CommittedInt(path, "DATA_SPECIAL_LEVEL_NUMBER"), 1);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

// One game per data folder: a second one reads the progress but never writes over the first.
TEST_F(SqlitePreferenceStoreTest, ASecondStoreOnTheSameFileReadsItAndPlaysOnWithoutSaving) {
    SqlitePreferenceStore first(path);
    first.SetInt("LEVEL_NUMBER", 5);

    {
        // The first store is still open and holds the lock, so this one may read but not save.
        SqlitePreferenceStore second(path);
        EXPECT_FALSE(second.Saving());
        EXPECT_THAT(second.NotSavingReason(), HasSubstr(folder.Path().string()));
        EXPECT_EQ(second.GetInt("LEVEL_NUMBER"), 5);
        EXPECT_FALSE(second.SetInt("LEVEL_NUMBER", 1));
        EXPECT_FALSE(second.SetInt("CURRENCY", 1));
        // The refused write still counts within this store, while the first store and the file
        // keep their own value.
        EXPECT_EQ(second.GetInt("LEVEL_NUMBER"), 1);
        first.SetInt("LEVEL_NUMBER", 6);
    }
    EXPECT_THAT(log.Texts(engine::LogKind::Error), SizeIs(1));
    EXPECT_TRUE(first.Saving());
    EXPECT_TRUE(first.SetInt("CURRENCY", 3));
    // The file holds the 6 written by the first store. The 1 from the second never arrived, not
    // even when that store closed.
    EXPECT_EQ(CommittedInt(path, "LEVEL_NUMBER"), 6);
    EXPECT_EQ(CommittedInt(path, "CURRENCY"), 3);
}

TEST_F(SqlitePreferenceStoreTest, TheLockGoesWithItsStoreSoTheNextStartSaves) {
    { SqlitePreferenceStore(path).SetInt("LEVEL_NUMBER", 2); }

    // The store above was a temporary, gone at the end of its statement and its lock with it.
    SqlitePreferenceStore next(path);

    EXPECT_TRUE(next.Saving());
    EXPECT_TRUE(next.SetInt("LEVEL_NUMBER", 3));
}

// Root reads and writes through any permission bits; the checks below run as nobody.
void DropRootRights() {
    // The group has to change first, because a process that has given up root may no longer change
    // its group. Without root rights to begin with, nothing happens. Exit code 3 sets this failure
    // apart from the 1 used by Require.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::fprintf(stderr, "cannot drop root rights\n");
        std::exit(3);
    }
}

// Reports from inside a child process, where gtest's expectations do not reach the parent.
void Require(bool condition, const std::string& what) {
    // Any exit code but 0 fails the EXPECT_EXIT in the parent, and the text on stderr says which
    // check it was.
    if (!condition) {
        std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        std::exit(1);
    }
}

// A set of permissions to open the store under. The folder's mode matters as much as the file's,
// since SQLite creates its log and index next to the database. When the tests run as root, the
// child becomes another user and the last digit applies: 0644 then lets it read but not write.
struct Unwritable {
    const char* name;
    mode_t fileMode;
    mode_t folderMode;
    bool crashedWriter;  // the last run left its log next to the file, holding the latest values
    bool indexLost = false;  // and the log's index file is gone
};

class UnwritableStoreTest : public SqlitePreferenceStoreTest, public ::testing::WithParamInterface<Unwritable> {
protected:
    // Gives the owner full rights again, so the files can be deleted. It also runs when an ASSERT
    // ends the test early.
    void TearDown() override { fs::permissions(folder.Path(), fs::perms::owner_all); }
};

TEST_P(UnwritableStoreTest, IsReadAndPlayedOnWithOneErrorAndLeftAsItWas) {
    const Unwritable& c = GetParam();
    {
        SqlitePreferenceStore store(path);
        store.SetInt("LEVEL_NUMBER", 7);
        store.SetInt("CURRENCY", 120);
    }
    // The store in the child is never deleted, and _Exit skips the normal clean-up, so nothing
    // closes the database. The balance of 150 is then in the log, while the last clean close left
    // 120.
    if (c.crashedWriter) {
        // A child that writes and dies without closing leaves the newest values in the log only.
        EXPECT_EXIT(({
                        auto* store = new SqlitePreferenceStore(path);
                        store->SetInt("CURRENCY", 150);
                        std::_Exit(0);
                    }),
                    ExitedWithCode(0), "");
        // Without a leftover log the case would not test what its name says.
        ASSERT_TRUE(fs::exists(fs::path(path) += "-wal"));
        if (c.indexLost) {
            // In a folder without write permission SQLite cannot put a new index file here, and
            // the child must still read 150.
            fs::remove(fs::path(path) += "-shm");
        }
    }
    // The permissions come last, because the steps above still have to write.
    chmod(path.c_str(), c.fileMode);
    chmod(folder.Path().c_str(), c.folderMode);
    auto before = FileNames(folder.Path());
    const std::string bytes = ReadBytes(path);

    // Runs in a child because rights given up cannot be taken back, and later tests would suffer.
    // The child captures its own log, as its messages do not reach the parent's.
    EXPECT_EXIT(({
                    DropRootRights();
                    LogCapture childLog;
                    SqlitePreferenceStore store(path);
                    Require(!store.Saving(), "the store says it is not saving");
                    Require(store.NotSavingReason().find(path.string()) != std::string::npos,
                            "the reason names the file: " + store.NotSavingReason());
                    Require(store.GetInt("LEVEL_NUMBER") == 7, "the stored level is played on");
                    Require(store.GetInt("CURRENCY") == (c.crashedWriter ? 150 : 120), "the newest balance is read");
                    Require(!store.SetInt("CURRENCY", 999) && store.GetInt("CURRENCY") == 999, "writes stay in memory");
                    Require(childLog.Texts(engine::LogKind::Error).size() == 1, "one error line");
                    Require(childLog.Warnings().empty(), "no warning (nothing moved aside)");
                    std::exit(0);
                }),
                ExitedWithCode(0), "");

    fs::permissions(folder.Path(), fs::perms::owner_all);
    // Reading may leave SQLite's own companion files; the store itself is untouched and not moved aside.
    auto withoutCompanions = [](std::set<std::string> names) {
        // Applied to the names from before and after, so companion files that come or go make no
        // difference. A store moved aside would still show up as a changed name.
        std::erase_if(names, [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
        return names;
    };
    EXPECT_EQ(withoutCompanions(FileNames(folder.Path())), withoutCompanions(before));
    EXPECT_EQ(ReadBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableStoreTest,
                         ::testing::Values(Unwritable{"ReadOnlyFile", 0444, 0777, false},
                                           Unwritable{"ReadOnlyFolder", 0644, 0555, false},
                                           Unwritable{"ReadOnlyFileAndFolder", 0444, 0555, false},
                                           Unwritable{"ReadOnlyAfterACrash", 0444, 0555, true},
                                           Unwritable{"ReadOnlyAfterACrashWithoutTheIndex", 0444, 0555, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A disk that fills up during play: the failed transaction leaves the file at its last good state.
TEST_F(SqlitePreferenceStoreTest, AWriteThatFailsStopsSavingAndKeepsTheLastGoodState) {
    { SqlitePreferenceStore(path).SetInt("CURRENCY", 40); }

    // The size limit and the signal setting hold for a whole process, so they are kept in a child.
    // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
    // end the process.
    EXPECT_EXIT(({
                    LogCapture childLog;
                    SqlitePreferenceStore store(path);
                    signal(SIGXFSZ, SIG_IGN);
                    const rlimit noGrowth{0, RLIM_INFINITY};  // every write that grows a file fails
                    setrlimit(RLIMIT_FSIZE, &noGrowth);
                    const bool saved = store.Transaction([&] {
                        store.SetInt("CURRENCY", 290);
                        // Far more than one page, so the transaction cannot be saved without
                        // growing a file. The small change to CURRENCY has to fail along with it.
                        store.SetString("DAILY_REWARD", std::string(100000, 'x'));
                    });
                    Require(!saved && !store.Saving(), "the failed save is reported");
                    Require(store.GetInt("CURRENCY") == 290, "the game plays on what it wrote");
                    Require(!store.SetInt("LEVEL_NUMBER", 2), "later writes are not saved");
                    Require(childLog.Texts(engine::LogKind::Error).size() == 1, "one error line");
                    std::exit(0);
                }),
                ExitedWithCode(0), "");

    // This process has no size limit, so saving works again. The file still holds 40 from before
    // the failed transaction, with no trace of the long text or of the later LEVEL_NUMBER.
    SqlitePreferenceStore reopened(path);
    EXPECT_TRUE(reopened.Saving());
    EXPECT_EQ(reopened.GetInt("CURRENCY"), 40);
    EXPECT_FALSE(reopened.HasKey("DAILY_REWARD"));
    EXPECT_FALSE(reopened.HasKey("LEVEL_NUMBER"));
}

TEST_F(SqlitePreferenceStoreTest, IntegersKeepSixtyFourBitsAndTheValuesStoredInThirtyTwoReadUnchanged) {
    // Written with plain SQL, not by the store, to stand for existing data. The rows include both
    // ends of the 32-bit range.
    RunSql(path,
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
           "INSERT INTO prefs VALUES ('DATA_SPECIAL_LEVEL_DIESTAMP', 1700000000), ('low', -2147483648),"
           " ('high', 2147483647);");
    // The start of 2040 in Unix seconds, just past the 32-bit limit of 2,147,483,647.
    constexpr std::int64_t k2040 = 2'208'988'800;
    {
        SqlitePreferenceStore store(path);
        ASSERT_TRUE(store.Saving());
        EXPECT_EQ(store.GetInt64("DATA_SPECIAL_LEVEL_DIESTAMP"), 1'700'000'000);
        EXPECT_EQ(store.GetInt("low"), std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(store.GetInt64("high"), std::numeric_limits<std::int32_t>::max());
        ASSERT_TRUE(store.SetInt64("past", k2040));
        ASSERT_TRUE(store.SetInt64("before", -k2040));
    }
    EXPECT_EQ(CommittedInt(path, "past"), k2040);
    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt64("past"), k2040);
    EXPECT_EQ(reopened.GetInt64("before"), -k2040);
    // A 32-bit reader of a wider value gets the nearest value it can hold.
    EXPECT_EQ(reopened.GetInt("past"), std::numeric_limits<std::int32_t>::max());
    // The value is held at the limit and not cut to its low 32 bits, which would turn
    // -2,208,988,800 into the positive 2,085,978,496.
    EXPECT_EQ(reopened.GetInt("before"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt64("DATA_SPECIAL_LEVEL_DIESTAMP"), 1'700'000'000);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
