#pragma once

#include "engine/prefs/PrefsValue.h"

#include <memory>
#include <string>

namespace engine {

class PrefsStore;

// The preference store the game's save layer sits on: typed int, float and string values by
// key, in an SQLite file. Reads come from memory, as they are frequent; every set and delete
// survives the process being killed right after it, and reaches the file on a thread of the
// store's own, so no call waits for the disk.
// A damaged file is moved aside and a fresh store started; a store that cannot be opened at all
// lives in memory. Errors are logged, never thrown.
//
// Main thread only: the game never touches it from elsewhere, so it takes no locks.
class Prefs final {
public:
    explicit Prefs(std::string filePath);
    // Flushes.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The game's store, Paths::dataDir()/prefs.sqlite, opened on first use. The game calls
    // resetInstance() before leaving main, so that closing it can still log.
    static Prefs& instance();
    // Closes the game's store; the next instance() reopens it, at a changed data folder too.
    static void resetInstance();

    bool hasKey(const std::string& key) const;
    // A key holding another type reads as the default.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    // A set replaces the key's value whatever its type was.
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    void deleteKey(const std::string& key);
    void deleteAll();

    // Groups the sets and deletes made while it lives into one transaction, so an action that
    // pays, grants and marks is saved whole or not at all, even when the process is killed in
    // the middle. Reads see each write at once. Groups nest; the outermost one commits.
    //     { engine::Prefs::Group group(prefs); pay(); grant(); markClaimed(); }
    class Group final {
    public:
        explicit Group(Prefs& prefs);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        Prefs& prefs_;
    };

    // The game's save point. Sets are already safe when they return; this has the store's
    // write-ahead log copied into the store file once it has grown, so it stays small.
    void flush();
    // Blocks until every write so far is in the store file's log and the copies asked for are
    // done (tests, benchmarks).
    void waitForWrites();

    const std::string& path() const { return path_; }
    // False when the file could not be opened and values last only this session.
    bool isPersistent() const;

private:
    template <typename T>
    T get(const std::string& key, const T& def) const;
    void set(const std::string& key, PrefsValue value);

    std::string path_;
    std::unique_ptr<PrefsStore> store_;
    PrefsValues cache_;
    int groupDepth_ = 0;
};

} // namespace engine
