#pragma once

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace save_test {

// POSIX zone rules, so the tests need no time zone database: UTC+1, UTC+2 in summer.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Puts the process in a time zone for the scope of a test.
class ZoneScope final {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> previous_;
};

// A fresh preference store in a folder of its own, and both clocks held still: the
// tamper-free one at `now`, the device one an hour later.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("zh-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Paths::setDataDir(folder_.string());
        engine::Prefs::resetInstance();
        engine::Clocks::setTamperFree(tamperFree);
        engine::Clocks::setDevice(device);
    }
    void TearDown() override {
        engine::Clocks::reset();
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    engine::Prefs& store() { return engine::Prefs::instance(); }

    const engine::DateTime now = engine::DateTime::fromCivil(2024, 5, 6, 7, 8, 9, engine::DateTimeKind::Local);
    std::shared_ptr<engine::ManualClock> tamperFree = std::make_shared<engine::ManualClock>(now);
    std::shared_ptr<engine::ManualClock> device = std::make_shared<engine::ManualClock>(now.addSeconds(3600));

private:
    std::filesystem::path folder_;
};

} // namespace save_test
