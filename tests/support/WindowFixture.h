#pragma once

#include "support/Xvfb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace sdl_test {

// Window tests run on a private Xvfb started for the suite, with the software renderer
// (exact pixels, no GL). Without Xvfb they skip. A watchdog ends a hung program rather
// than let the test run wait on it; it allows a whole suite on a loaded machine and still
// fires before the test run's own 600 s timeout.
class WindowFixture : public ::testing::Test {
public:
    static constexpr unsigned kWatchdogSeconds = 540;

    static void SetUpTestSuite() {
        ::alarm(kWatchdogSeconds);
        server() = std::make_unique<testing_support::Xvfb>();
        display() = server()->start();
        if (!display()) return;
        ::setenv("DISPLAY", display()->c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    static void TearDownTestSuite() {
        server().reset();
        display().reset();
        ::alarm(0);
    }

protected:
    void SetUp() override {
        if (!display()) GTEST_SKIP() << "Xvfb is not available";
    }

private:
    static std::unique_ptr<testing_support::Xvfb>& server() {
        static std::unique_ptr<testing_support::Xvfb> s;
        return s;
    }
    static std::optional<std::string>& display() {
        static std::optional<std::string> d;
        return d;
    }
};

} // namespace sdl_test
