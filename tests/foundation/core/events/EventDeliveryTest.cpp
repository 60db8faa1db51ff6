/*
 * Runs the same scripts of adds, removes and raises against seven events from four hubs and
 * compares who was called, in which order. Each event is wrapped in a Mechanism, so a script does
 * not know which hub it drives. Listeners append their letter to a string, and the result is
 * checked against one of two expected strings, depending on whether the event is a plain callback
 * list or a relay. The scripts fix the rules for duplicates, removal and changes made in the
 * middle of a raise.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventInGameManager.h"
#include "foundation/core/events/EventMainMenuManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

// One event of each hub behind the same three operations, so that one script of adds,
// removes and raises can run against all of them.
struct Mechanism {
    // Printed on failure, since one script runs over all the mechanisms in a single test.
    const char* name;
    // Plain callbacks (registration order, duplicates allowed) or relays (newest first).
    bool isRelay;
    // The key is the listener's identity: remove is given the same pointer and never sees the
    // callback.
    std::function<void(const void* key, std::function<void()> hear)> add;
    // Takes out one registration per call. A plain list that holds a key twice needs two calls.
    std::function<void(const void* key)> remove;
    std::function<void()> raise;
};

// Set anew by SetUp for each test. At namespace scope it can be used by the lambdas below without
// being captured.
EventMainMenuManager* menuHub = nullptr;

std::vector<Mechanism> mechanisms() {
    // The lambdas capture this reference, which names the hub itself, so they stay valid after the
    // function returns. The dispatcher and the in-game hub are instead fetched anew on each call.
    auto& global = EventGlobalManager::Instance();
    // Each wrapper discards the event's arguments, because the scripts look at order and count
    // alone.
    return {
        {"EventDispatcher JUMP_DOWN", false,
         [](const void* key, std::function<void()> hear) {
             EventDispatcher::Instance().RegisterListener(EventID::JUMP_DOWN, key,
                                                          [hear](const std::any&) { hear(); });
         },
         [](const void* key) { EventDispatcher::Instance().RemoveListener(EventID::JUMP_DOWN, key); },
         [] { EventDispatcher::Instance().PostEvent(EventID::JUMP_DOWN); }},
        {"EventGlobalManager delegateExtraScreenOpen", false,
         [&global](const void* key, std::function<void()> hear) {
             global.delegateExtraScreenOpen.add(key, [hear](const std::string&, bool) { hear(); });
         },
         [&global](const void* key) { global.delegateExtraScreenOpen.remove(key); },
         [&global] { global.OnExtraScreenOpen("Shop", true); }},
        {"EventInGameManager OnHealthHeroChange", false,
         [](const void* key, std::function<void()> hear) {
             EventInGameManager::Instance().OnHealthHeroChange.add(key, [hear](int, int) { hear(); });
         },
         [](const void* key) { EventInGameManager::Instance().OnHealthHeroChange.remove(key); },
         [] { EventInGameManager::Instance().OnHealthHeroChange(10, 20); }},
        {"EventMainMenuManager delegateOnClickOpenExtraPanel", false,
         [](const void* key, std::function<void()> hear) {
             menuHub->delegateOnClickOpenExtraPanel.add(key, [hear](int, bool, bool) { hear(); });
         },
         [](const void* key) { menuHub->delegateOnClickOpenExtraPanel.remove(key); },
         [] { menuHub->OnClickOpenExtraPanel(5, false, true); }},
        {"EventGlobalManager delegateUpdateNotify", true,
         [&global](const void* key, std::function<void()> hear) {
             global.delegateUpdateNotify.add(key, [hear](ID_EVENT_NOTIFY) { hear(); });
         },
         [&global](const void* key) { global.delegateUpdateNotify.remove(key); },
         [&global] { global.delegateUpdateNotify.dispatch(ID_EVENT_NOTIFY::QUEST); }},
        {"EventGlobalManager newDay", true,
         [&global](const void* key, std::function<void()> hear) { global.newDay.add(key, [hear] { hear(); }); },
         [&global](const void* key) { global.newDay.remove(key); }, [&global] { global.newDay.dispatch(); }},
        {"EventMainMenuManager OnUpdateHero", true,
         [](const void* key, std::function<void()> hear) { menuHub->OnUpdateHero.add(key, [hear](int) { hear(); }); },
         [](const void* key) { menuHub->OnUpdateHero.remove(key); }, [] { menuHub->OnUpdateHero.dispatch(2); }},
    };
}

// Listeners A, B and C, keyed by their slots; each may run an extra step when called.
struct Script {
    const char* name;
    // Receives the string to write to and one optional extra step per listener, which lets a
    // script change the list from inside a callback.
    std::function<void(const Mechanism&, std::string& heard, std::array<std::function<void()>, 3>& extra)> run;
    // Expected letters for plain callbacks, with '|' between two raises. The next field holds the
    // same for relays.
    const char* plainCallbacks;
    const char* relays;
};

class EventDeliveryTest : public ::testing::TestWithParam<Script> {
protected:
    void SetUp() override { menuHub = &engine::Object::create("menu").addComponent<EventMainMenuManager>(); }
    // The global hub is shared between tests, and its callbacks refer to locals of the test body,
    // so leftovers must not reach the next test.
    void TearDown() override {
        auto& global = EventGlobalManager::Instance();
        global.delegateExtraScreenOpen.clear();
        global.delegateUpdateNotify.removeAll();
        global.newDay.removeAll();
    }
    engine::Runtime runtime;
};

const char* const names = "ABC";
// Only the addresses serve as keys. The equal values do not matter, since array elements have
// distinct addresses.
const int keys[3] = {};

void add(const Mechanism& m, std::string& heard, std::array<std::function<void()>, 3>& extra, int who) {
    // The extra step is looked up at call time, so a script may set it before or after adding the
    // listener. The letter is written first, so a listener that removes itself is still recorded.
    m.add(&keys[who], [&heard, &extra, who] {
        heard += names[who];
        if (extra[who]) extra[who]();
    });
}

TEST_P(EventDeliveryTest, EveryHubDeliversByItsRules) {
    const Script& script = GetParam();
    for (const Mechanism& m : mechanisms()) {
        // Fresh for each mechanism. The listeners hold references to both, so they have to be
        // removed before the loop body ends.
        std::string heard;
        std::array<std::function<void()>, 3> extra;
        script.run(m, heard, extra);
        EXPECT_EQ(heard, m.isRelay ? script.relays : script.plainCallbacks) << m.name;
        // Two passes are needed because a script may have added a key twice to a plain list.
        // Removing a key that is absent, such as C in most scripts, does nothing.
        for (const int& key : keys) m.remove(&key);
        for (const int& key : keys) m.remove(&key);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EventDeliveryTest,
    ::testing::Values(
        Script{"TwiceAdded",
               [](const Mechanism& m, std::string& heard, auto& extra) {
                   // The plain list keeps both entries of A. A relay ignores the repeat and leaves
                   // A in its first place, behind the newer B, hence "BA".
                   add(m, heard, extra, 0);
                   add(m, heard, extra, 1);
                   add(m, heard, extra, 0);
                   m.raise();
               },
               "ABA", "BA"},
        Script{"RemovedOnce",
               [](const Mechanism& m, std::string& heard, auto& extra) {
                   add(m, heard, extra, 0);
                   add(m, heard, extra, 1);
                   add(m, heard, extra, 0);
                   // From A, B, A the plain list loses the later A and keeps "AB"; losing the
                   // earlier one would give "BA". The relay held A once, so just B is left.
                   m.remove(&keys[0]);
                   m.raise();
               },
               "AB", "B"},
        Script{"RemovedAll",
               [](const Mechanism& m, std::string& heard, auto& extra) {
                   add(m, heard, extra, 0);
                   m.remove(&keys[0]);
                   // The second removal meets an empty list and must have no effect.
                   m.remove(&keys[0]);
                   m.raise();
                   m.raise();
               },
               "", ""},
        Script{"AddedDuringARaise",
               [](const Mechanism& m, std::string& heard, auto& extra) {
                   // The flag lives inside the stored function and keeps its value between raises.
                   // Without it, C would be added again on the second raise.
                   extra[0] = [&m, &heard, &extra, added = false]() mutable {
                       if (!added) add(m, heard, extra, 2);
                       added = true;
                   };
                   add(m, heard, extra, 0);
                   add(m, heard, extra, 1);
                   // C is added while A runs and is not called in this raise by either kind. In
                   // the next one it comes last for plain callbacks and first for relays.
                   m.raise();
                   heard += '|';
                   m.raise();
               },
               "AB|ABC", "BA|CBA"},
        // Each removes the other: plain callbacks run over the list as the raise found it,
        // relays skip a listener removed before its turn.
        Script{"RemovedDuringARaise",
               [](const Mechanism& m, std::string& heard, auto& extra) {
                   extra[0] = [&m] { m.remove(&keys[1]); };
                   extra[1] = [&m] { m.remove(&keys[0]); };
                   add(m, heard, extra, 0);
                   add(m, heard, extra, 1);
                   m.raise();
                   heard += '|';
                   // Plain callbacks removed each other in the first raise, so nobody is left. In
                   // the relay B ran first and took A out, so B is still there and is heard again.
                   m.raise();
               },
               "AB|", "B|B"},
        Script{"RemovesItselfDuringARaise",
               [](const Mechanism& m, std::string& heard, auto& extra) {
                   // Removing itself must not make the raise skip the next listener: the relay
                   // calls B first and still goes on to A.
                   extra[1] = [&m] { m.remove(&keys[1]); };
                   add(m, heard, extra, 0);
                   add(m, heard, extra, 1);
                   m.raise();
                   heard += '|';
                   m.raise();
               },
               "AB|A", "BA|A"}),
    [](const ::testing::TestParamInfo<Script>& tp) { return std::string(tp.param.name); });

} // namespace
