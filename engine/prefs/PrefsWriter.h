#pragma once

#include "engine/prefs/PrefsConnection.h"
#include "engine/prefs/PrefsJournal.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Where the store's writes leave the calling thread: each group goes into the journal, which a
// killed process keeps, and on to a thread of the writer's own that commits it to the store and
// copies the write-ahead log into the store file as it grows. So no call waits for the disk:
// not the commits, not the log's copies, not its restarts with the sync each takes. Nor for
// that thread: the caller never blocks on a lock it holds nor wakes it through a condition
// variable, whose signal can wait for a waiter the system has not run yet.
//
// One calling thread (the game's main thread) makes every call.
class PrefsWriter final {
public:
    // keepJournal: the journal holds groups the store lacks, so it must not start over.
    PrefsWriter(std::unique_ptr<PrefsConnection> connection, std::unique_ptr<PrefsJournal> journal, bool keepJournal);
    // Commits every group and copies the whole log into the store file first.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void write(PrefsGroup group);
    // The save point: has the log copied once it has grown enough to be worth the two disk
    // syncs a copy costs.
    void requestCheckpoint();
    // Blocks until every group written so far is committed and the copies asked for are done
    // (tests, benchmarks).
    void waitIdle();

private:
    // Hands what the caller gathered to the thread: at once when the thread holds no lock
    // (or when told to wait), else at the next call.
    void handOver(bool wait);
    void run();
    // One turn of the thread: commits, and copies the log when it is due (all of it, when whole).
    void work(const std::vector<PrefsGroup>& groups, std::uint64_t last, bool checkpointAsked, bool whole);

    std::unique_ptr<PrefsConnection> connection_;
    std::unique_ptr<PrefsJournal> journal_;

    // The caller's side.
    std::vector<PrefsGroup> gathered_;
    bool checkpointGathered_ = false;
    std::uint64_t written_ = 0;  // groups written so far
    std::uint64_t inJournal_ = 0;  // groups in the journal since it last started over

    // Shared, under the mutex.
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<PrefsGroup> queue_;
    std::uint64_t queuedLast_ = 0;  // the number of the last group queued
    bool checkpointAsked_ = false;
    bool busy_ = false;
    bool stopping_ = false;

    // Bumped to wake the thread.
    std::atomic<std::uint32_t> signal_ = 0;
    // Groups up to this number are in the store file, synced: once it reaches every group
    // written, the journal may start over. Never moves while the journal must be kept.
    std::atomic<std::uint64_t> saved_ = 0;
    // The journal started over: the thread syncs it before committing anything newer, so a
    // power cut cannot leave the old one to be replayed over newer writes.
    std::atomic<bool> restarted_ = false;
    // The thread's: a commit failed, so its writes are only in the journal, which therefore
    // never starts over this session and the next start saves them.
    bool lost_;

    // Declared last, so it starts once everything it uses is made.
    std::thread thread_;
};

} // namespace engine
