/*
 * Exercises the lifetime and calling rules of the event hubs inside a running engine with one
 * empty scene. The dispatcher is created on first use and goes away with its scene, the global hub
 * is shared and has to be cleaned by hand, and the menu hub becomes reachable after Init until its
 * object dies. Several tests check for an instance before calling anything that would create one,
 * so the order of those lines matters.
 */
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/enums/UiEnums.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

using engine::Object;
using engine::Ref;

namespace {

class Listener final : public engine::Component {
public:
    std::vector<int> heard;
    // Records -1 for an event without a parameter. A parameter that is not an int makes any_cast
    // throw.
    void onJump(const std::any& param) { heard.push_back(param.has_value() ? std::any_cast<int>(param) : -1); }
};

class EventHubsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::registerScene("A", [](engine::Scene&) {});
        runtime.scenes().loadNow("A");
    }
    void TearDown() override {
        // The reward callbacks capture locals of a test by reference, so they are dropped before
        // the next test can raise the event.
        EventGlobalManager::Instance().delegateGetRewardTrans.clear();
        engine::SceneManager::unregisterAll();
    }
    engine::Runtime runtime;
};

TEST_F(EventHubsTest, DispatcherPassesTheParameterAndTheExtensionPostsNone) {
    Listener& listener = Object::create("listener").addComponent<Listener>();
    EventDispatcherExtension::RegisterListener(listener, EventID::REVIVE_HERO, &listener, &Listener::onJump);
    EventDispatcher::Instance().PostEvent(EventID::REVIVE_HERO, std::any(5));
    EventDispatcherExtension::PostEvent(listener, EventID::REVIVE_HERO);
    // Nobody listens to this event, so the list must stay at two entries.
    EventDispatcherExtension::PostEvent(listener, EventID::JUMP_DOWN);
    EXPECT_EQ(listener.heard, (std::vector<int>{5, -1}));
    // Removal has to name the same object and method as the registration.
    EventDispatcherExtension::RemoveListener(listener, EventID::REVIVE_HERO, &listener, &Listener::onJump);
    EventDispatcher::Instance().PostEvent(EventID::REVIVE_HERO, std::any(6));
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(EventHubsTest, EachSceneStartsWithAnEmptyDispatcher) {
    Listener& listener = Object::create("listener").addComponent<Listener>();
    // A Ref turns false once its target is destroyed, which makes the end of the old dispatcher
    // visible.
    Ref<EventDispatcher> first(EventDispatcher::Instance());
    first->RegisterListener(EventID::JUMP_DOWN, &listener, &Listener::onJump);
    Ref<Listener> kept(listener);
    // The listener survives the scene change, so its empty list proves that the registration was
    // lost and not the listener.
    runtime.scenes().dontDestroyOnLoad(listener.object());
    runtime.scenes().loadNow("A");
    EXPECT_FALSE(first);
    // Asked before the next line, because Instance creates a new dispatcher when there is none.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EventDispatcher::Instance().PostEvent(EventID::JUMP_DOWN);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->heard.empty());
}

TEST_F(EventHubsTest, RemovingWithoutADispatcherMakesAnEmptyOne) {
    ASSERT_FALSE(EventDispatcher::HasInstance());
    Listener& listener = Object::create("listener").addComponent<Listener>();
    // Even a removal goes through the creating accessor, so it leaves a new dispatcher in the
    // scene although there was nothing to remove.
    EventDispatcherExtension::RemoveListener(listener, EventID::SKILL_1, &listener, &Listener::onJump);
    EXPECT_TRUE(EventDispatcher::HasInstance());
    Object* holder = engine::findObject("Singleton - EventDispatcher");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getComponent<EventDispatcher>(), &EventDispatcher::Instance());
}

TEST_F(EventHubsTest, ALaterDispatcherRemovesItselfAndKeepsTheFirst) {
    EventDispatcher& first = EventDispatcher::Instance();
    Object& second = Object::create("second");
    second.addComponent<EventDispatcher>();
    // The request covers the whole object, not just the component, so a dispatcher should not
    // share an object with anything that has to survive.
    EXPECT_TRUE(second.destroyRequested());
    // Lets the requested destruction take place before checking that the first dispatcher is still
    // the one in use.
    runtime.step();
    EXPECT_EQ(&EventDispatcher::Instance(), &first);
}

TEST_F(EventHubsTest, RewardTransformIsTheLastAnswerOrNull) {
    auto& hub = EventGlobalManager::Instance();
    EXPECT_EQ(hub.OnGetRewardTransform(REWARD::GOLD), nullptr);
    Object& gold = Object::create("gold");
    Object& gem = Object::create("gem");
    int first = 0;
    int second = 0;
    hub.delegateGetRewardTrans.add(&first, [&](REWARD) { return &gold.transform(); });
    // Both listeners are asked and the later answer wins, even when it is null. For GOLD the first
    // returns a transform, but the second returns null, and so does the hub.
    hub.delegateGetRewardTrans.add(&second, [&](REWARD r) { return r == REWARD::GEM ? &gem.transform() : nullptr; });
    EXPECT_EQ(hub.OnGetRewardTransform(REWARD::GEM), &gem.transform());
    EXPECT_EQ(hub.OnGetRewardTransform(REWARD::GOLD), nullptr);
}

TEST_F(EventHubsTest, MenuHubIsTheInitialisedOneWhileItLives) {
    Object& root = Object::create("menu");
    auto& hub = root.addComponent<EventMainMenuManager>();
    // Adding the component is not enough: the hub is unreachable through instance until Init has
    // run.
    EXPECT_EQ(EventMainMenuManager::instance(), nullptr);
    hub.Init();
    EXPECT_EQ(EventMainMenuManager::instance(), &hub);
    // Raising with no listener has no effect, so callers need not check first.
    hub.OnClickOpenExtraPanel(5, false, true);
    int opened = -1;
    hub.delegateOnClickOpenExtraPanel.add(&opened, [&](int index, bool, bool) { opened = index; });
    hub.OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::SHOP), false, true);
    // Holds both when the index is passed on unchanged and when SHOP keeps the number 5.
    EXPECT_EQ(opened, 5);
    // The hub's object belongs to the scene, so loading the scene again destroys it and instance
    // goes back to null.
    runtime.scenes().loadNow("A");
    EXPECT_EQ(EventMainMenuManager::instance(), nullptr);
}

} // namespace
