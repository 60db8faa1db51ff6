/*
 * Sends each log line to stderr, the log file and the registered sinks, all through one
 * process-wide state guarded by a single mutex. Log::write does the stderr and file work under the
 * lock, or holds the line in memory until a file opens, then copies the sinks and calls them with
 * the lock released. Log::setFileFolder opens the file, writes the header and then the held lines.
 * LogCapture is one such sink, with its own mutex around what it records.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Lines written before the log file opens (the window being set up) wait for it, up to this many.
constexpr std::size_t kEarlyLines = 256;

// Every field is read and written with the mutex held; rotate and writeFileLine don't lock, so
// their callers must.
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    std::ofstream file;
    std::filesystem::path filePath;
    std::uintmax_t fileBytes = 0;
    std::uintmax_t fileLimit = Log::kDefaultFileLimit;
    // Stays true after the file is closed, so lines logged from then on are not held back for a
    // later file.
    bool fileEverOpened = false;
    std::vector<std::string> early;
    bool toStderr = true;
};

LogState& state() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    // strftime returns the 19 characters it wrote, without the terminator, so the milliseconds go
    // straight after them, zero-padded: 7 ms gives ".007Z".
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

// The previous file is kept as log.1.txt, so a long session never fills the disk yet the run
// before it can still be read.
void rotate(LogState& s) {
    s.file.close();
    std::error_code ec;
    std::filesystem::rename(s.filePath, std::filesystem::path(s.filePath).replace_filename("log.1.txt"), ec);
    s.file.open(s.filePath, std::ios::trunc);
    s.fileBytes = 0;
}

void writeFileLine(LogState& s, const std::string& line) {
    // Checked before writing, so the line that crosses the limit stays whole: with a limit of 100
    // and 95 bytes used, a 20-character line brings the count to 116 and the next line rotates.
    if (s.fileBytes >= s.fileLimit) rotate(s);
    if (!s.file.is_open()) return;
    s.file << line << '\n';
    s.file.flush();
    s.fileBytes += line.size() + 1;
}

} // namespace

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) {
            // A string_view need not end in a null, so the length is passed explicitly.
            std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
        }
        std::string line = timestamp() + " " + prefix(level) + std::string(message);
        if (s.file.is_open()) {
            writeFileLine(s, line);
        } else if (!s.fileEverOpened && s.early.size() < kEarlyLines) {
            s.early.push_back(std::move(line));
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that they may log or remove themselves.
    for (auto& [id, sink] : sinks) {
        // Ids only grow and the map is ordered by them, so sinks run in the order they were added.
        sink(level, message);
    }
}

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::setFileFolder(const std::string& folder, const std::string& header) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Opening an ofstream that is already open fails, so the old file is closed first.
    s.file.close();
    if (folder.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    s.filePath = std::filesystem::path(folder) / "log.txt";
    s.file.open(s.filePath, std::ios::app);
    if (!s.file.is_open()) {
        // Printed directly because Log::write would lock the mutex this function already holds.
        if (s.toStderr) std::fprintf(stderr, "[warning] cannot open the log file in %s\n", folder.c_str());
        return;
    }
    const auto size = std::filesystem::file_size(s.filePath, ec);
    // The file is opened for appending, so earlier runs' bytes count towards the limit.
    s.fileBytes = ec ? 0 : size;
    s.fileEverOpened = true;
    if (!header.empty()) writeFileLine(s, timestamp() + " ==== " + header);
    for (const auto& line : s.early) writeFileLine(s, line);
    s.early.clear();
    s.early.shrink_to_fit();
}

void Log::setFileLimit(std::uintmax_t bytes) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.fileLimit = bytes;
}

void Log::setStderrEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

LogCapture::LogCapture() {
    // The sink captures this, so the object must stay where it is; the destructor removes the
    // sink.
    sink_ = Log::addSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::removeSink(sink_); }

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        // An empty fragment matches every line of the given level.
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_) {
        n += line.level == level ? 1 : 0;
    }
    return n;
}

} // namespace engine
