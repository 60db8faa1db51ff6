#pragma once

#include "engine/prefs/PrefsWrite.h"
#include "engine/prefs/SqliteHandles.h"

#include <vector>

namespace engine {

// The statements a store's writes run, prepared once.
struct PrefsStatements {
    SqliteStatement put;
    SqliteStatement erase;
    SqliteStatement eraseAll;
};

// An open store's connection: commits groups of writes and copies the write-ahead log into the
// store file. One thread at a time uses it: the one opening the store, then the store's writer.
class PrefsConnection final {
public:
    // Takes a connection in WAL mode whose prefs table exists, and the statements prepared on it.
    PrefsConnection(SqliteConnection db, PrefsStatements statements);
    PrefsConnection(const PrefsConnection&) = delete;
    PrefsConnection& operator=(const PrefsConnection&) = delete;

    // One transaction for them all; a failure is logged and saves none of them.
    bool commit(const std::vector<PrefsGroup>& groups);
    // Passive: never waits for other connections, so it may copy only part of the log. True
    // when the whole log is in the store file, synced.
    bool checkpoint();
    // In the log and not yet copied into the store file.
    int logPages() const { return logPages_; }

private:
    bool run(const PrefsWrite& write);
    // Installed as SQLite's commit hook on the log, in place of its automatic checkpoint.
    static int onCommit(void* connection, sqlite3* db, const char* schema, int logPages);

    // Declared before the statements so that it is destroyed after them.
    SqliteConnection db_;
    PrefsStatements statements_;
    int logPages_ = 0;
};

} // namespace engine
