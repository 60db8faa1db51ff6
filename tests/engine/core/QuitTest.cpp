#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

class QuitAt final : public engine::Component {
public:
    int quitAt = 0;
    int updates = 0;
    bool quitCalled = false;
    void update() override {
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

TEST(Quit, ARequestMadeBeforeTheRuntimeIsForgotten) {
    engine::Application::quit();
    engine::Runtime runtime;
    auto& c = engine::Object::create("player").addComponent<QuitAt>();
    runtime.runFrames(5);
    EXPECT_EQ(c.updates, 5);
    EXPECT_FALSE(c.quitCalled);
}

} // namespace
