/*
 * Checks a store file's first 16 bytes and renames a damaged store out of the way. Neither step
 * calls SQLite, so both work on a file it would refuse or alter. The rename picks a name free for
 * both the store and its log, then moves the store before its companion files.
 */
#include "engine/prefs/StoreFiles.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string utcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool moveFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing.
    fs::rename(from, to, ec);
    if (ec) Log::error("Prefs: cannot move ", from, " to ", to, ": ", ec.message());
    return !ec;
}

} // namespace

std::string moveStoreAside(const std::string& path) {
    const std::string stem = path + ".corrupt-" + utcTimestamp();
    std::string aside = stem;
    std::error_code ec;
    // A second damaged store within the same second must not overwrite the first one kept.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
        // Built from the stem each time, so the tries end in -2, -3 and so on.
        aside = stem + "-" + std::to_string(n);
    }
    if (!moveFile(path, aside)) return {};
    for (const char* suffix : {"-wal", "-shm", "-pending"}) {
        if (fs::exists(path + suffix, ec) && !moveFile(path + suffix, aside + suffix)) return {};
    }
    return aside;
}

std::optional<std::string> storeHeaderProblem(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::string("cannot be read: ") + std::strerror(errno);
    char header[16] = {};
    if (!in.read(header, sizeof header)) return "too short for a database";
    // All 16 bytes count: the 15 characters and the literal's closing zero, which the file header
    // has too.
    if (std::memcmp(header, "SQLite format 3", sizeof header) != 0) return "not an SQLite database";
    return std::nullopt;
}

} // namespace engine
