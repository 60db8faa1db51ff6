#pragma once

#include "engine/prefs/PrefsConnection.h"
#include "engine/prefs/PrefsValue.h"
#include "engine/prefs/PrefsWrite.h"
#include "engine/prefs/PrefsWriter.h"
#include "engine/prefs/SqliteHandles.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// The SQLite side of the preference store: the table prefs(key, type, value), one row a key.
// A write returns once it is in the store's journal, which survives the process being killed
// right after it; the store's own thread commits it and copies the write-ahead log, so the
// caller never waits for SQLite or the disk. Writes between begin() and commit() are one group,
// journaled and committed together, kept all or not at all. Failures are logged, never thrown.
class PrefsStore final {
public:
    // Opens or creates the store at path, saving what the journal of a killed session holds. A
    // damaged or unreadable file is moved aside to "<path>.corrupt-<timestamp>" and a fresh store
    // started there; when no store file can be opened at all, nothing is kept past this session;
    // one that opens only for reading gives its values and keeps nothing written.
    explicit PrefsStore(const std::string& path);
    // Commits every write and copies the whole log into the store file.
    ~PrefsStore();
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
    // a copy costs, has it copied into the store file on the store's thread.
    void flush();
    // Returns once the writes so far are committed and the copies asked for are done (tests,
    // benchmarks).
    void waitForCheckpoints();

private:
    struct OpenProblem {
        bool damaged;  // the file's contents are at fault, not the file system
        std::string reason;
    };

    std::optional<OpenProblem> open(const std::string& path);
    // Hands the open store to its writer, once what a killed session left in the journal is in it.
    void startWriting(const std::string& path);
    // The saved values of a store that cannot be written (a read-only folder or file); no
    // statements are prepared, so every write is left to the in-memory cache.
    bool openReadOnly(const std::string& path);
    std::optional<OpenProblem> check();
    std::optional<OpenProblem> prepareWrites(const std::string& path);
    std::optional<OpenProblem> load(const std::string& path);
    OpenProblem problem(int rc) const;
    void close();
    void write(PrefsWrite write);

    // The connection while the store opens; the writer owns it after. Declared before the
    // statements so that it is destroyed after them.
    SqliteConnection db_;
    PrefsStatements statements_;
    PrefsGroup group_;  // the writes since begin()
    bool grouping_ = false;
    PrefsValues loaded_;
    std::string opening_;  // the path being opened, for the reasons of a failure
    bool persistent_ = false;
    std::unique_ptr<PrefsWriter> writer_;
};

} // namespace engine
