#pragma once

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Network.h"
#include "engine/services/Services.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// One line of the analytics record: kind ("event", "userProperty", ...), name and parameters.
struct AnalyticsLine {
    std::string kind;
    std::string name;
    nlohmann::ordered_json params;
};

// A fresh game for one test: a data folder of its own (the player's disk) holding the service
// settings of the case (services.json), a fresh preference store over it, then a runtime,
// whose world is the game's state. Ad fills and placeholder videos are made short so that a
// video plays out in a few frames.
class FreshWorld {
public:
    explicit FreshWorld(nlohmann::json settings = nlohmann::json::object()) : folder_(makeFolder(settings)) {
        engine::Prefs::resetInstance();
        runtime.emplace();
    }
    ~FreshWorld() {
        runtime.reset();
        engine::MainThreadDispatcher::clear();
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        engine::services::Network::setInternetReachable(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    FreshWorld(const FreshWorld&) = delete;
    FreshWorld& operator=(const FreshWorld&) = delete;

    engine::services::Services& services() { return engine::services::Services::current(); }
    const std::filesystem::path& folder() const { return folder_; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->step();
    }
    // Steps until the condition holds; false if it never did within the frames. Each frame
    // also gives the services' worker threads a moment, as real frames would.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            runtime->step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    std::vector<AnalyticsLine> analytics() {
        std::vector<AnalyticsLine> out;
        std::ifstream in(services().analytics().filePath());
        std::string line;
        while (std::getline(in, line)) {
            const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
            if (json.is_discarded()) continue;
            out.push_back({json.value("kind", ""), json.value("name", ""),
                           json.contains("params") ? json["params"] : nlohmann::ordered_json::object()});
        }
        return out;
    }
    // The names of the analytics events, in order.
    std::vector<std::string> eventNames() {
        std::vector<std::string> out;
        for (const auto& line : analytics()) {
            if (line.kind == "event") out.push_back(line.name);
        }
        return out;
    }

    std::optional<engine::Runtime> runtime;

private:
    static std::filesystem::path makeFolder(nlohmann::json settings) {
        static std::atomic<int> counter{0};
        auto folder = std::filesystem::temp_directory_path() /
                      ("zh-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Paths::setDataDir(folder.string());
        if (!settings.contains("adFillDelaySeconds")) settings["adFillDelaySeconds"] = 0.0;
        if (!settings.contains("adDurationSeconds")) settings["adDurationSeconds"] = 0.1;
        std::ofstream(folder / "services.json") << settings.dump();
        return folder;
    }

    std::filesystem::path folder_;
};

} // namespace testing_support
