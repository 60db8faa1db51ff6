/*
 * Runs posted jobs in order on one thread. post() queues under the mutex, run() takes a job out
 * and calls it unlocked, so a job may itself post; the destructor sets stopping_ and waits for the
 * queue to drain.
 */
#include "engine/services/ServiceWorker.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine::services {

ServiceWorker::ServiceWorker(std::string name) : name_(std::move(name)) {}

ServiceWorker::~ServiceWorker() {
    std::size_t queued = 0;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued = jobs_.size();
    }
    if (queued > 0) Log::info(name_, ": shutting down; cancelling ", queued, " queued task(s)");
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ServiceWorker::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Started under the lock, so simultaneous first posts cannot create two threads.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ServiceWorker::run() {
    for (;;) {
        Job job;
        bool cancelled = false;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // The wait ends with a job or a stop, so an empty queue here means stopping with
            // nothing left to run.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Read as each job is taken: one already running at shutdown keeps false.
            cancelled = stopping_;
        }
        // A throwing completion must not take the game down with the thread.
        try {
            job(cancelled);
        } catch (const std::exception& e) {
            Log::error(name_, ": a background task threw: ", e.what());
        } catch (...) {
            Log::error(name_, ": a background task threw");
        }
    }
}

} // namespace engine::services
