#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;

namespace engine {

class SqliteStatement;

// Preferences in a SQLite database file. Every write is its own transaction, committed and
// synced before the call returns.
//
// Opening never fails: a file that is not a usable store is moved aside to a new name next to
// it (never deleted) and a fresh store is started; when no file store can be had at all, the
// store keeps its values in memory for this run and says so in the error log.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // The store's file name inside the user data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    // Creates the parent folder when needed.
    explicit SqlitePreferenceStore(std::filesystem::path path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // False when the store fell back to memory.
    bool IsPersistent() const { return persistent_; }

    std::vector<PreferenceEntry> Entries() const override;

protected:
    std::optional<PreferenceValue> Find(std::string_view key) const override;
    bool Store(std::string_view key, const PreferenceValue& value) override;
    bool Erase(std::string_view key) override;

private:
    struct Statements;
    struct OpenFailure;

    bool OpenFile(OpenFailure& failure);
    void RecoverFrom(const OpenFailure& failure);
    bool CheckFile(OpenFailure& failure);
    bool CheckLayout(OpenFailure& failure);
    bool SetUpFile(OpenFailure& failure);
    bool CreateTable(OpenFailure& failure);
    bool PrepareStatements(OpenFailure& failure);
    void OpenInMemory(const std::string& problem);
    void Close();
    bool Execute(SqliteStatement& statement, const std::string& failureText) const;
    void LogFailure(const std::string& problem) const;

    std::filesystem::path path_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

}  // namespace engine
