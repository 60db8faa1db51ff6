/*
 * Checks that typed state fetched with World::get belongs to whichever world is current, and that
 * a scene singleton's cache goes away with its runtime. Creating a Runtime makes its world
 * current. Destroying it brings back the world that served before, so the tests use inner scopes
 * to control when that happens. Witness objects write to a log declared outside the world, which
 * lets the teardown order be read after the world is gone.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Tally {
    int value = 0;
};

// Records its destruction in a list that outlives the world.
struct Witness {
    std::vector<std::string>* log = nullptr;
    std::string name;
    ~Witness() {
        if (log) log->push_back(name);
    }
};
struct FirstWitness : Witness {};
struct SecondWitness : Witness {};

int resetsRun = 0;
void countReset() { ++resetsRun; }
// Registration runs during static initialisation, before any test creates a world.
const bool kCounted = engine::World::addReset(&countReset);

TEST(World, AFreshRuntimeIsAFreshGame) {
    {
        engine::Runtime runtime;
        engine::World::get<Tally>().value = 7;
        EXPECT_EQ(&engine::World::current(), &runtime.world());
        EXPECT_EQ(engine::World::get<Tally>().value, 7);
    }
    engine::Runtime next;
    EXPECT_EQ(engine::World::get<Tally>().value, 0);
}

TEST(World, EveryNewWorldRunsTheRegisteredResets) {
    ASSERT_TRUE(kCounted);
    // The counter is global and other tests create worlds too, so only the difference counts.
    const int before = resetsRun;
    { engine::Runtime runtime; }
    engine::World standalone;
    EXPECT_EQ(resetsRun, before + 2);
}

TEST(World, StatesAreDroppedNewestFirst) {
    std::vector<std::string> log;
    {
        engine::World world;
        world.state<FirstWitness>() = {{&log, "first"}};
        world.state<SecondWitness>() = {{&log, "second"}};
        log.clear(); // the temporaries assigned from
    }
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST(World, WithoutARuntimeTheStandbyWorldServesAndARuntimeDoesNotSeeIt) {
    engine::World& standby = engine::World::current();
    engine::World::get<Tally>().value = 3;
    {
        engine::Runtime runtime;
        EXPECT_EQ(engine::World::get<Tally>().value, 0);
    }
    EXPECT_EQ(&engine::World::current(), &standby);
    EXPECT_EQ(engine::World::get<Tally>().value, 3);
    // The standby world is not scoped to this test, so its tally is put back to zero.
    engine::World::get<Tally>().value = 0;
}

TEST(World, AWorldDroppedOutOfOrderLeavesTheOthersCurrent) {
    auto first = std::make_unique<engine::World>();
    engine::World second;
    first.reset();
    EXPECT_EQ(&engine::World::current(), &second);
}

class Keeper final : public engine::Component {};

TEST(SceneSingleton, FindsCachesAndForgetsWithTheRuntime) {
    {
        engine::Runtime runtime;
        EXPECT_EQ(engine::SceneSingleton<Keeper>::find(), nullptr);
        auto& placed = engine::Object::create("placed").addComponent<Keeper>();
        // live() reports only what is cached, so it stays null until find() has searched.
        EXPECT_EQ(engine::SceneSingleton<Keeper>::live(), nullptr);
        EXPECT_EQ(engine::SceneSingleton<Keeper>::find(), &placed);
        EXPECT_EQ(engine::SceneSingleton<Keeper>::live(), &placed);
        auto& other = engine::Object::create("other").addComponent<Keeper>();
        // A claim fails while another instance holds the place, repeating the holder's own claim
        // succeeds, and a release by a non-holder changes nothing.
        EXPECT_FALSE(engine::SceneSingleton<Keeper>::claim(other));
        EXPECT_TRUE(engine::SceneSingleton<Keeper>::claim(placed));
        engine::SceneSingleton<Keeper>::release(other);
        EXPECT_EQ(engine::SceneSingleton<Keeper>::live(), &placed);
    }
    EXPECT_EQ(engine::SceneSingleton<Keeper>::live(), nullptr);
    engine::Runtime next;
    Keeper& made = engine::SceneSingleton<Keeper>::findOrMake("Keeper");
    EXPECT_EQ(made.object().name(), "Keeper");
    EXPECT_EQ(engine::SceneSingleton<Keeper>::live(), &made);
}

} // namespace
