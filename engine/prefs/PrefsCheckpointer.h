#pragma once

#include "engine/prefs/SqliteHandles.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Copies a store's write-ahead log into the store file on a thread of its own, through a
// connection of its own, so that the disk syncs a copy takes never stall a frame. The copy
// changes nothing a crash could lose: every write is already committed to the log.
class PrefsCheckpointer final {
public:
    explicit PrefsCheckpointer(std::string path);
    // Waits for a copy under way; one merely asked for is dropped (the log keeps its writes).
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Asks for a copy; returns at once. Requests made while one runs fold into one more.
    void request();
    // Blocks until every copy asked for so far is done (tests, benchmarks).
    void waitIdle();

private:
    void run();
    void checkpoint();

    const std::string path_;
    SqliteConnection db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool requested_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
