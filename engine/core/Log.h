#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: every line goes to stderr and, with its UTC time, to "log.txt" in the data
// folder; lines logged before that file opens are written to it once it does. Each run starts
// the file with a header line; past a size the file becomes "log.1.txt" and a new one starts.
// Extra sinks (tests, an on-screen console) can listen in.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args>
    static void info(const Args&... args) { write(LogLevel::Info, concat(args...)); }
    template <typename... Args>
    static void warning(const Args&... args) { write(LogLevel::Warning, concat(args...)); }
    template <typename... Args>
    static void error(const Args&... args) { write(LogLevel::Error, concat(args...)); }

    static void write(LogLevel level, std::string_view message);

    // Returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);

    // Opens (or reopens) the log file in the given folder, writing the header line first (when
    // given); an empty path closes it.
    static void setFileFolder(const std::string& folder, const std::string& header = {});
    static constexpr std::uintmax_t kDefaultFileLimit = 1u << 20;
    static void setFileLimit(std::uintmax_t bytes);
    static void setStderrEnabled(bool enabled);

    template <typename... Args>
    static std::string concat(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

// Records log lines while alive; used by tests to assert on warnings and errors. Lines may
// come from worker threads, so every access takes the lock.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines() const;
    bool contains(LogLevel level, std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int sink_ = -1;
};

} // namespace engine
