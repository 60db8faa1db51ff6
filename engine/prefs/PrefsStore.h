#pragma once

#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/SqliteHandles.h"

#include <optional>
#include <string>

namespace engine {

// The SQLite side of the preference store: the table prefs(key, type, value), one row a key,
// its statements prepared once. Each write is its own transaction, committed to the write-ahead
// log before the call returns, so a process killed right after it loses nothing. Failures are
// logged, never thrown.
class PrefsStore final {
public:
    // Opens or creates the store at path. A damaged or unreadable file is moved aside to
    // "<path>.corrupt-<timestamp>" and a fresh store started there; when no store file can be
    // opened at all, the store lives in memory for this session.
    explicit PrefsStore(const std::string& path);
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool isPersistent() const { return persistent_; }

    // The values found at open, handed over once.
    PrefsValues takeLoaded() { return std::move(loaded_); }

    void put(const std::string& key, const PrefsValue& value);
    void erase(const std::string& key);
    void eraseAll();

    // The save point: copies the write-ahead log into the store file once the log has grown
    // enough to be worth the two disk syncs that costs, so the log stays small.
    void flush();

private:
    struct OpenProblem {
        bool damaged;  // the file's contents are at fault, not the file system
        std::string reason;
    };

    std::optional<OpenProblem> open(const std::string& path);
    std::optional<OpenProblem> check();
    std::optional<OpenProblem> prepareWrites(const std::string& path, bool memory);
    std::optional<OpenProblem> load(const std::string& path);
    OpenProblem problem(int rc) const;
    void close();
    // Installed as SQLite's commit hook on the log, in place of its automatic checkpoint.
    static int onCommit(void* store, sqlite3* db, const char* schema, int logPages);
    // Passive: never waits for readers, so it may copy only part of the log.
    void checkpoint();

    // Declared before the statements so that it is destroyed after them.
    SqliteConnection db_;
    SqliteStatement put_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
    PrefsValues loaded_;
    int logPages_ = 0;  // in the log and not yet copied into the store file
    bool persistent_ = false;
};

} // namespace engine
