#include "engine/prefs/PrefsWriter.h"

#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace engine {
namespace {

// A copy syncs the disk twice, while the writes it copies are already safe in the log and the
// journal; a save point asks for one only once this much has gathered.
constexpr int kFlushCheckpointPages = 64;
// SQLite's own automatic checkpoint, which the commit hook replaces, for a game that seldom
// reaches a save point.
constexpr int kAutoCheckpointPages = 1000;

// The writes can wait; a frame cannot. A batch thread is never run in place of the thread
// that woke it. (No lower priority: a thread cannot raise it again to save at the end.)
void yieldToTheGame() {
#if defined(__linux__)
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
#endif
}

} // namespace

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsConnection> connection, std::unique_ptr<PrefsJournal> journal,
                         bool keepJournal)
    : connection_(std::move(connection)), journal_(std::move(journal)), inJournal_(keepJournal ? 1 : 0),
      lost_(keepJournal), thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
    handOver(true);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    signal_.fetch_add(1, std::memory_order_release);
    signal_.notify_one();
    thread_.join();
    journal_->close(!lost_ && saved_.load() == written_);
}

void PrefsWriter::write(PrefsGroup group) {
    if (inJournal_ > 0 && saved_.load(std::memory_order_acquire) == written_) {
        journal_->restartWith(group);
        inJournal_ = 1;
        restarted_.store(true, std::memory_order_release);
    } else {
        journal_->append(group);
        ++inJournal_;
    }
    ++written_;
    gathered_.push_back(std::move(group));
    handOver(false);
}

void PrefsWriter::requestCheckpoint() {
    checkpointGathered_ = true;
    handOver(false);
}

void PrefsWriter::waitIdle() {
    handOver(true);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !checkpointAsked_ && !busy_; });
}

void PrefsWriter::handOver(bool wait) {
    if (gathered_.empty() && !checkpointGathered_) return;
    std::unique_lock lock(mutex_, std::defer_lock);
    if (wait) {
        lock.lock();
    } else if (!lock.try_lock()) {
        return;
    }
    if (queue_.empty()) {
        queue_.swap(gathered_);
    } else {
        for (PrefsGroup& group : gathered_) queue_.push_back(std::move(group));
        gathered_.clear();
    }
    queuedLast_ = written_;
    checkpointAsked_ = checkpointAsked_ || checkpointGathered_;
    checkpointGathered_ = false;
    lock.unlock();
    signal_.fetch_add(1, std::memory_order_release);
    signal_.notify_one();
}

void PrefsWriter::run() {
    yieldToTheGame();
    for (;;) {
        const std::uint32_t seen = signal_.load(std::memory_order_acquire);
        std::unique_lock lock(mutex_);
        const bool stopping = stopping_;
        const std::vector<PrefsGroup> groups = std::exchange(queue_, {});
        const std::uint64_t last = queuedLast_;
        const bool asked = std::exchange(checkpointAsked_, false);
        if (groups.empty() && !asked && !stopping) {
            lock.unlock();
            signal_.wait(seen, std::memory_order_acquire);
            continue;
        }
        busy_ = true;
        lock.unlock();
        work(groups, last, asked, stopping);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
        if (stopping && queue_.empty()) return;
    }
}

void PrefsWriter::work(const std::vector<PrefsGroup>& groups, std::uint64_t last, bool checkpointAsked, bool whole) {
    if (restarted_.exchange(false, std::memory_order_acquire)) journal_->sync();
    if (!groups.empty() && !connection_->commit(groups)) lost_ = true;
    const int due = whole ? 0 : checkpointAsked ? kFlushCheckpointPages : kAutoCheckpointPages;
    if (connection_->logPages() < due || !connection_->checkpoint() || lost_) return;
    saved_.store(last, std::memory_order_release);
}

} // namespace engine
