#include "engine/prefs/PrefsCheckpointer.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

PrefsCheckpointer::PrefsCheckpointer(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PrefsCheckpointer::request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void PrefsCheckpointer::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (!requested_ && !busy_) || stopping_; });
}

void PrefsCheckpointer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        busy_ = true;
        lock.unlock();
        checkpoint();
        lock.lock();
        busy_ = false;
        if (!requested_) idle_.notify_all();
    }
    db_.reset();
    idle_.notify_all();
}

void PrefsCheckpointer::checkpoint() {
    if (!db_) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) {
            Log::warning("Prefs: the log copier cannot open ", path_, ": ", sqlite3_errstr(rc));
            db_.reset();
            return;
        }
        // Closing this connection must not copy the log on its own, at a moment nobody chose.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // Passive: never waits for the game's connection, so it may copy only part of the log;
    // nothing is lost when it fails, the writes stay in the log for the next copy.
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::warning("Prefs: checkpoint failed: ", sqlite3_errmsg(db_.get()));
}

} // namespace engine
