/*
 * Checks which enter, stay and exit events colliders send, in what order, and that a collider
 * marked as a fast mover hears the same as an ordinary one. Scripted sequences change a scene
 * before each tick, run one physics step and compare the journal line by line. The same table then
 * runs again with either side fast. Separate tests cover contact normals and points, paused time,
 * several listeners, child colliders, layer settings and a large pseudo-random crowd compared in
 * both modes.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using physics_test::PhysicsScene;
using physics_test::Shape;
using physics_test::Spawn;

// A scene of unit boxes and circles, one physics step a tick, and the contacts it must log.
struct Sequence {
    const char* name;
    std::vector<Spawn> spawns;
    int ticks;
    // Runs before each tick's frame, with scene.tick already counting the coming tick.
    std::function<void(PhysicsScene&)> act;
    // Lines read "<tick> <receiver>.<event>(<other>)" and must match in order as well as content.
    std::vector<std::string> expected;
};

// The action is called on every tick without a check, and calling an empty std::function would
// throw, so idle sequences pass this.
void noAction(PhysicsScene&) {}

// Centres half a unit apart make these unit boxes overlap by half their width. The fields after
// the position are trigger, shape and layer.
const Spawn solidA{"A", {0.f, 0.f}};
const Spawn solidB{"B", {0.5f, 0.f}};
const Spawn triggerA{"A", {0.f, 0.f}, true};
const Spawn triggerB{"B", {0.5f, 0.f}, true};

// Both suites build their cases from this table. Within a step, exits come first, then enters,
// then stays, and for each pair the object spawned first hears first. Touching edges count as
// contact, so boxes exactly one unit apart meet.
std::vector<Sequence> sequences() {
    return {
        {"SolidVsSolidIsACollision",
         {solidA, solidB},
         3,
         [](PhysicsScene& s) {
             if (s.tick == 3) s.moveTo("B", {3.f, 0.f});
         },
         {"1 A.collisionEnter(B)", "1 B.collisionEnter(A)", "2 A.collisionStay(B)", "2 B.collisionStay(A)",
          "3 A.collisionExit(B)", "3 B.collisionExit(A)"}},
        {"TriggerVsTrigger",
         {triggerA, triggerB},
         2,
         noAction,
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerStay(B)", "2 B.triggerStay(A)"}},
        {"TriggerVsSolidIsATrigger",
         {triggerA, {"B", {0.5f, 0.f}, false, Shape::Circle}},
         2,
         noAction,
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerStay(B)", "2 B.triggerStay(A)"}},
        {"CirclesTouchingOnlyWhenClose",
         {{"A", {0.f, 0.f}, false, Shape::Circle}, {"B", {1.01f, 0.f}, false, Shape::Circle}},
         2,
         [](PhysicsScene& s) {
             // Unit circles meet when their centres are at most one apart, so 1.01 misses and 0.99
             // touches. Nothing is logged for tick 1.
             if (s.tick == 2) s.moveTo("B", {0.99f, 0.f});
         },
         {"2 A.collisionEnter(B)", "2 B.collisionEnter(A)"}},
        {"BoxesEdgeToEdgeTouch",
         {solidA, {"B", {0.f, 1.f}}},
         1,
         noAction,
         {"1 A.collisionEnter(B)", "1 B.collisionEnter(A)"}},
        {"ExitsThenEntersThenStays",
         {triggerA, triggerB, {"C", {5.f, 0.f}, true}, {"D", {-5.f, 0.f}, true}},
         2,
         [](PhysicsScene& s) {
             // D now spans -1.1 to -0.1, which reaches A's left half but not B, whose left edge is
             // at 0.
             if (s.tick == 1) s.moveTo("D", {-0.6f, 0.f});
             if (s.tick == 2) s.moveTo("B", {5.5f, 0.f}); // leaves A, meets C; D stays on A
         },
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "1 A.triggerEnter(D)", "1 D.triggerEnter(A)",
          "2 A.triggerExit(B)", "2 B.triggerExit(A)", "2 B.triggerEnter(C)", "2 C.triggerEnter(B)",
          "2 A.triggerStay(D)", "2 D.triggerStay(A)"}},
        {"IgnoredLayersNeverMeet",
         {{"A", {0.f, 0.f}, true, Shape::Box, 8}, {"B", {0.5f, 0.f}, false, Shape::Box, 9},
          {"C", {-0.5f, 0.f}, false, Shape::Box, 8}},
         2,
         [](PhysicsScene& s) {
             // B and C share an edge at x 0, so without the filter they would meet as well. A and
             // C are both on layer 8 and are not affected.
             if (s.tick == 1) engine::Physics2D::ignoreLayerCollision(8, 9);
         },
         {"1 A.triggerEnter(C)", "1 C.triggerEnter(A)", "2 A.triggerStay(C)", "2 C.triggerStay(A)"}},
        {"IgnoringLayersMidContactEndsIt",
         {{"A", {0.f, 0.f}, true, Shape::Box, 8}, {"B", {0.5f, 0.f}, false, Shape::Box, 9}},
         4,
         [](PhysicsScene& s) {
             // A filter change applies to contacts already under way: the next step sends exits to
             // both sides, and lifting the filter starts a new contact with an enter rather than a
             // stay.
             if (s.tick == 2) engine::Physics2D::ignoreLayerCollision(8, 9);
             if (s.tick == 3) engine::Physics2D::ignoreLayerCollision(8, 9, false);
         },
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerExit(B)", "2 B.triggerExit(A)",
          "3 A.triggerEnter(B)", "3 B.triggerEnter(A)", "4 A.triggerStay(B)", "4 B.triggerStay(A)"}},
        {"ChangingLayerIsFilteredAtOnce",
         {{"A", {0.f, 0.f}, true, Shape::Box, 8}, {"B", {0.5f, 0.f}, false, Shape::Box, 10}},
         3,
         [](PhysicsScene& s) {
             // Layers 8 and 9 ignore each other from the start, but B begins on layer 10 and so
             // still meets A. Moving B to 9 ends the contact and moving it back starts a new one.
             if (s.tick == 1) engine::Physics2D::ignoreLayerCollision(8, 9);
             if (s.tick == 2) s.object("B").setLayer(9);
             if (s.tick == 3) s.object("B").setLayer(10);
         },
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerExit(B)", "2 B.triggerExit(A)",
          "3 A.triggerEnter(B)", "3 B.triggerEnter(A)"}},
        {"DisableThenEnableEntersAgain",
         {triggerA, triggerB},
         4,
         [](PhysicsScene& s) {
             // Only the collider goes off. B's object and its listener stay active, so both sides
             // hear the exit, unlike when the whole object is deactivated.
             if (s.tick == 2) s.collider("B").setEnabled(false);
             if (s.tick == 3) s.collider("B").setEnabled(true);
         },
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerExit(B)", "2 B.triggerExit(A)",
          "3 A.triggerEnter(B)", "3 B.triggerEnter(A)", "4 A.triggerStay(B)", "4 B.triggerStay(A)"}},
        {"OffAndOnInOneFrameReArms",
         {triggerA, triggerB},
         2,
         [](PhysicsScene& s) {
             if (s.tick != 2) return;
             // Although the collider is on again by the time of the step, the old contact is not
             // carried over: the same tick sends an exit and a new enter, with no stay.
             s.collider("A").setEnabled(false);
             s.collider("A").setEnabled(true);
         },
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerExit(B)", "2 B.triggerExit(A)",
          "2 A.triggerEnter(B)", "2 B.triggerEnter(A)"}},
        {"DeactivatingTellsOnlyTheOther",
         {solidA, solidB},
         3,
         [](PhysicsScene& s) {
             // B's own listener goes inactive with its object, so only A hears the exit.
             if (s.tick == 2) s.object("B").setActive(false);
         },
         {"1 A.collisionEnter(B)", "1 B.collisionEnter(A)", "2 A.collisionExit(B)"}},
        {"ActivatingOnTopOfAnotherEnters",
         {triggerA, triggerB},
         3,
         [](PhysicsScene& s) {
             // B is switched off before the first step, so ticks 1 and 2 are silent and the first
             // contact comes at tick 3.
             if (s.tick == 1) s.object("B").setActive(false);
             if (s.tick == 3) s.object("B").setActive(true);
         },
         {"3 A.triggerEnter(B)", "3 B.triggerEnter(A)"}},
        {"DestroyingEndsTheContactAtOnce",
         {triggerA, triggerB},
         3,
         [](PhysicsScene& s) {
             if (s.tick == 2) engine::Object::destroy(&s.object("B"));
         },
         // B hears nothing more from the request on; A's exit comes at the next step.
         {"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerExit(B)"}},
        {"HandlerDestroyingTheOther",
         {triggerA, triggerB},
         3,
         [](PhysicsScene& s) {
             // The handler runs in the middle of dispatch, after A has heard the enter and before
             // B has.
             if (s.tick == 1) s.log("A").onEnter = [](engine::Collider2D& other) { engine::Object::destroy(&other.object()); };
         },
         // B is on its way out before its turn; A's exit goes before B does, at the frame's end.
         {"1 A.triggerEnter(B)", "1 A.triggerExit(B)"}},
        {"HandlerDeactivatingTheOtherBeforeItHeard",
         {triggerA, triggerB, {"C", {-0.5f, 0.f}, true}},
         2,
         [](PhysicsScene& s) {
             // The handler stays installed, so A's enter with C runs it again and deactivates C as
             // well. That is why both pairs show an enter and an exit for A alone.
             if (s.tick == 1) s.log("A").onEnter = [](engine::Collider2D& other) { other.object().setActive(false); };
         },
         // B never heard of A, so it is owed no exit; C is gone before its turn.
         {"1 A.triggerEnter(B)", "1 A.triggerExit(B)", "1 A.triggerEnter(C)", "1 A.triggerExit(C)"}},
        {"HandlerDisablingItsOwnCollider",
         {triggerA, triggerB},
         2,
         [](PhysicsScene& s) {
             // A has heard the enter, so it gets the matching exit in the same tick. B had not yet
             // heard the enter, so it gets neither.
             if (s.tick == 1) s.log("A").onEnter = [&s](engine::Collider2D&) { s.collider("A").setEnabled(false); };
         },
         {"1 A.triggerEnter(B)", "1 A.triggerExit(B)"}},
        {"HandlerUnloadingTheScene",
         {triggerA, triggerB},
         2,
         [](PhysicsScene& s) {
             // Loading another scene here removes both objects while their contact is being
             // dispatched. A still gets the exit that matches its enter. The target scene must
             // have been registered by the test body.
             if (s.tick == 1) s.log("A").onEnter = [&s](engine::Collider2D&) { s.runtime.scenes().loadNow("PhysicsEmpty"); };
         },
         {"1 A.triggerEnter(B)", "1 A.triggerExit(B)"}},
        {"GrowingIntoContact",
         {solidA, {"B", {2.f, 0.f}}},
         3,
         [](PhysicsScene& s) {
             // B then spans 0.45 to 3.55, just past A's right edge at 0.5. The cast relies on B
             // having been spawned as a box.
             if (s.tick == 2) static_cast<engine::BoxCollider2D&>(s.collider("B")).setSize({3.1f, 1.f});
             // Stretching B vertically reshapes it without ending the overlap, so this tick must
             // give a stay and not an exit followed by an enter.
             if (s.tick == 3) s.object("B").transform().setLocalScale({1.f, 2.f, 1.f});
         },
         {"2 A.collisionEnter(B)", "2 B.collisionEnter(A)", "3 A.collisionStay(B)", "3 B.collisionStay(A)"}},
        {"ScalingAwayEndsContact",
         {solidA, {"B", {1.f, 0.f}}},
         2,
         [](PhysicsScene& s) {
             // B's left edge moves from 0.5, where it touched A, to 0.75.
             if (s.tick == 2) s.object("B").transform().setLocalScale({0.5f, 0.5f, 1.f});
         },
         {"1 A.collisionEnter(B)", "1 B.collisionEnter(A)", "2 A.collisionExit(B)", "2 B.collisionExit(A)"}},
    };
}

class ContactSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(ContactSequences, JournalMatches) {
    const Sequence& seq = GetParam();
    // HandlerUnloadingTheScene loads this scene by name. The other sequences do not use it.
    engine::SceneManager::registerScene("PhysicsEmpty", [](engine::Scene&) {});
    PhysicsScene scene;
    for (const Spawn& s : seq.spawns) scene.spawn(s);
    for (int i = 0; i < seq.ticks; ++i) {
        ++scene.tick;
        seq.act(scene);
        // A frame of 0.02 seconds is exactly one fixed step, which keeps ticks and physics steps
        // in line.
        scene.runtime.stepFrame(0.02);
    }
    EXPECT_EQ(scene.journal, seq.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactSequences, ::testing::ValuesIn(sequences()), [](const auto& tp) {
    std::string name = tp.param.name;
    // Test names may hold only letters, digits and underscores. The cast is needed because isalnum
    // is undefined for negative char values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

// The same sequences with one side a fast mover: nothing it hears may differ.
struct FastSequence {
    Sequence sequence;
    // Name of the spawned object whose collider becomes the fast mover, either "A" or "B".
    const char* fast;
};

// Pairs the whole table with each side in turn. Both sides are never fast together, because two
// fast movers do not meet and the expected lines would not hold.
std::vector<FastSequence> fastSequences() {
    std::vector<FastSequence> out;
    for (const char* fast : {"A", "B"}) {
        for (const Sequence& seq : sequences()) out.push_back({seq, fast});
    }
    return out;
}

class FastContactSequences : public ::testing::TestWithParam<FastSequence> {};

TEST_P(FastContactSequences, JournalMatches) {
    const Sequence& seq = GetParam().sequence;
    engine::SceneManager::registerScene("PhysicsEmpty", [](engine::Scene&) {});
    PhysicsScene scene;
    for (const Spawn& s : seq.spawns) scene.spawn(s);
    // Set before the first step, so the first contact is already found in fast mode.
    scene.collider(GetParam().fast).setFastMover(true);
    for (int i = 0; i < seq.ticks; ++i) {
        ++scene.tick;
        seq.act(scene);
        scene.runtime.stepFrame(0.02);
    }
    EXPECT_EQ(scene.journal, seq.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, FastContactSequences, ::testing::ValuesIn(fastSequences()), [](const auto& tp) {
    // The fast side is part of the name because each sequence appears twice and test names must be
    // unique, as in "TriggerVsTriggerWithAFast".
    std::string name = std::string(tp.param.sequence.name) + "With" + tp.param.fast + "Fast";
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

TEST(FastMovers, NeverMeetEachOtherButMeetEveryoneElse) {
    PhysicsScene scene;
    scene.spawn(triggerA).getComponent<engine::Collider2D>()->setFastMover(true);
    scene.spawn(triggerB).getComponent<engine::Collider2D>()->setFastMover(true);
    scene.step();
    EXPECT_TRUE(scene.journal.empty());
    // An ordinary collider placed over both movers meets each of them, while the movers still log
    // nothing about each other.
    scene.spawn({"C", {0.25f, 0.f}, true});
    scene.step();
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"2 A.triggerEnter(C)", "2 C.triggerEnter(A)",
                                                       "2 B.triggerEnter(C)", "2 C.triggerEnter(B)"}));
}

TEST(FastMovers, SwitchingMidContactCarriesOnUnlessBothAreFast) {
    PhysicsScene scene;
    scene.spawn(triggerA);
    scene.spawn(triggerB);
    scene.step();
    // With only one side fast the pair is still allowed to meet, so switching the flag on and off
    // gives stays at ticks 2 and 3, with no exit or second enter.
    scene.collider("B").setFastMover(true);
    scene.step();
    scene.collider("B").setFastMover(false);
    scene.step();
    // Now both are fast, a pair that may not meet, so the running contact ends with an exit on
    // each side.
    scene.collider("A").setFastMover(true);
    scene.collider("B").setFastMover(true);
    scene.step();
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"1 A.triggerEnter(B)", "1 B.triggerEnter(A)", "2 A.triggerStay(B)",
                                                       "2 B.triggerStay(A)", "3 A.triggerStay(B)", "3 B.triggerStay(A)",
                                                       "4 A.triggerExit(B)", "4 B.triggerExit(A)"}));
}

TEST(FastMovers, CollisionNormalAndPointsMatchABody) {
    PhysicsScene scene;
    scene.spawn({"Crate", {0.f, 0.5f}});
    engine::Object& ground = scene.spawn({"Ground", {0.f, -0.5f}});
    static_cast<engine::BoxCollider2D*>(ground.getComponent<engine::Collider2D>())->setSize({10.f, 1.f});
    // The ball's lowest point is at -0.01, slightly inside the ground's top at 0, while the crate
    // rests exactly on it. The two movers are far apart, so each should report the ground alone.
    scene.spawn({"Ball", {3.f, 0.49f}, false, Shape::Circle});
    scene.collider("Crate").setFastMover(true);
    scene.collider("Ball").setFastMover(true);
    scene.step();
    const auto& crate = scene.log("Crate").collisions;
    const auto& ball = scene.log("Ball").collisions;
    const auto& floor = scene.log("Ground").collisions;
    ASSERT_EQ(crate.size(), 1u);
    ASSERT_EQ(ball.size(), 1u);
    // The ground hears one collision from each mover. Sizes are asserted first because the checks
    // below index into these lists.
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_NEAR(crate[0].normal.y, 1.f, 1e-5f);
    EXPECT_NEAR(ball[0].normal.y, 1.f, 1e-5f);
    EXPECT_NEAR(floor[0].normal.y, -1.f, 1e-5f);
    EXPECT_NEAR(floor[1].normal.y, -1.f, 1e-5f);
    EXPECT_EQ(crate[0].ownCollider, &scene.collider("Crate"));
    EXPECT_EQ(crate[0].collider, &scene.collider("Ground"));
    // A box resting flat gives two points, one at each end of its unit-wide bottom edge. The
    // circle gives a single point below its centre at x 3.
    ASSERT_EQ(crate[0].pointCount, 2);
    EXPECT_NEAR(std::abs(crate[0].points[0].x - crate[0].points[1].x), 1.f, 1e-4f);
    ASSERT_EQ(ball[0].pointCount, 1);
    EXPECT_NEAR(ball[0].points[0].x, 3.f, 1e-4f);
}

TEST(FastMovers, AnObjectsOwnCollidersIgnoreEachOther) {
    PhysicsScene scene;
    engine::Object& a = scene.spawn(triggerA);
    a.getComponent<engine::Collider2D>()->setFastMover(true);
    // The circle encloses the box. One collider is fast and the other is not, so the silence comes
    // from their shared object and not from the rule about two fast movers.
    a.addComponent<engine::CircleCollider2D>(2.f);
    scene.step();
    EXPECT_TRUE(scene.journal.empty());
}

// A crowd of bodies and movers, triggers and solids, with a long ground and a tall band among
// them: what each mover hears must be what it would hear as an ordinary body.
struct Crowd {
    const char* name;
    engine::Vec2 origin;
    // Bodies this far left and right of the crowd stretch the world.
    float outliers;
};

// Builds the crowd, runs one step and returns the sorted events without those between two movers.
// With fast false the same objects stay ordinary bodies, which gives the reference to compare
// with.
std::vector<std::string> crowdEvents(const Crowd& crowd, bool fast) {
    PhysicsScene scene;
    // The fixed seed gives both runs the same positions, triggers and shapes.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and
        // always below 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    // All names are stored before the first c_str() is taken, so the vector cannot reallocate and
    // move the strings while pointers to them are in use.
    std::vector<std::string> names;
    for (int i = 0; i < 90; ++i) names.push_back((i < 30 ? "B" : "M") + std::to_string(i));
    for (int i = 0; i < 90; ++i) {
        const engine::Vec2 at = crowd.origin + engine::Vec2{next() * 14.f, next() * 5.f};
        // Values in a brace list are evaluated left to right, so each object draws x, y, trigger
        // and shape in a fixed order.
        engine::Object& o = scene.spawn({names[static_cast<std::size_t>(i)].c_str(), at, next() < 0.5f, next() < 0.5f ? Shape::Box : Shape::Circle});
        // Only objects with an M name become fast. Setting the flag draws no random value, so the
        // layout does not depend on it.
        if (i >= 30 && fast) o.getComponent<engine::Collider2D>()->setFastMover(true);
    }
    engine::Object& ground = scene.spawn({"Ground", crowd.origin + engine::Vec2{7.f, -0.2f}});
    static_cast<engine::BoxCollider2D*>(ground.getComponent<engine::Collider2D>())->setSize({400.f, 1.f});
    engine::Object& band = scene.spawn({"Band", crowd.origin + engine::Vec2{3.f, 0.f}, true});
    static_cast<engine::BoxCollider2D*>(band.getComponent<engine::Collider2D>())->setSize({1.f, 30.f});
    if (crowd.outliers > 0.f) {
        scene.spawn({"Left", crowd.origin - engine::Vec2{crowd.outliers, 0.f}});
        scene.spawn({"Right", crowd.origin + engine::Vec2{crowd.outliers, 0.f}});
    }
    scene.step();
    std::vector<std::string> events;
    for (const std::string& line : scene.journal) {
        // Two movers never meet; as bodies they would.
        const bool receiverMoves = line.find(" M") != std::string::npos;
        // The receiver's name follows the space after the tick and the other's name follows the
        // bracket, so "1 M30.triggerEnter(M41)" is dropped while "1 M30.triggerEnter(B2)" is kept.
        const bool otherMoves = line.find("(M") != std::string::npos;
        if (!(receiverMoves && otherMoves)) events.push_back(line);
    }
    // Sorting compares which events were heard, whatever order the two modes send them in.
    std::sort(events.begin(), events.end());
    return events;
}

TEST(FastMovers, HearWhatTheyWouldHearAsBodiesWhereverTheCrowdStands) {
    // Around x 100000 neighbouring floats are about 0.008 apart, so the second crowd tests
    // contacts at reduced precision. The third places two bodies 40000 units apart around an
    // ordinary crowd.
    const Crowd crowds[] = {
        {"at the origin", {0.f, 0.f}, 0.f},
        {"far from the origin", {100000.f, -3000.f}, 0.f},
        {"in a world wider than the grid", {0.f, 0.f}, 20000.f},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        const std::vector<std::string> asBodies = crowdEvents(crowd, false);
        // Guards against an empty pass: two runs that heard nothing would also compare equal.
        EXPECT_GT(asBodies.size(), 100u);
        EXPECT_EQ(crowdEvents(crowd, true), asBodies);
    }
}

TEST(Contacts, SolidsAreNeverPushedApart) {
    PhysicsScene scene;
    scene.spawn(solidA);
    scene.spawn({"B", {0.3f, 0.1f}, false, Shape::Circle});
    // The shapes overlap deeply and stay that way for twenty steps, so any separation would show
    // up in the positions.
    for (int i = 0; i < 20; ++i) scene.step();
    EXPECT_EQ(scene.object("A").transform().position(), (engine::Vec3{0.f, 0.f, 0.f}));
    EXPECT_EQ(scene.object("B").transform().position(), (engine::Vec3{0.3f, 0.1f, 0.f}));
    // Nor are their bodies, which queries read.
    EXPECT_EQ(engine::Physics2D::overlapPoint({0.3f, 0.1f}), &scene.collider("A"));
    EXPECT_EQ(engine::Physics2D::overlapPointAll({0.7f, 0.1f}).size(), 1u);
    EXPECT_EQ(scene.journal.back(), "20 B.collisionStay(A)");
}

// Each side gets its own view of the same contact: the crate's normal points up, away from the
// ground, and the ground's points down. The two points lie on the shared face at y 0, one crate
// width apart.
TEST(Contacts, CollisionNormalPointsFromTheOtherTowardsTheReceiver) {
    PhysicsScene scene;
    scene.spawn({"Crate", {0.f, 0.5f}});
    engine::Object& ground = scene.spawn({"Ground", {0.f, -0.5f}});
    static_cast<engine::BoxCollider2D*>(ground.getComponent<engine::Collider2D>())->setSize({10.f, 1.f});
    scene.step();
    const auto& crate = scene.log("Crate").collisions;
    const auto& floor = scene.log("Ground").collisions;
    ASSERT_EQ(crate.size(), 1u);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_NEAR(crate[0].normal.y, 1.f, 1e-5f);
    EXPECT_NEAR(floor[0].normal.y, -1.f, 1e-5f);
    EXPECT_EQ(crate[0].collider, &scene.collider("Ground"));
    EXPECT_EQ(crate[0].object, &ground);
    EXPECT_EQ(crate[0].ownCollider, &scene.collider("Crate"));
    ASSERT_EQ(crate[0].pointCount, 2);
    EXPECT_NEAR(crate[0].points[0].y, 0.f, 1e-4f);
    EXPECT_NEAR(std::abs(crate[0].points[0].x - crate[0].points[1].x), 1.f, 1e-4f);
}

TEST(Contacts, PausedTimeRunsNoStepsAndSendsNothing) {
    PhysicsScene scene;
    scene.spawn(triggerA);
    scene.spawn(triggerB);
    engine::Time::setTimeScale(0.f);
    // The scene's tick still counts these ten frames although no physics step runs, which is why
    // the first enter is logged at 11.
    for (int i = 0; i < 10; ++i) scene.step();
    EXPECT_TRUE(scene.journal.empty());
    engine::Time::setTimeScale(1.f);
    scene.step();
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"11 A.triggerEnter(B)", "11 B.triggerEnter(A)"}));
}

TEST(Contacts, EveryLiveListenerOfTheObjectHearsIt) {
    PhysicsScene scene;
    engine::Object& a = scene.spawn(triggerA);
    scene.spawn(triggerB);
    auto& second = a.addComponent<physics_test::ContactLog>(scene.journal, scene.tick);
    auto& muted = a.addComponent<physics_test::ContactLog>(scene.journal, scene.tick);
    // Disabled before the first step, so of A's three listeners only two log the enter.
    muted.setEnabled(false);
    scene.step();
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"1 A.triggerEnter(B)", "1 A.triggerEnter(B)", "1 B.triggerEnter(A)"}));
    second.setEnabled(false);
    muted.setEnabled(true);
    // This listener and the one just enabled never heard the enter, yet both hear the stay. The
    // contact belongs to the colliders, not to each listener.
    a.addComponent<physics_test::ContactLog>(scene.journal, scene.tick);
    scene.step();
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"1 A.triggerEnter(B)", "1 A.triggerEnter(B)", "1 B.triggerEnter(A)",
                                                       "2 A.triggerStay(B)", "2 A.triggerStay(B)", "2 A.triggerStay(B)",
                                                       "2 B.triggerStay(A)"}));
}

TEST(Contacts, AnObjectsOwnCollidersIgnoreEachOther) {
    PhysicsScene scene;
    engine::Object& a = scene.spawn(triggerA);
    a.addComponent<engine::CircleCollider2D>(2.f);
    scene.step();
    EXPECT_TRUE(scene.journal.empty());
    // The pair is not just silent: it is not counted as touching either.
    EXPECT_EQ(engine::Runtime::current().system<engine::PhysicsWorld>().touchingCount(), 0u);
}

TEST(Contacts, ChildCollidersFollowTheirParent) {
    PhysicsScene scene;
    scene.spawn(triggerA);
    engine::Object& hero = engine::Object::create("Hero");
    hero.transform().setPosition({10.f, 0.f, 0.f});
    engine::Object& sword = engine::Object::create("Sword", &hero);
    // The sword's world position is the hero's x plus 1, so it starts at 11, far from A.
    sword.transform().setLocalPosition({1.f, 0.f, 0.f});
    sword.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 1.f}).setTrigger(true);
    sword.addComponent<physics_test::ContactLog>(scene.journal, scene.tick);
    scene.step();
    EXPECT_TRUE(scene.journal.empty());
    // Mirroring the hero swings the sword to its other side.
    hero.transform().setPosition({-1.f, 0.f, 0.f});
    // The mirrored offset puts the sword at -2, where its right edge at -1.5 is clear of A.
    // Undoing the mirror moves it to 0, right on top of A.
    hero.transform().setLocalScale({-1.f, 1.f, 1.f});
    scene.step();
    EXPECT_TRUE(scene.journal.empty());
    hero.transform().setLocalScale({1.f, 1.f, 1.f});
    scene.step();
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"3 A.triggerEnter(Sword)", "3 Sword.triggerEnter(A)"}));
}

TEST(Contacts, LayerCollisionSettingsRejectBadLayers) {
    engine::Runtime runtime;
    engine::LogCapture log;
    // A layer out of range is reported as an error.
    engine::Physics2D::ignoreLayerCollision(3, 40);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "layers must be 0..31"));
    EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(3, 4));
    engine::Physics2D::ignoreLayerCollision(3, 4);
    // The setting has no direction: ignoring 3 and 4 also reads back as 4 and 3.
    EXPECT_TRUE(engine::Physics2D::getIgnoreLayerCollision(4, 3));
}

} // namespace
