/*
 * Checks that runFrames() stops short of its count when a component calls quit() or the window
 * closes, and that a request made before the Runtime existed does not count. A QuitAt component
 * counts its updates and notes the quit callback, which shows in each test where the loop stopped.
 */
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/PlatformBackend.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuitAt final : public engine::Component {
public:
    int quitAt = 0;
    int updates = 0;
    bool quitCalled = false;
    void update() override {
        // The count is already 1 at the first comparison, so the default quitAt of 0 never matches
        // and such a component does not quit by itself.
        if (++updates == quitAt) engine::Application::quit();
    }
    void onApplicationQuit() override { quitCalled = true; }
};

TEST(Quit, EndsAFixedNumberOfFramesEarly) {
    engine::Runtime runtime;
    auto& c = engine::Object::create("quitter").addComponent<QuitAt>();
    c.quitAt = 3;
    runtime.runFrames(1000);
    EXPECT_EQ(c.updates, 3);
    EXPECT_TRUE(c.quitCalled);
}

// A window that is closed after a number of frames' events.
class ClosingWindow final : public engine::PlatformBackend {
public:
    explicit ClosingWindow(int closeAfter) : closeAfter_(closeAfter) {}
    bool headless() const override { return false; }
    void pollEvents(engine::Input&) override { ++polls_; }
    // Time advances by a sixtieth of a second with each poll, so the clock is steady and needs no
    // real waiting.
    double now() const override { return polls_ / 60.0; }
    void pace(double, int) override {}
    bool quitRequested() const override { return polls_ >= closeAfter_; }

private:
    int closeAfter_;
    int polls_ = 0;
};

TEST(Quit, AClosedWindowEndsAFixedNumberOfFrames) {
    engine::Runtime runtime;
    runtime.setBackend(std::make_unique<ClosingWindow>(4));
    auto& c = engine::Object::create("player").addComponent<QuitAt>();
    runtime.runFrames(1000);
    // The close request turns true with the fourth poll, and that frame still gets its update.
    EXPECT_EQ(c.updates, 4);
    EXPECT_TRUE(c.quitCalled);
}

TEST(Quit, ARequestMadeBeforeTheRuntimeIsForgotten) {
    engine::Application::quit();
    engine::Runtime runtime;
    auto& c = engine::Object::create("player").addComponent<QuitAt>();
    runtime.runFrames(5);
    EXPECT_EQ(c.updates, 5);
    EXPECT_FALSE(c.quitCalled);
}

} // namespace
