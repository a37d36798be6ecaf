#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared SQLite statement. Values only ever reach SQL through bound parameters.
class SqliteStatement {
public:
    // Prepares sql on db; when that fails, Valid() is false and PrepareCode() holds the SQLite result code.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement_ != nullptr; }
    int PrepareCode() const { return prepareCode_; }

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ends the statement's use: releases its read lock and clears the bindings.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int prepareCode_ = 0;
};

}  // namespace engine
