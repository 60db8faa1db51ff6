/*
 * Defines how a Relay calls and keeps its listeners: newest first, each identity once, and with
 * fixed outcomes when a listener changes the relay or throws during a dispatch. An identity is a
 * target with a method, a free function, or a key given with a lambda; add(), remove() and
 * contains() go by it, and add() and remove() return whether they changed anything. Listeners
 * append to the shared calls list, which the fixture clears before each test, so the expected
 * order can be written as plain strings.
 */
#include "engine/core/Relay.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> calls;

struct Hearer {
    std::string name;
    void hear(int v) { calls.push_back(name + std::to_string(v)); }
    void other(int v) { calls.push_back(name + "-other" + std::to_string(v)); }
    void peek(int v) const { calls.push_back(name + "-peek" + std::to_string(v)); }
};

// Adds nothing to its base; it lets one object be reached through two pointer types.
struct LoudHearer : Hearer {};

void freeHear(int v) { calls.push_back("free" + std::to_string(v)); }

class RelayTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(RelayTest, CallsNewestFirst) {
    Relay<int> relay;
    Hearer a{"a"};
    Hearer b{"b"};
    int key = 0;
    relay.add(&a, &Hearer::hear);
    relay.add(freeHear);
    relay.add(&key, [](int v) { calls.push_back("lambda" + std::to_string(v)); });
    relay.add(&b, &Hearer::peek);
    relay.dispatch(7);
    // They were added as a, free, lambda, b and run backwards, each with the same 7.
    EXPECT_EQ(calls, (std::vector<std::string>{"b-peek7", "lambda7", "free7", "a7"}));
}

// Every kind of listener: added once only, found, removed once, and then no longer called.
TEST_F(RelayTest, EachListenerKindIsAddedOnceAndRemovedByIdentity) {
    Hearer h{"h"};
    int key = 0;
    // Ties the operations of one listener kind to the same identity, so that a single loop can
    // take every kind through the same steps.
    struct Kind {
        const char* name;
        std::function<bool(Relay<int>&)> add;
        std::function<bool(Relay<int>&)> remove;
        std::function<bool(const Relay<int>&)> contains;
    };
    const std::vector<Kind> kinds = {
        {"method", [&](Relay<int>& r) { return r.add(&h, &Hearer::hear); },
         [&](Relay<int>& r) { return r.remove(&h, &Hearer::hear); },
         [&](const Relay<int>& r) { return r.contains(&h, &Hearer::hear); }},
        {"const method", [&](Relay<int>& r) { return r.add(&h, &Hearer::peek); },
         [&](Relay<int>& r) { return r.remove(&h, &Hearer::peek); },
         [&](const Relay<int>& r) { return r.contains(&h, &Hearer::peek); }},
        {"free function", [](Relay<int>& r) { return r.add(freeHear); },
         [](Relay<int>& r) { return r.remove(freeHear); },
         [](const Relay<int>& r) { return r.contains(freeHear); }},
        {"keyed lambda", [&](Relay<int>& r) { return r.add(&key, [](int) { calls.push_back("lambda"); }); },
         [&](Relay<int>& r) { return r.remove(&key); },
         [&](const Relay<int>& r) { return r.contains(&key); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        calls.clear();
        Relay<int> relay;
        EXPECT_TRUE(kind.add(relay));
        // The identity is already there, so nothing is added and the dispatch below makes one
        // call, not two. For the lambda the key alone decides, as each add builds a new lambda
        // object.
        EXPECT_FALSE(kind.add(relay));
        EXPECT_EQ(relay.count(), 1u);
        EXPECT_TRUE(kind.contains(relay));
        relay.dispatch(1);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_TRUE(kind.remove(relay));
        EXPECT_FALSE(kind.remove(relay));
        EXPECT_FALSE(kind.contains(relay));
        EXPECT_EQ(relay.count(), 0u);
        relay.dispatch(2);
        // calls is not cleared between the dispatches, so this is still the one entry from
        // dispatch(1); a removed listener that was still called would make it 2.
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(RelayTest, IdentityIsTargetAndMethodTogether) {
    Relay<int> relay;
    Hearer a{"a"};
    Hearer b{"b"};
    EXPECT_TRUE(relay.add(&a, &Hearer::hear));
    EXPECT_TRUE(relay.add(&a, &Hearer::other));
    EXPECT_TRUE(relay.add(&b, &Hearer::hear));
    // A lambda keyed by a target is its own listener beside the target's methods.
    EXPECT_TRUE(relay.add(&a, [](int) { calls.push_back("a-lambda"); }));
    // a counts three times, by hear, other and its lambda, and b once.
    EXPECT_EQ(relay.count(), 4u);

    // Only this pair of target and method goes: a's other method and lambda stay, and so does the
    // same method on b.
    EXPECT_TRUE(relay.remove(&a, &Hearer::hear));
    relay.dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-lambda", "b1", "a-other1"}));
}

TEST_F(RelayTest, RefusesNullListeners) {
    Relay<int> relay;
    Hearer* nobody = nullptr;
    void (*noFunction)(int) = nullptr;
    int key = 0;
    EXPECT_FALSE(relay.add(nobody, &Hearer::hear));
    EXPECT_FALSE(relay.add(noFunction));
    EXPECT_FALSE(relay.add(nullptr, [](int) {}));
    // Here the key is valid but the function is empty. Calling it would throw
    // std::bad_function_call, so it is refused when added.
    EXPECT_FALSE(relay.add(&key, std::function<void(int)>()));
    EXPECT_EQ(relay.count(), 0u);
}

TEST_F(RelayTest, DerivedAndBasePointersToOneTargetAreOneListener) {
    Relay<int> relay;
    LoudHearer loud;
    loud.name = "loud";
    EXPECT_TRUE(relay.add(&loud, &Hearer::hear));
    // Both pointers lead to the same object and the method is Hearer's either way, so this is a
    // duplicate. Counted as two listeners, the object would hear each value twice.
    EXPECT_FALSE(relay.add(static_cast<Hearer*>(&loud), &Hearer::hear));
    relay.dispatch(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"loud3"}));
}

// Records its id when called and then runs onTurn, if one is set, at most once.
struct Actor {
    int id;
    std::function<void()> onTurn;
    void hear(int) {
        calls.push_back(std::to_string(id));
        // onTurn is emptied before it runs, so the change is made in one dispatch only, and an
        // action that dispatches again does not set itself off without end. Holding it in act also
        // keeps the function alive while it runs.
        if (auto act = std::exchange(onTurn, nullptr)) act();
    }
};

// Actors 0..3 are added in order, so a dispatch reaches 3 first. The acting one changes the
// relay during its own call; `during` is who is called in that dispatch, `next` in the one after.
TEST_F(RelayTest, ChangesDuringDispatch) {
    using Actors = std::vector<Actor>;
    struct Case {
        const char* name;
        int actor;
        std::function<void(Relay<int>&, Actors&)> act;
        std::vector<std::string> during;
        std::vector<std::string> next;
    };
    // A removal counts at once for listeners not yet reached, while an addition waits for the next
    // dispatch. When 2 removes 0, the run is 3, 2, 1. When 2 adds 4, it is still 3, 2, 1, 0, and 4
    // comes first the next time. Removing one already called neither skips nor repeats the others.
    const std::vector<Case> cases = {
        {"removes itself", 2, [](Relay<int>& r, Actors& a) { r.remove(&a[2], &Actor::hear); },
         {"3", "2", "1", "0"}, {"3", "1", "0"}},
        {"removes one not yet called", 2, [](Relay<int>& r, Actors& a) { r.remove(&a[0], &Actor::hear); },
         {"3", "2", "1"}, {"3", "2", "1"}},
        {"removes one already called", 2, [](Relay<int>& r, Actors& a) { r.remove(&a[3], &Actor::hear); },
         {"3", "2", "1", "0"}, {"2", "1", "0"}},
        {"removes everything", 2, [](Relay<int>& r, Actors&) { r.removeAll(); }, {"3", "2"}, {}},
        {"removes all of a target", 3, [](Relay<int>& r, Actors& a) { r.removeAllOf(&a[1]); },
         {"3", "2", "0"}, {"3", "2", "0"}},
        {"adds a listener", 2, [](Relay<int>& r, Actors& a) { r.add(&a[4], &Actor::hear); },
         {"3", "2", "1", "0"}, {"4", "3", "2", "1", "0"}},
        {"removes and re-adds one not yet called", 2,
         [](Relay<int>& r, Actors& a) {
             // Adding 1 again does not give it back its old place: this dispatch passes it over,
             // and the next one calls it first, as the newest.
             r.remove(&a[1], &Actor::hear);
             r.add(&a[1], &Actor::hear);
         },
         {"3", "2", "0"}, {"1", "3", "2", "0"}},
        {"dispatches again after removing one", 3,
         [](Relay<int>& r, Actors& a) {
             // The inner dispatch runs inside the call to 3 and goes through 3, 2, 1 in full; then
             // the outer one carries on with 2 and 1. Together that is 3, 3, 2, 1, 2, 1, and 0 is
             // called by neither.
             r.remove(&a[0], &Actor::hear);
             r.dispatch(2);
         },
         {"3", "3", "2", "1", "2", "1"}, {"3", "2", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 4 is created but not added, ready for the case that adds it. The vector must not grow
        // from here on, because the listeners are registered by pointers to its elements.
        Actors actors = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}};
        Relay<int> relay;
        for (int i = 0; i < 4; ++i) relay.add(&actors[i], &Actor::hear);
        actors[c.actor].onTurn = [&] { c.act(relay, actors); };

        calls.clear();
        relay.dispatch(1);
        EXPECT_EQ(calls, c.during);
        calls.clear();
        relay.dispatch(1);
        EXPECT_EQ(calls, c.next);
        // The calls alone would look right even if removed entries lingered in the relay, so the
        // count is compared as well.
        EXPECT_EQ(relay.count(), c.next.size());
    }
}

TEST_F(RelayTest, RemoveAllOfTakesMethodsAndKeyedLambdasOfThatTargetOnly) {
    Relay<int> relay;
    Hearer a{"a"};
    Hearer b{"b"};
    relay.add(&a, &Hearer::hear);
    relay.add(&a, &Hearer::peek);
    relay.add(&a, [](int) { calls.push_back("a-lambda"); });
    relay.add(&b, &Hearer::hear);
    relay.add(freeHear);
    relay.removeAllOf(&a);
    // A null target matches nothing: freeHear, which has no target, must survive this call.
    relay.removeAllOf(nullptr);
    relay.dispatch(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"free5", "b5"}));
}

TEST_F(RelayTest, ThrowingListenerLeavesRelayConsistent) {
    Relay<int> relay;
    Hearer a{"a"};
    int key = 0;
    relay.add(&a, &Hearer::hear);
    relay.add(&key, [&](int) {
        // The listener leaves in the middle of a dispatch that then ends by an exception, so the
        // relay has to complete the removal on that path too.
        relay.remove(&key);
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(relay.dispatch(1), std::runtime_error);
    EXPECT_EQ(relay.count(), 1u);
    relay.dispatch(2);
    // There is no "a1", since the lambda is newer, ran first and threw before a's turn. The second
    // dispatch reaches a normally, which shows that the relay is not stuck in the broken-off one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2"}));
}

} // namespace
} // namespace engine
