/*
 * Checks a badge that shows or hides a marker object according to its own test. The badge subclass
 * counts how often it is asked, and the tests send update events through the global manager to see
 * which of them reach it. Init does the first test and starts the listening, and destroying the
 * badge must end it.
 */
#include "support/FreshWorld.h"

#include "engine/core/Object.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/core/events/EventGlobalManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::FreshWorld;

class ClaimBadge final : public AbsNotify {
public:
    // The answer a test wants CanShow to give; the marker follows it at the next update.
    bool claimable = false;
    int tests = 0;
    bool CanShow() override {
        ++tests;
        return claimable;
    }
};

class Badges : public ::testing::Test {
protected:
    std::optional<FreshWorld> world;
    ClaimBadge* badge = nullptr;
    engine::Object* marker = nullptr;

    void SetUp() override {
        world.emplace();
        engine::Object& button = engine::Object::create("DailyQuestButton");
        marker = &engine::Object::create("Badge", &button);
        badge = &button.addComponent<ClaimBadge>();
        badge->idNotify = ID_EVENT_NOTIFY::DAILY_QUEST;
        badge->notify = marker;
    }
    static void raise(ID_EVENT_NOTIFY kind) { EventGlobalManager::Instance().delegateUpdateNotify.dispatch(kind); }
};

TEST_F(Badges, TestOnInitAndOnEveryUpdateOfTheirKindOnly) {
    badge->claimable = true;
    raise(ID_EVENT_NOTIFY::DAILY_QUEST);
    EXPECT_EQ(badge->tests, 0) << "silent before Init";
    badge->Init();
    EXPECT_TRUE(marker->activeSelf());
    badge->Init();
    badge->claimable = false;
    raise(ID_EVENT_NOTIFY::QUEST);
    EXPECT_TRUE(marker->activeSelf()) << "another kind";
    raise(ID_EVENT_NOTIFY::DAILY_QUEST);
    EXPECT_FALSE(marker->activeSelf());
    // Each Init tests once and the matching event once, which makes 3. The other kind adds
    // nothing, and a doubled listener would make it 4.
    EXPECT_EQ(badge->tests, 3) << "one listener however often Init runs";
}

TEST_F(Badges, ADestroyedBadgeStopsListening) {
    badge->Init();
    const int before = badge->tests;
    engine::Object::destroy(&badge->object());
    // The step lets the destruction take effect before the event is sent, since a listener left
    // behind would then point at a dead badge.
    world->step();
    raise(ID_EVENT_NOTIFY::DAILY_QUEST);
    EXPECT_EQ(EventGlobalManager::Instance().delegateUpdateNotify.count(), 0u);
    EXPECT_GE(before, 1);
}

} // namespace
