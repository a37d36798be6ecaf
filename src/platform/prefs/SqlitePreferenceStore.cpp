#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/prefs/SqliteStatement.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#endif

namespace engine {

struct SqlitePreferenceStore::Statements {
    explicit Statements(sqlite3* db)
        : get(db, "SELECT value FROM prefs WHERE key = ?1"),
          put(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
          erase(db, "DELETE FROM prefs WHERE key = ?1"),
          all(db, "SELECT key, value FROM prefs ORDER BY key") {}

    SqliteStatement get;
    SqliteStatement put;
    SqliteStatement erase;
    SqliteStatement all;
};

struct SqlitePreferenceStore::OpenFailure {
    std::string reason;
    // The file itself is bad (not a database, damaged, another layout), rather than the disk,
    // the memory or another process holding a lock; only then is it moved aside.
    bool fileUnusable = false;
};

namespace {

// Durability: in WAL mode with synchronous=FULL every commit syncs the log before it returns,
// so a write that returned survives a killed process and a power cut; WAL needs one sync per commit.
constexpr const char* kSetupSql = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
// No declared type on value: SQLite then keeps integers and texts as the distinct types they were stored as.
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
constexpr int kBusyTimeoutMs = 2000;
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

bool MeansUnusableFile(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed statements only fail this way on a foreign layout
            return true;
        default:
            return false;
    }
}

std::optional<PreferenceValue> ColumnValue(const SqliteStatement& statement, int column) {
    switch (statement.ColumnType(column)) {
        case SQLITE_INTEGER: {
            using Limits = std::numeric_limits<std::int32_t>;
            auto number = std::clamp<std::int64_t>(statement.ColumnInt(column), Limits::min(), Limits::max());
            return PreferenceValue(static_cast<std::int32_t>(number));
        }
        case SQLITE_TEXT:
            return PreferenceValue(statement.ColumnText(column));
        default:
            return std::nullopt;  // only a hand-edited file holds other types
    }
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

bool ExistsWithCompanions(const std::filesystem::path& path) {
    std::error_code ec;
    bool found = std::filesystem::exists(path, ec);
    for (auto suffix : kCompanionSuffixes) {
        found = found || std::filesystem::exists(WithSuffix(path, suffix), ec);
    }
    return found;
}

std::filesystem::path UniqueAsideName(const std::filesystem::path& path) {
    auto base = WithSuffix(path, ".broken-" + std::to_string(std::time(nullptr)));
    auto candidate = base;
    for (int n = 1; ExistsWithCompanions(candidate); ++n) {
        candidate = WithSuffix(base, "-" + std::to_string(n));
    }
    return candidate;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) {
        error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
    }
    return !ec;
}

// Moves the file and its SQLite companions (a stale log must not be replayed into the fresh store).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error) {
    auto aside = UniqueAsideName(path);
    if (!Rename(path, aside, error)) {
        return std::nullopt;
    }
    for (auto suffix : kCompanionSuffixes) {
        auto companion = WithSuffix(path, suffix);
        std::error_code ec;
        if (std::filesystem::exists(companion, ec) && !Rename(companion, WithSuffix(aside, suffix), error)) {
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), ec);
    }
    OpenFailure failure;
    if (!OpenFile(failure)) {
        RecoverFrom(failure);
    }
}

// Moves an unusable file aside and starts afresh; anything else leaves the file alone.
void SqlitePreferenceStore::RecoverFrom(const OpenFailure& failure) {
    std::error_code ec;
    if (!failure.fileUnusable || !std::filesystem::exists(path_, ec)) {
        OpenInMemory("cannot open preference store " + path_.string() + " (" + failure.reason + ")");
        return;
    }
    std::string moveError;
    auto aside = MoveAside(path_, moveError);
    if (!aside) {
        OpenInMemory("cannot move the unusable preference store " + path_.string() + " aside (" + failure.reason +
                     "; " + moveError + ")");
        return;
    }
    Log::Warning("preference store " + path_.string() + " was unusable (" + failure.reason + "); moved it to " +
                 aside->string() + " and started a fresh store");
    OpenFailure freshFailure;
    if (!OpenFile(freshFailure)) {
        OpenInMemory("cannot create a fresh preference store " + path_.string() + " (" + freshFailure.reason + ")");
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

void SqlitePreferenceStore::Close() {
    statements_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferenceStore::OpenFile(OpenFailure& failure) {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        failure = {std::string("open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)), MeansUnusableFile(code)};
        Close();
        return false;
    }
    // A rejected file must be left exactly as found: no checkpoint into it when this handle closes.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (!CheckFile(failure) || !SetUpFile(failure)) {
        Close();
        return false;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    persistent_ = true;
    return true;
}

// Reads only, so that a file it rejects is moved aside unchanged. The full check, since the quick one
// misses keys out of order, with which lookups miss rows and writes do not stick; a store is small.
bool SqlitePreferenceStore::CheckFile(OpenFailure& failure) {
    SqliteStatement check(db_, "PRAGMA integrity_check");
    int code = check.Valid() ? check.Step() : check.PrepareCode();
    if (code != SQLITE_ROW) {
        failure = {std::string("integrity check: ") + sqlite3_errmsg(db_), MeansUnusableFile(code)};
        return false;
    }
    if (auto verdict = check.ColumnText(0); verdict != "ok") {
        failure = {"integrity check: " + verdict, true};
        return false;
    }
    check.Reset();
    if (sqlite3_db_readonly(db_, "main") == 1) {
        failure = {"the file is read-only", false};
        return false;
    }
    return CheckLayout(failure);
}

// Either a new, empty database or one with our table, whose layout the statements then prove.
bool SqlitePreferenceStore::CheckLayout(OpenFailure& failure) {
    SqliteStatement tables(db_, "SELECT count(*), coalesce(sum(name = 'prefs'), 0) FROM sqlite_master");
    int code = tables.Valid() ? tables.Step() : tables.PrepareCode();
    if (code != SQLITE_ROW) {
        failure = {std::string("layout check: ") + sqlite3_errmsg(db_), MeansUnusableFile(code)};
        return false;
    }
    bool hasTable = tables.ColumnInt(1) > 0;
    bool isEmpty = tables.ColumnInt(0) == 0;
    tables.Reset();
    if (hasTable) {
        return PrepareStatements(failure);
    }
    if (!isEmpty) {
        failure = {"not a preference store: it holds other tables", true};
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::SetUpFile(OpenFailure& failure) {
    if (int code = sqlite3_exec(db_, kSetupSql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        failure = {std::string("journal setup: ") + sqlite3_errmsg(db_), MeansUnusableFile(code)};
        return false;
    }
    return statements_ || (CreateTable(failure) && PrepareStatements(failure));
}

bool SqlitePreferenceStore::CreateTable(OpenFailure& failure) {
    if (int code = sqlite3_exec(db_, kSchemaSql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        failure = {std::string("table setup: ") + sqlite3_errmsg(db_), MeansUnusableFile(code)};
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::PrepareStatements(OpenFailure& failure) {
    statements_ = std::make_unique<Statements>(db_);
    for (const SqliteStatement* statement : {&statements_->get, &statements_->put, &statements_->erase, &statements_->all}) {
        if (!statement->Valid()) {
            failure = {std::string("store layout: ") + sqlite3_errmsg(db_), MeansUnusableFile(statement->PrepareCode())};
            statements_.reset();
            return false;
        }
    }
    return true;
}

void SqlitePreferenceStore::OpenInMemory(const std::string& problem) {
    Log::Error(problem + "; preferences are kept in memory and will not be saved this run");
    OpenFailure failure;
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !CreateTable(failure) || !PrepareStatements(failure)) {
        // Only an exhausted memory gets here; nothing sensible can run without preferences.
        std::fprintf(stderr, "[error] cannot create an in-memory preference store: %s\n", sqlite3_errmsg(db_));
        std::abort();
    }
}

std::optional<PreferenceValue> SqlitePreferenceStore::Find(std::string_view key) const {
    auto& get = statements_->get;
    get.BindText(1, key);
    std::optional<PreferenceValue> value;
    if (int code = get.Step(); code == SQLITE_ROW) {
        value = ColumnValue(get, 0);
    } else if (code != SQLITE_DONE) {
        LogFailure("cannot read key \"" + std::string(key) + "\"");
    }
    get.Reset();
    return value;
}

bool SqlitePreferenceStore::Store(std::string_view key, const PreferenceValue& value) {
    auto& put = statements_->put;
    put.BindText(1, key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        put.BindInt(2, *number);
    } else {
        put.BindText(2, std::get<std::string>(value));
    }
    return Execute(put, "cannot write key \"" + std::string(key) + "\"");
}

bool SqlitePreferenceStore::Erase(std::string_view key) {
    auto& erase = statements_->erase;
    erase.BindText(1, key);
    return Execute(erase, "cannot delete key \"" + std::string(key) + "\"");
}

std::vector<PreferenceEntry> SqlitePreferenceStore::Entries() const {
    auto& all = statements_->all;
    std::vector<PreferenceEntry> entries;
    int code = all.Step();
    for (; code == SQLITE_ROW; code = all.Step()) {
        if (auto value = ColumnValue(all, 1)) {
            entries.push_back({all.ColumnText(0), std::move(*value)});
        }
    }
    if (code != SQLITE_DONE) {
        LogFailure("cannot list the stored keys");
    }
    all.Reset();
    return entries;
}

bool SqlitePreferenceStore::Execute(SqliteStatement& statement, const std::string& failureText) const {
    bool done = statement.Step() == SQLITE_DONE;
    if (!done) {
        LogFailure(failureText);
    }
    statement.Reset();
#ifdef __EMSCRIPTEN__
    if (done && persistent_) {
        BrowserStorage::Sync();  // the committed write goes on to the browser's storage
    }
#endif
    return done;
}

void SqlitePreferenceStore::LogFailure(const std::string& problem) const {
    Log::Error("preference store " + path_.string() + ": " + problem + ": " + sqlite3_errmsg(db_));
}

}  // namespace engine
