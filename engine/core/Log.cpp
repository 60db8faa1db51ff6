#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    std::ofstream file;
    bool toStderr = true;
};

LogState& state() {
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

} // namespace

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) {
            std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
        }
        if (s.file.is_open()) {
            s.file << prefix(level) << message << '\n';
            s.file.flush();
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that they may log or remove themselves.
    for (auto& [id, sink] : sinks) {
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

void Log::setFileFolder(const std::string& folder) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.file.close();
    if (folder.empty()) {
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    s.file.open(std::filesystem::path(folder) / "log.txt", std::ios::app);
    if (!s.file.is_open() && s.toStderr) {
        std::fprintf(stderr, "[warning] cannot open the log file in %s\n", folder.c_str());
    }
}

void Log::setStderrEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

LogCapture::LogCapture() {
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
