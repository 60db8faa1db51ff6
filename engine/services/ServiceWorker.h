#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine::services {

// The background thread of a service: jobs run one after another, off the main thread, as the
// SDKs' tasks complete. The thread starts with the first job and is joined on destruction;
// jobs still queued then run with cancelled = true, so every caller hears back.
class ServiceWorker final {
public:
    using Job = std::function<void(bool cancelled)>;

    explicit ServiceWorker(std::string name);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    void post(Job job);

private:
    void run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine::services
