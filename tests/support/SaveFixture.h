/*
 * Isolates each test's saved preferences in a temporary folder and puts both engine clocks under
 * the test's control. SetUp points the data path at the folder before dropping the current store,
 * so that the next one is opened there. TearDown releases the store before deleting its folder.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "support/ZoneScope.h"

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

using testing_support::kCentralEurope;
using testing_support::ZoneScope;

// A fresh preference store in a folder of its own, and both clocks held still: the
// tamper-free one at `now`, the device one an hour later.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once, and the counter separates tests
        // within one program.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zh-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier process with the same id would bring old values into the
        // test.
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
        // With the error code given, a failed delete does not throw out of TearDown.
        std::filesystem::remove_all(folder_, ec);
    }

    engine::Prefs& store() { return engine::Prefs::instance(); }

    // Declared before the clocks because both are initialised from it: 07:08:09 for the
    // tamper-free one, 08:08:09 for the device.
    const engine::DateTime now = engine::DateTime::fromCivil(2024, 5, 6, 7, 8, 9, engine::DateTimeKind::Local);
    std::shared_ptr<engine::ManualClock> tamperFree = std::make_shared<engine::ManualClock>(now);
    std::shared_ptr<engine::ManualClock> device = std::make_shared<engine::ManualClock>(now.addSeconds(3600));

private:
    std::filesystem::path folder_;
};

} // namespace save_test
