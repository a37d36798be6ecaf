#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/FileLock.h"
#include "platform/prefs/PreferenceStore.h"

struct sqlite3;

namespace engine {

class SqliteStatement;

// Preferences in a SQLite database file. Each change, or each transaction, is committed and synced
// before the call returns.
//
// One game per store: the store holds a lock file beside it for its lifetime. Opening never fails:
// - a file that is really damaged (not a database, corrupt, another layout) is moved aside to a new name
//   next to it (never deleted) and a fresh store is started;
// - a store that cannot be written (read-only file or folder, another owner, a full disk, the lock held
//   by another game) is read as it is and the game plays on it without saving (PreferenceStore::Saving);
// - a write that fails later stops saving the same way, so the file keeps its last good state.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // The store's file name inside the user data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";
    // Appended to the store's path for its lock file.
    static constexpr std::string_view kLockSuffix = ".lock";

    // Creates the parent folder when needed.
    explicit SqlitePreferenceStore(std::filesystem::path path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }

protected:
    bool Persist(const std::vector<Change>& changes) override;

private:
    struct Statements;
    struct OpenFailure;

    void Open();
    bool OpenForWriting(OpenFailure& failure);
    bool MoveAsideAndStartAfresh(const OpenFailure& failure);
    void OpenReadOnly(const std::string& reason, const std::string& detail);
    bool CheckFile(OpenFailure& failure);
    bool CheckLayout(OpenFailure& failure);
    bool SetUpFile(OpenFailure& failure);
    bool CreateTable(OpenFailure& failure);
    bool PrepareStatements(OpenFailure& failure);
    bool LoadEntries(OpenFailure& failure);
    bool Apply(const Change& change);
    bool Run(const char* sql);
    void Close();

    std::filesystem::path path_;
    FileLock lock_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

}  // namespace engine
