/*
 * Drinks potions by posting item events and checks what reaches the hero's stats, the daily-quest
 * sink and the progress signals. The Potions fixture starts a hero, attaches the item controller
 * to the same object and records the signals; its tests then step the runtime and read the bonuses
 * as game time passes. The bonus is kept apart from the base stat, so a test can change the stat
 * in mid-effect. The last test runs the same events against a player's profile and watches its
 * item amounts.
 */
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventInGameManager.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/potions/AbsItemHero.h"
#include "support/AppRootFixture.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TestHero final : public AbsHeroController {
public:
    void Start(int hp, int hpMax, int damage, int defense) {
        heroParameter = std::make_unique<HeroParameter>();
        heroParameter->HpMax = hpMax;
        heroParameter->Hp = hp;
        heroParameter->Damage = damage;
        heroParameter->Defense = defense;
        stateHeroParameter = std::make_unique<StateParameterHero>();
    }
};

class CountingSink final : public IDailyQuestSink {
public:
    explicit CountingSink(int& used) : used_(used) {}
    // Sums the reported amounts rather than counting calls, so a total of 3 after three drinks
    // means that the drinks together reported 3.
    void UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount) override {
        if (type == TYPE_DAILY_QUEST::USING_ITEM) used_ += amount;
    }

private:
    // The sink is handed away by unique_ptr but writes through this reference, so the counter has
    // to outlive the registration. Both users call Register(nullptr) while their counter still
    // exists.
    int& used_;
};

struct Progress {
    float elapsed, duration;
};

class Potions : public ::testing::Test {
public:
    // The members are already initialised when this body runs, so the sink can bind to used and
    // the listeners can capture this. The hero gets its parameters before the item controller
    // joins it on the same object.
    Potions() {
        IDailyQuestSink::Register(std::make_unique<CountingSink>(used));
        engine::Object& h = engine::Object::create("Hero");
        hero = &h.addComponent<TestHero>();
        hero->Start(900, 1000, 45, 30);
        h.addComponent<AbsHeroItemController>();
        EventInGameManager::Instance().OnItemAttackChange.add(this, [this](float e, float d) { attack.push_back({e, d}); });
        EventInGameManager::Instance().OnItemDefenseChange.add(this, [this](float e, float d) { defense.push_back({e, d}); });
    }
    // The time scale is static state that the pause test sets to 0; it is put back to 1 here so
    // that a following test does not begin with game time stopped.
    ~Potions() override {
        IDailyQuestSink::Register(nullptr);
        engine::Time::setTimeScale(1.f);
        engine::Application::resetForTests();
    }

    void Drink(EventID id) { EventDispatcher::Instance().PostEvent(id); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }
    HeroParameter& stats() { return *hero->heroParameter; }

    engine::Runtime runtime;
    TestHero* hero = nullptr;
    int used = 0;
    std::vector<Progress> attack, defense;
};

TEST_F(Potions, TheHealthPotionHealsThirtyPercentUpToTheMaximum) {
    // 900 + 300 would pass the maximum and stops at 1000. 30% of 333 is 99.9 and counts as 99,
    // giving 1 + 99 = 100, where rounding would give 101. A hero at 0 is healed like any other: 0
    // + 3.
    struct Case {
        int hp, hpMax, after;
    } cases[] = {{900, 1000, 1000}, {1, 333, 100}, {0, 10, 3}};
    for (const Case& c : cases) {
        stats().HpMax = c.hpMax;
        stats().Hp = c.hp;
        Drink(EventID::ITEM_HP);
        EXPECT_EQ(stats().Hp, c.after) << c.hp << "/" << c.hpMax;
    }
    EXPECT_EQ(used, 3) << "each drink is a daily-quest step";
}

struct TimedCase {
    const char* name;
    EventID event;
    // A pointer to member lets one test body read either DamageBonus or DefenseBonus, through
    // stats().*c.bonus.
    int HeroParameter::*bonus;
    int base;
    int added;
};

class TimedPotions : public Potions, public ::testing::WithParamInterface<TimedCase> {};

// Half the stat for ten seconds of game time, exactly that taken away at the end, even when
// the stat changed meanwhile; a pause does not shorten it.
TEST_P(TimedPotions, RaiseTheirStatForTenSecondsOfGameTime) {
    const TimedCase& c = GetParam();
    Drink(c.event);
    EXPECT_EQ(stats().*c.bonus, c.added) << c.name;
    // Game time runs 4 s, stands still for the 20 s at scale 0, then runs 5.8 s to 9.8 and 0.4 s
    // to 10.2. If the pause counted, the effect would be long over at the first check after it.
    seconds(4.f);
    engine::Time::setTimeScale(0.f);
    seconds(20.f);
    engine::Time::setTimeScale(1.f);
    // Half of 999 is 499. An effect that worked out its share again at the end would take that off
    // and leave a negative bonus, so the amount added has to be remembered.
    stats().Damage = 999;
    stats().Defense = 999;
    seconds(5.8f);
    EXPECT_EQ(stats().*c.bonus, c.added) << c.name << ": still on at 9.8 s of game time";
    seconds(0.4f);
    EXPECT_EQ(stats().*c.bonus, 0) << c.name << ": exactly what was added is gone";
    EXPECT_EQ(used, 1);
}

// The stats are those the fixture starts the hero with: half of 45 is 22.5, truncated to 22, and
// half of 30 is 15.
INSTANTIATE_TEST_SUITE_P(Kinds, TimedPotions,
                         ::testing::Values(TimedCase{"attack", EventID::ITEM_ATTACK, &HeroParameter::DamageBonus, 45, 22},
                                           TimedCase{"defence", EventID::ITEM_DEFENSE, &HeroParameter::DefenseBonus, 30, 15}),
                         [](const ::testing::TestParamInfo<TimedCase>& p) { return std::string(p.param.name); });

TEST_F(Potions, TheHudHearsTheProgressUntilTheEffectEnds) {
    Drink(EventID::ITEM_ATTACK);
    seconds(10.5f);
    // Waits end on whole steps and can last longer than 0.1 s, so fewer than 100 signals may come
    // in 10 s; the bound is loose for that reason. Being an ASSERT, it also keeps front() and
    // back() below from reading an empty vector.
    ASSERT_GT(attack.size(), 50u);
    EXPECT_TRUE(defense.empty());
    EXPECT_GE(attack.front().elapsed, 0.1f);
    for (std::size_t i = 1; i < attack.size(); ++i) {
        EXPECT_GE(attack[i].elapsed - attack[i - 1].elapsed, 0.1f - 1e-4f) << "one signal per 0.1 s wait, " << i;
        EXPECT_FLOAT_EQ(attack[i].duration, 10.f);
    }
    EXPECT_GE(attack.back().elapsed, 10.f) << "the last signal hides the bar";
    EXPECT_LT(attack.back().elapsed, 10.2f);
    EXPECT_EQ(stats().DamageBonus, 0);
}

// The button's cool-down keeps one kind from running twice; different kinds run side by side,
// each on its own clock.
TEST_F(Potions, AttackAndDefenceRunSideBySide) {
    Drink(EventID::ITEM_ATTACK);
    // Attack runs from 0 to 10 s and defence from 4 to 14 s. The checks fall at 4 s with both on,
    // at 10.3 s with defence alone, and at 14.3 s with neither.
    seconds(4.f);
    Drink(EventID::ITEM_DEFENSE);
    EXPECT_EQ(stats().DamageBonus, 22);
    EXPECT_EQ(stats().DefenseBonus, 15);
    seconds(6.3f);
    EXPECT_EQ(stats().DamageBonus, 0);
    EXPECT_EQ(stats().DefenseBonus, 15);
    seconds(4.f);
    EXPECT_EQ(stats().DefenseBonus, 0);
    EXPECT_EQ(used, 2);
}

// Posted again while it runs (not through the button), a potion adds its bonus once more and
// restarts its clock: both bonuses come off together, ten seconds after the second.
TEST_F(Potions, ASecondDrinkOfTheSameKindAddsUpAndRestartsTheClock) {
    Drink(EventID::ITEM_ATTACK);
    seconds(5.f);
    Drink(EventID::ITEM_ATTACK);
    // 22 + 22: the second share is again half of the base 45. Taken from the raised 67 it would be
    // 33. At 10.2 s the first clock would have run out, yet both shares must hold until 15 s.
    EXPECT_EQ(stats().DamageBonus, 44);
    seconds(5.2f);
    EXPECT_EQ(stats().DamageBonus, 44);
    seconds(5.f);
    EXPECT_EQ(stats().DamageBonus, 0) << "nothing left over";
}

} // namespace

namespace {

// Drunk in a game with the player's profile: each use, also of the health potion, is one potion
// less in the profile and one daily-quest step.
class PotionsInTheProfile : public save_test::AppRootFixture {};

TEST_F(PotionsInTheProfile, EachUseTakesOnePotionAndCountsOneQuestStep) {
    DataController& data = start();
    int used = 0;
    IDailyQuestSink::Register(std::make_unique<CountingSink>(used));
    UserProfileController& profile = data.UserProfile();
    for (ITEM_TYPE type : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) profile.UpdateItem(type, 3);
    engine::Object& h = engine::Object::create("Hero");
    auto& hero = h.addComponent<TestHero>();
    hero.Start(500, 1000, 40, 20);
    h.addComponent<AbsHeroItemController>();
    const std::pair<EventID, ITEM_TYPE> drinks[] = {
        {EventID::ITEM_HP, ITEM_TYPE::HP}, {EventID::ITEM_ATTACK, ITEM_TYPE::ATTACK}, {EventID::ITEM_DEFENSE, ITEM_TYPE::DEFENSE}};
    for (const auto& [event, type] : drinks) {
        // The amount is read just before each drink, so the check is on the difference and does
        // not depend on what the profile held at the start.
        const int before = profile.dataPlayer().itemAmounts.get(type, 0);
        EventDispatcher::Instance().PostEvent(event);
        EXPECT_EQ(profile.dataPlayer().itemAmounts.get(type, 0), before - 1) << static_cast<int>(type);
    }
    EXPECT_EQ(used, 3);
    IDailyQuestSink::Register(nullptr);
}

} // namespace
