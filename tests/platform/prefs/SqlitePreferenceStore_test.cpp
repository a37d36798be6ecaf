/*
 * Runs the store against real files in a scratch folder. Each test puts the folder into some
 * state, opens a store on it, then judges the outcome by the values read back, by the names and
 * bytes of the files left in the folder, and by the captured log lines. Stores sit in inner scopes
 * so that one is destroyed before the next opens the same path. Files the store cannot use go
 * through a parameterized fixture, which applies the same two tests to each kind of damage.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = 0) {
    // Opening with both in and out keeps the existing content, so a few bytes can be patched in
    // the middle of a file. That mode fails when the file does not exist, and the second open then
    // creates it.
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

// A failed ASSERT here leaves only this helper; the calling test carries on.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // Built from folder, so it has to stay declared after it: members are initialized in
    // declaration order.
    fs::path path = folder.Path() / SqlitePreferenceStore::kFileName;
    LogCapture log;
};

TEST_F(SqlitePreferenceStoreTest, ValuesAndTheirTypesSurviveReopening) {
    {
        SqlitePreferenceStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("LEVEL_NUMBER", 12);
        store.SetString("", R"({"unlocks":[]})");
        store.SetString("CURRENCY", "7");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    SqlitePreferenceStore reopened(path);

    EXPECT_EQ(reopened.GetInt("LEVEL_NUMBER", 0), 12);
    EXPECT_EQ(reopened.GetString(""), R"({"unlocks":[]})");
    // The stored value is the string "7". Reading it as an int yields the fallback, not 7, so the
    // type is kept and nothing is converted.
    EXPECT_EQ(reopened.GetInt("CURRENCY", -1), -1);
    EXPECT_FALSE(reopened.HasKey("gone"));
    // An ordinary create and reopen logs nothing at all, which gives the log counts in the other
    // tests their meaning.
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SqlitePreferenceStoreTest, CreatesItsFolder) {
    auto nested = folder.Path() / "new" / "data" / SqlitePreferenceStore::kFileName;

    SqlitePreferenceStore store(nested);

    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(fs::exists(nested));
}

struct BrokenFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// The 300 values alone take 30,000 bytes, so the data spreads over many pages. The inner scope
// closes the store before its file is patched. Bytes 4096 to 8191 become zero while the first
// 4096, with the SQLite header, stay intact: the file still looks like a database and the damage
// shows only when the table is read.
void FillAndDamage(const fs::path& path) {
    {
        SqlitePreferenceStore store(path);
        for (int i = 0; i < 300; ++i) {
            store.SetString("key " + std::to_string(i), std::string(100, 'v'));
        }
    }
    WriteBytes(path, std::string(4096, '\0'), 4096);  // the table's root page
}

void GarbageWithLeftoverLog(const fs::path& path) {
    WriteBytes(path, "this is not a database, just some bytes that happen to be here");
    // Appends to a copy of the path without a separator, giving SQLite's name for the write-ahead
    // log beside the database.
    WriteBytes(fs::path(path) += "-wal", "a leftover log");
}

class BrokenFileTest : public SqlitePreferenceStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, IsMovedAsideUntouchedWithOneWarningAndAFreshStoreStarts) {
    GetParam().make(path);
    // Names and bytes are recorded before the store opens, since opening moves the files.
    auto before = FileNames(folder.Path());
    std::map<std::string, std::string> originalBytes;
    for (const auto& name : before) {
        originalBytes[name] = ReadBytes(folder.Path() / name);
    }

    SqlitePreferenceStore store(path);

    ASSERT_TRUE(store.IsPersistent());
    EXPECT_THAT(store.Entries(), IsEmpty());
    EXPECT_TRUE(store.SetInt("LEVEL_NUMBER", 3));
    // Every original file is still there, byte for byte, under the new name.
    std::string aside;
    for (const auto& name : FileNames(folder.Path())) {
        // Companion files carry the same prefix. Without the two suffix checks a moved "-wal"
        // would count as a second rescued database.
        if (name.starts_with("prefs.sqlite3.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            EXPECT_TRUE(aside.empty()) << "two aside files: " << aside << ", " << name;
            aside = name;
        }
    }
    ASSERT_FALSE(aside.empty());
    for (const auto& [name, bytes] : originalBytes) {
        // Keeps whatever follows the base name: "prefs.sqlite3-wal" becomes the aside name plus
        // "-wal", and the database itself adds nothing. SQLite finds a log by this pairing of
        // names, so the moved files must keep it.
        auto movedName = aside + name.substr(std::string("prefs.sqlite3").size());
        EXPECT_EQ(ReadBytes(folder.Path() / movedName), bytes) << movedName;
    }
    auto warnings = log.Warnings();
    ASSERT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr(path.string()));
    EXPECT_THAT(warnings[0], HasSubstr((folder.Path() / aside).string()));
    EXPECT_THAT(log.Texts(engine::LogKind::Error), IsEmpty());
}

TEST_P(BrokenFileTest, TheFreshStoreIsKeptOnTheNextStart) {
    // The temporary store is destroyed at the end of the statement, so the file is closed before
    // it is opened again below.
    GetParam().make(path);
    { SqlitePreferenceStore(path).SetInt("LEVEL_NUMBER", 3); }
    auto filesAfterRescue = FileNames(folder.Path()).size();

    SqlitePreferenceStore reopened(path);

    EXPECT_EQ(reopened.GetInt("LEVEL_NUMBER", 0), 3);
    // The log covers both openings, so a single warning means that the second one rescued nothing.
    EXPECT_THAT(log.Warnings(), SizeIs(1));
    EXPECT_LE(FileNames(folder.Path()).size(), filesAfterRescue + 2);  // at most the fresh store's own log files
}

// The names become part of the test names, which is why they have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenFileTest,
    ::testing::Values(
        BrokenFile{"NotADatabase", GarbageWithLeftoverLog},
        BrokenFile{"ForeignLayout",
                   [](const fs::path& path) { RunSql(path, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2);"); }},
        BrokenFile{"SomeoneElsesDatabase",
                   [](const fs::path& path) { RunSql(path, "CREATE TABLE scores (name, points);"); }},
        BrokenFile{"DamagedPage", FillAndDamage}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqlitePreferenceStoreTest, EachRescueGetsItsOwnName) {
    WriteBytes(path, "first broken file");
    { SqlitePreferenceStore store(path); }
    // Clears away the fresh store. WriteBytes would otherwise patch only the start of that
    // database and leave the rest behind the new text.
    fs::remove(path);
    WriteBytes(path, "second broken file");
    { SqlitePreferenceStore store(path); }

    std::set<std::string> asideContents;
    for (const auto& name : FileNames(folder.Path())) {
        if (name.starts_with("prefs.sqlite3.broken-")) {
            asideContents.insert(ReadBytes(folder.Path() / name));
        }
    }
    // Had the second rescue reused the first name, only one of the two contents would be left.
    EXPECT_EQ(asideContents, (std::set<std::string>{"first broken file", "second broken file"}));
}

TEST_F(SqlitePreferenceStoreTest, AnImpossibleLocationFallsBackToMemoryWithAnError) {
    WriteBytes(folder.Path() / "plain-file", "x");
    // A regular file stands where a folder is needed, so neither the folder nor the database can
    // be created.
    auto impossible = folder.Path() / "plain-file" / SqlitePreferenceStore::kFileName;

    SqlitePreferenceStore store(impossible);

    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.SetInt("LEVEL_NUMBER", 4));
    EXPECT_EQ(store.GetInt("LEVEL_NUMBER", 0), 4);
    auto errors = log.Texts(engine::LogKind::Error);
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr(impossible.string()));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

// A store that another program holds locked is fine, just busy: it must not be moved aside.
TEST_F(SqlitePreferenceStoreTest, AStoreLockedByAnotherConnectionIsLeftAlone) {
    // This is a layout the store accepts, as the last check of this test shows, so the lock is the
    // one obstacle.
    RunSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES ('LEVEL_NUMBER', 9);");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('other', 1);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Taken after the transaction has begun, so a journal file made by the holder is already in
    // the list.
    auto before = FileNames(folder.Path());

    {
        SqlitePreferenceStore store(path);
        EXPECT_FALSE(store.IsPersistent());
    }
    EXPECT_EQ(FileNames(folder.Path()), before);
    // Releases the lock and discards the 'other' row; the reopening below needs both connections
    // out of the way.
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_THAT(log.Warnings(), IsEmpty());
    EXPECT_THAT(log.Texts(engine::LogKind::Error), SizeIs(1));
    SqlitePreferenceStore reopened(path);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("LEVEL_NUMBER", 0), 9);
}

}  // namespace
