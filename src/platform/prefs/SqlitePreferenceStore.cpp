#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
        : put(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
          erase(db, "DELETE FROM prefs WHERE key = ?1"),
          all(db, "SELECT key, value FROM prefs") {}

    SqliteStatement put;
    SqliteStatement erase;
    SqliteStatement all;
};

struct SqlitePreferenceStore::OpenFailure {
    int code = SQLITE_OK;
    std::string detail;
    // The file itself is bad (not a database, damaged, another layout), rather than the disk, the
    // permissions or another process holding a lock; only then is it moved aside.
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

// Only these say the file's content is bad; every other failure (permissions, a full disk, a lock, a
// missing -shm in a read-only folder) leaves a good file that must be read, never moved aside.
bool MeansDamagedFile(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// Why the store cannot be written, in words for the player.
std::string CannotWrite(int code, const std::filesystem::path& path) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return "the disk holding " + path.string() + " is full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds " + path.string();
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return path.string() + " is read-only or belongs to someone else";
        default:
            return path.string() + " cannot be written";
    }
}

std::optional<PreferenceValue> ColumnValue(const SqliteStatement& statement, int column) {
    switch (statement.ColumnType(column)) {
        case SQLITE_INTEGER:
            return PreferenceValue(statement.ColumnInt(column));
        case SQLITE_TEXT:
            return PreferenceValue(statement.ColumnText(column));
        default:
            return std::nullopt;  // only a hand-edited file holds other types
    }
}

// Every row of `all` (SELECT key, value); the SQLite result code that ended the walk.
int ReadAll(SqliteStatement& all, std::vector<PreferenceEntry>& entries) {
    int code = all.Step();
    for (; code == SQLITE_ROW; code = all.Step()) {
        if (auto value = ColumnValue(all, 1)) {
            entries.push_back({all.ColumnText(0), std::move(*value)});
        }
    }
    all.Reset();
    return code;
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

// Every stored value of the file at `path`, opened read-only; false with the problem when it cannot be read.
bool ReadEntries(const std::filesystem::path& path, std::vector<PreferenceEntry>& entries, std::string& problem) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        SqliteStatement all(db, "SELECT key, value FROM prefs");
        code = all.Valid() ? ReadAll(all, entries) : all.PrepareCode();
    }
    if (code != SQLITE_DONE) {
        problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        entries.clear();
    }
    sqlite3_close(db);
    return code == SQLITE_DONE;
}

// A store in a folder that cannot be written, left by a run that crashed, has its newest values in a log
// that SQLite will only read with an index file beside it; a private copy of both can be read anywhere.
bool ReadPrivateCopy(const std::filesystem::path& path, std::vector<PreferenceEntry>& entries, std::string& problem) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "snowsweep-prefs-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        problem += "; no private copy can be made: " + (ec ? ec.message() : std::string(std::strerror(errno)));
        return false;
    }
    const std::filesystem::path copyFolder = pattern;
    const std::filesystem::path copy = copyFolder / path.filename();
    std::filesystem::copy_file(path, copy, ec);
    if (!ec && std::filesystem::exists(WithSuffix(path, "-wal"))) {
        std::filesystem::copy_file(WithSuffix(path, "-wal"), WithSuffix(copy, "-wal"), ec);
    }
    std::string copyProblem;
    const bool read = !ec && ReadEntries(copy, entries, copyProblem);
    if (!read) {
        problem += "; a private copy cannot be read either: " + (ec ? ec.message() : copyProblem);
    }
    std::filesystem::remove_all(copyFolder, ec);
    return read;
}

std::filesystem::path Folder(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::filesystem::path CreateFolder(std::filesystem::path path) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    return path;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path)
    : path_(CreateFolder(std::move(path))), lock_(WithSuffix(path_, kLockSuffix)) {
    Open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

void SqlitePreferenceStore::Close() {
    statements_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePreferenceStore::Open() {
    if (!lock_.Held()) {
        // Never write over another game's progress: read it, and play on without saving.
        OpenReadOnly(lock_.HeldElsewhere() ? "another copy of the game is using " + Folder(path_).string()
                                           : Folder(path_).string() + " cannot be written",
                     lock_.Error());
        return;
    }
    OpenFailure failure;
    if (OpenForWriting(failure)) {
        return;
    }
    std::error_code ec;
    if (failure.fileUnusable && std::filesystem::exists(path_, ec)) {
        if (MoveAsideAndStartAfresh(failure)) {
            return;
        }
    }
    OpenReadOnly(CannotWrite(failure.code, path_), failure.detail);
}

// Moves an unusable file aside and starts afresh.
bool SqlitePreferenceStore::MoveAsideAndStartAfresh(const OpenFailure& failure) {
    std::string moveError;
    auto aside = MoveAside(path_, moveError);
    if (!aside) {
        Log::Error("preference store " + path_.string() + " is unusable (" + failure.detail + ") and cannot be moved aside (" +
                   moveError + ")");
        return false;
    }
    Log::Warning("preference store " + path_.string() + " was unusable (" + failure.detail + "); moved it to " +
                 aside->string() + " and started a fresh store");
    OpenFailure freshFailure;
    if (OpenForWriting(freshFailure)) {
        return true;
    }
    OpenReadOnly(CannotWrite(freshFailure.code, path_), "a fresh store: " + freshFailure.detail);
    return true;
}

bool SqlitePreferenceStore::OpenForWriting(OpenFailure& failure) {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        failure = {code, std::string("open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)), false};
        Close();
        return false;
    }
    // A rejected file must be left exactly as found: no checkpoint into it when this handle closes.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (!CheckFile(failure) || !SetUpFile(failure) || !LoadEntries(failure)) {
        Close();
        return false;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

// Reads only, so that a file it rejects is moved aside unchanged. The full check, since the quick one
// misses keys out of order, with which lookups miss rows and writes do not stick; a store is small.
bool SqlitePreferenceStore::CheckFile(OpenFailure& failure) {
    SqliteStatement check(db_, "PRAGMA integrity_check");
    int code = check.Valid() ? check.Step() : check.PrepareCode();
    if (code != SQLITE_ROW) {
        // A plain error here is a header or schema no SQLite reads ("unsupported file format"): the
        // file is bad, where a disk or permission fault comes with its own code.
        const bool damaged = MeansDamagedFile(code) || (code & 0xff) == SQLITE_ERROR;
        failure = {code, std::string("integrity check: ") + sqlite3_errmsg(db_), damaged};
        return false;
    }
    if (auto verdict = check.ColumnText(0); verdict != "ok") {
        failure = {SQLITE_CORRUPT, "integrity check: " + verdict, true};
        return false;
    }
    check.Reset();
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // Writable for the system yet read-only for SQLite: the file's own header forbids writing
        // (a format version past ours), so the file is foreign, not the disk.
        const bool headerForbidsWriting = access(path_.c_str(), W_OK) == 0;
        failure = {SQLITE_READONLY, "the file is read-only", headerForbidsWriting};
        return false;
    }
    return CheckLayout(failure);
}

// Either a new, empty database or one with our table, whose layout the statements then prove.
bool SqlitePreferenceStore::CheckLayout(OpenFailure& failure) {
    SqliteStatement tables(db_, "SELECT count(*), coalesce(sum(name = 'prefs'), 0) FROM sqlite_master");
    int code = tables.Valid() ? tables.Step() : tables.PrepareCode();
    if (code != SQLITE_ROW) {
        failure = {code, std::string("layout check: ") + sqlite3_errmsg(db_), MeansDamagedFile(code)};
        return false;
    }
    bool hasTable = tables.ColumnInt(1) > 0;
    bool isEmpty = tables.ColumnInt(0) == 0;
    tables.Reset();
    if (hasTable) {
        return PrepareStatements(failure);
    }
    if (!isEmpty) {
        failure = {SQLITE_FORMAT, "not a preference store: it holds other tables", true};
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::SetUpFile(OpenFailure& failure) {
    if (int code = sqlite3_exec(db_, kSetupSql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        failure = {code, std::string("journal setup: ") + sqlite3_errmsg(db_), MeansDamagedFile(code)};
        return false;
    }
    return statements_ || (CreateTable(failure) && PrepareStatements(failure));
}

bool SqlitePreferenceStore::CreateTable(OpenFailure& failure) {
    if (int code = sqlite3_exec(db_, kSchemaSql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        failure = {code, std::string("table setup: ") + sqlite3_errmsg(db_), MeansDamagedFile(code)};
        return false;
    }
    return true;
}

// A table named prefs whose columns do not fit our statements is another program's: a foreign layout.
bool SqlitePreferenceStore::PrepareStatements(OpenFailure& failure) {
    statements_ = std::make_unique<Statements>(db_);
    for (const SqliteStatement* statement : {&statements_->put, &statements_->erase, &statements_->all}) {
        if (!statement->Valid()) {
            const int code = statement->PrepareCode();
            failure = {code, std::string("store layout: ") + sqlite3_errmsg(db_),
                       MeansDamagedFile(code) || (code & 0xff) == SQLITE_ERROR};
            statements_.reset();
            return false;
        }
    }
    return true;
}

bool SqlitePreferenceStore::LoadEntries(OpenFailure& failure) {
    std::vector<PreferenceEntry> entries;
    if (int code = ReadAll(statements_->all, entries); code != SQLITE_DONE) {
        failure = {code, std::string("reading the stored values: ") + sqlite3_errmsg(db_), MeansDamagedFile(code)};
        return false;
    }
    Load(std::move(entries));
    return true;
}

// Plays on what the file holds, as far as it can be read, without ever writing to it.
void SqlitePreferenceStore::OpenReadOnly(const std::string& reason, const std::string& detail) {
    Close();
    std::string readProblem;
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        std::vector<PreferenceEntry> entries;
        if (ReadEntries(path_, entries, readProblem) || ReadPrivateCopy(path_, entries, readProblem)) {
            Load(std::move(entries));
            readProblem.clear();
        } else {
            readProblem = "; the stored values cannot be read either: " + readProblem;
        }
    }
    StopSaving(reason, detail + readProblem);
}

bool SqlitePreferenceStore::Persist(const std::vector<Change>& changes) {
    bool saved = Run("BEGIN IMMEDIATE");
    for (auto change = changes.begin(); saved && change != changes.end(); ++change) {
        saved = Apply(*change);
    }
    saved = saved && Run("COMMIT");
    if (saved) {
#ifdef __EMSCRIPTEN__
        BrowserStorage::Sync();  // the committed transaction goes on to the browser's storage
#endif
        return true;
    }
    const int code = sqlite3_extended_errcode(db_);
    const std::string detail = "saving " + std::to_string(changes.size()) + " change(s) to " + path_.string() + ": " +
                               sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);  // a failed commit may already have rolled back
    Close();
    StopSaving(CannotWrite(code, path_), detail);
    return false;
}

bool SqlitePreferenceStore::Apply(const Change& change) {
    SqliteStatement& statement = change.value ? statements_->put : statements_->erase;
    statement.BindText(1, change.key);
    if (const auto* number = change.value ? std::get_if<std::int64_t>(&*change.value) : nullptr) {
        statement.BindInt(2, *number);
    } else if (change.value) {
        statement.BindText(2, std::get<std::string>(*change.value));
    }
    // Reset keeps a failed step's error as the connection's, for the caller's report.
    const bool done = statement.Step() == SQLITE_DONE;
    statement.Reset();
    return done;
}

bool SqlitePreferenceStore::Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace engine
