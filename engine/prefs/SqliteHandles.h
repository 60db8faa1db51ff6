#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};

struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

// Owning handles, so a connection and its statements are released on every way out.
// A statement must be destroyed before its connection.
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

} // namespace engine
