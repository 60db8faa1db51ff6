/*
 * Sets up a small battle without graphics for the hero tests and gives them the means to drive it.
 * The fixture's constructor lays the ground and the level, then Spawn puts a hero in and keeps
 * pointers to it and to its state machine. A test then posts control events, steps frames and
 * reads back the state, the position and the flags. Those readers go through the hero and machine
 * pointers, so Spawn has to come first.
 */
#pragma once

#include "battle/combat/IHealth.h"
#include "battle/world/LevelController.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/helpers/SimplePool.h"
#include "heroes/fsm/AbsHeroStateController.h"
#include "heroes/fsm/HeroStates.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/templates/HeroTemplates.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hero_test {

inline constexpr float kGroundTop = -1.22f;

// Something to hit: counts the blows an "Enemy"-tagged box takes.
class Dummy final : public engine::Component, public IHealth {
public:
    // A test may lower this before the fight to fix how many blows are needed.
    int hp = 1000;
    std::vector<int> blows;
    std::vector<float> forces;
    // The blow is recorded before the health is checked, so the killing one is counted too. Damage
    // arrives as dealt, with no defence taken off.
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE, engine::Object*, bool, float force, bool) override {
        blows.push_back(damage);
        forces.push_back(force);
        hp -= damage;
        if (hp <= 0) object().setActive(false);
    }
};

// A battle's bare bones on the headless runtime, one physics step per frame: the ground, the
// level (its borders -10..10 and its death sequence) and a hero spawned from its template.
class HeroWorld : public ::testing::Test {
public:
    HeroWorld() {
        // 1/50 s is 0.02 s, the length of one physics step.
        engine::Application::setTargetFrameRate(50);
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::seed(11);
        RegisterHeroTemplates();
        engine::Object& ground = engine::Object::create("Ground");
        ground.setTag(std::string(GameConst::GameTag::GROUND));
        ground.setLayer(engine::Layers::define(GameConst::GameLayer::GROUND));
        // The box is 6 high, so a centre 3 below the ground line, at -4.22, puts its upper face at
        // -1.22.
        ground.transform().setPosition({0.f, kGroundTop - 3.f, 0.f});
        ground.addComponent<engine::BoxCollider2D>(engine::Vec2{200.f, 6.f});
        level = &engine::Object::create("LevelController").addComponent<LevelController>();
    }
    ~HeroWorld() override { engine::Application::resetForTests(); }

    // The hero of a skin template, set up as the battle scene does and stepped until its
    // appearance is over.
    AbsHeroController& Spawn(const std::string& path = "Prefabs/Hero/Paladin", int idHero = 1,
                             engine::Vec3 at = GameConst::PLAYER_START_POS) {
        engine::Object* made = SimplePool::Spawn(path, at, 0.f);
        EXPECT_NE(made, nullptr) << path;
        hero = made->getComponent<AbsHeroController>();
        EXPECT_NE(hero, nullptr) << path;
        hero->InitFirst(idHero);
        hero->Init();
        // Borrowed from the hero: after the hero's object is destroyed, both pointers are stale
        // until the next Spawn.
        machine = hero->stateController.get();
        EXPECT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << path << " never stood up: " << State();
        return *hero;
    }

    Dummy& AddDummy(float x) {
        engine::Object& o = engine::Object::create("Dummy");
        o.setTag(std::string(GameConst::GameTag::ENEMY));
        o.transform().setPosition({x, kGroundTop, 0.f});
        // The offset of 0.6 is half the height, so the box stands on the ground line, from -1.22
        // up to -0.02. As a trigger it reports overlaps without blocking the hero.
        o.addComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 1.2f}, engine::Vec2{0.f, 0.6f}).setTrigger(true);
        return o.addComponent<Dummy>();
    }

    // Listeners answer within the call: tests read a queued press right after posting it, with no
    // frame between.
    static void Post(EventID id) { EventDispatcher::Instance().PostEvent(id); }

    // Compares the machine's current state by identity with each state it owns. A jump attack is
    // an action within the jump, so it still reads "jumping".
    std::string State() const {
        const StateFsm* s = machine ? machine->currentState.get() : nullptr;
        const AbsHeroStateController& m = *machine;
        const std::pair<const StateFsm*, const char*> names[] = {
            {m.idleState.get(), "idle"},       {m.movingState.get(), "moving"},
            {m.jumpingState.get(), "jumping"}, {m.dashState.get(), "dash"},
            {m.dashAttackState.get(), "dash attack"}, {m.attackNormalState.get(), "attack"},
            {m.dieState.get(), "die"},         {m.winState.get(), "win"},
            {m.skillState.get(), "skill"},     {m.fallingState.get(), "falling"},
            {m.reviveState.get(), "revive"}};
        for (const auto& [state, name] : names)
            if (state == s) return name;
        return "none";
    }

    void frames(int n) { testing_support::StepFrames(runtime, n); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }
    // Steps until the condition holds or the time runs out; whether it held.
    template <typename F>
    bool until(F&& done, float limit) {
        return testing_support::StepUntil(runtime, std::forward<F>(done), limit);
    }

    float X() const { return hero->mTrans().position().x; }
    float Y() const { return hero->mTrans().position().y; }
    StateParameterHero& Flags() const { return *hero->stateHeroParameter; }

    // Built before the constructor's body creates objects, and destroyed only after the
    // destructor's body has reset the application.
    engine::Runtime runtime;
    LevelController* level = nullptr;
    AbsHeroController* hero = nullptr;
    AbsHeroStateController* machine = nullptr;
};

} // namespace hero_test
