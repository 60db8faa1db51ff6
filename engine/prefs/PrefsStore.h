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

    // Copies the write-ahead log into the store file without waiting for readers.
    void checkpoint();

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

    // Declared before the statements so that it is destroyed after them.
    SqliteConnection db_;
    SqliteStatement put_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
    PrefsValues loaded_;
    bool persistent_ = false;
};

} // namespace engine
