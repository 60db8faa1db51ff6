#pragma once

#include "engine/prefs/PrefsWrite.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// "<store>-pending": the store's groups of writes, appended as they are made and before the
// store's own thread commits them, so that a process killed in between loses nothing. An append
// is one write call and no disk sync: the system keeps what a killed process wrote. A power cut
// can tear its end, which its checksums notice. Replaying it is harmless, as each group sets
// what it sets whatever came before it; so it starts over once everything in it is in the store.
//
// The file: a header (magic, format version, epoch), then each group as its length, a checksum
// of the epoch and the group, and the group. Starting over writes a header with the next epoch
// and leaves the old groups behind it, where the epoch in their checksum ends a read.
class PrefsJournal final {
public:
    PrefsJournal() = default;
    ~PrefsJournal();
    PrefsJournal(const PrefsJournal&) = delete;
    PrefsJournal& operator=(const PrefsJournal&) = delete;

    static std::string pathFor(const std::string& storePath);

    // The groups the journal beside the store holds, in the order they were made. A damaged
    // journal gives the groups before the damage, and a log line.
    static std::vector<PrefsGroup> read(const std::string& storePath);

    // Opens or makes the journal, for this process alone. False, after a log line, when that
    // cannot be (another copy of the game has it).
    bool lock(const std::string& storePath);
    bool isOpen() const { return fd_ >= 0; }

    // Starts it over holding only the groups given (those not yet in the store).
    void start(const std::vector<PrefsGroup>& kept);
    void append(const PrefsGroup& group);
    // Starts it over with this group alone; only once every group in it is in the store.
    // Returns at once: sync() then makes the restart outlast a power cut.
    void restartWith(const PrefsGroup& group);
    void sync();
    // Closes it, and removes the file when it holds nothing the store lacks.
    void close(bool allSaved);

private:
    void encodeHeader();
    void encode(const PrefsGroup& group);
    void write(std::int64_t at);

    std::string path_;
    std::atomic<int> fd_ = -1;  // synced from the writer's thread
    std::uint64_t epoch_ = 0;
    std::int64_t end_ = 0;
    std::string buffer_;  // kept between appends for its capacity
};

} // namespace engine
