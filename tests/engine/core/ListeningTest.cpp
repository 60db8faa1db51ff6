/*
 * Checks that listeners hooked up through a Listening member come off a global relay and a hub's
 * multicast when their component is destroyed, and that a hub may go first. Each test makes a
 * Runtime, creates the objects under it, calls listen(), then destroys one side and steps the
 * runtime before looking at what is left.
 */
#include "engine/core/Listening.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/Relay.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

// Outlives the runtimes and objects of both tests, so a listener left registered here would carry
// over into the next one.
engine::Relay<int> worldRelay;

// A hub in a scene object, as the menu's EventMainMenuManager is.
class Hub final : public engine::Component {
public:
    engine::Multicast<void()> opened;
};

class Listener final : public engine::Component {
public:
    int heard = 0;
    void onValue(int) { ++heard; }
    void onOpened() { ++heard; }
    void listen(Hub& hub) {
        listening.on(worldRelay, this, &Listener::onValue);
        // The multicast is a member of the hub and dies with it, so the hub is passed along beside
        // it.
        listening.on(hub, hub.opened, this, &Listener::onOpened);
    }
    engine::Listening listening;
};

TEST(Listening, ListenersGoWithTheirHolder) {
    engine::Runtime runtime;
    Hub& hub = engine::Object::create("Hub").addComponent<Hub>();
    Listener& listener = engine::Object::create("Listener").addComponent<Listener>();
    listener.listen(hub);
    worldRelay.dispatch(1);
    hub.opened();
    EXPECT_EQ(listener.heard, 2);
    engine::Object::destroy(&listener.object());
    runtime.step();
    EXPECT_FALSE(worldRelay.contains(&listener, &Listener::onValue)) << "unhooked when destroyed";
    EXPECT_EQ(hub.opened.count(), 0u);
}

TEST(Listening, AHubDestroyedFirstIsLeftAlone) {
    engine::Runtime runtime;
    Hub& hub = engine::Object::create("Hub").addComponent<Hub>();
    Listener& listener = engine::Object::create("Listener").addComponent<Listener>();
    listener.listen(hub);
    engine::Object::destroy(&hub.object());
    runtime.step();
    // hub.opened is gone by now, so clearing must not reach into it, yet still has to unhook the
    // listener from worldRelay.
    listener.listening.clear();
    EXPECT_FALSE(worldRelay.contains(&listener, &Listener::onValue));
}

} // namespace
