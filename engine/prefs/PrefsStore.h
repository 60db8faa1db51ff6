#pragma once

#include "engine/prefs/PrefsCheckpointer.h"
#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/SqliteHandles.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// The SQLite side of the preference store: the table prefs(key, type, value), one row a key,
// its statements prepared once. Each write is its own transaction, committed to the write-ahead
// log before the call returns, so a process killed right after it loses nothing; writes between
// begin() and commit() are one transaction instead, kept all or not at all. Failures are logged,
// never thrown.
class PrefsStore final {
public:
    // Opens or creates the store at path. A damaged or unreadable file is moved aside to
    // "<path>.corrupt-<timestamp>" and a fresh store started there; when no store file can be
    // opened at all, the store lives in memory for this session; one that opens only for
    // reading gives its values and keeps nothing written.
    explicit PrefsStore(const std::string& path);
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool isPersistent() const { return persistent_; }

    // The values found at open, handed over once.
    PrefsValues takeLoaded() { return std::move(loaded_); }

    void put(const std::string& key, const PrefsValue& value);
    void erase(const std::string& key);
    void eraseAll();

    // The writes from here to commit() are committed together. Not nested: Prefs counts groups.
    void begin();
    void commit();

    // The save point: once the write-ahead log has grown enough to be worth the two disk syncs
    // a copy costs, has it copied into the store file off the calling thread, so the log stays
    // small and the caller never waits for the disk.
    void flush();
    // Returns once the copies asked for so far are done (tests, benchmarks).
    void waitForCheckpoints();

private:
    struct OpenProblem {
        bool damaged;  // the file's contents are at fault, not the file system
        std::string reason;
    };

    std::optional<OpenProblem> open(const std::string& path);
    // The saved values of a store that cannot be written (a read-only folder or file); no
    // statements are prepared, so every write is left to the in-memory cache.
    bool openReadOnly(const std::string& path);
    std::optional<OpenProblem> check();
    std::optional<OpenProblem> prepareWrites(const std::string& path, bool memory);
    std::optional<OpenProblem> load(const std::string& path);
    OpenProblem problem(int rc) const;
    void close();
    // Installed as SQLite's commit hook on the log, in place of its automatic checkpoint.
    static int onCommit(void* store, sqlite3* db, const char* schema, int logPages);
    // Passive, on the calling thread: never waits for readers, so it may copy only part of the log.
    void checkpointHere();

    // Declared before the statements so that it is destroyed after them.
    SqliteConnection db_;
    SqliteStatement put_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
    bool grouping_ = false;  // a transaction of ours is open
    PrefsValues loaded_;
    std::string opening_;  // the path being opened, for the reasons of a failure
    int logPages_ = 0;  // in the log and not yet copied into the store file
    bool persistent_ = false;
    // Declared last, so its thread stops before the connection closes.
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
};

} // namespace engine
