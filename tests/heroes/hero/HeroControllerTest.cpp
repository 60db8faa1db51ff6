/*
 * Checks how a hero takes damage, when it dies and how chosen skills are laid out on the buttons.
 * A small subclass fills in the stats and state flags by hand, answers whether a win is being
 * prepared and counts deaths. A hit only lowers health; the death follows from a later physics
 * step, which is why one test runs frames and the other looks straight after the hit.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "heroes/hero/AbsHeroController.h"

#include <gtest/gtest.h>

namespace {

// A hero set up from a given record, without the database, with a switch for the level's win.
class TestHero final : public AbsHeroController {
public:
    bool preparingWin = false;
    // Counts calls of OnDie, so a death reported twice would show.
    int deaths = 0;

    // Stands in for the normal set-up and must run before the first hit. Level 1 with no equipment
    // and no skin leaves health and defence as given.
    void Start(int hp, int defense) {
        Character c;
        c.HP = hp;
        c.Defense = defense;
        characterDataConfig = c;
        heroParameter = std::make_unique<HeroParameter>();
        heroParameter->Build(1, c, {}, nullptr);
        stateHeroParameter = std::make_unique<StateParameterHero>();
        stateHeroParameter->InitParameterState();
        isInit = true;
    }

protected:
    bool IsPreparingWin() const override { return preparingWin; }
    void OnDie() override { ++deaths; }
};

// One hit on a hero with 100 health and 10 defence.
struct HitCase {
    const char* name;
    bool immortal;
    bool preparingWin;
    int damage;
    int hpAfter;
};

TEST(HeroController, TakeDamageRoutesThroughDefence) {
    const HitCase cases[] = {
        {"plain hit less defence", false, false, 30, 80},
        {"hit below defence takes one", false, false, 5, 99},
        {"zero hit takes one", false, false, 0, 99},
        {"immortal ignores hits", true, false, 500, 100},
        {"preparing the win ignores hits", false, true, 500, 100},
        {"overkill stops at zero", false, false, 1000, 0},
    };
    // Each case has its own runtime and hero, so no damage carries over to the next.
    for (const HitCase& c : cases) {
        engine::Runtime runtime;
        auto& hero = engine::Object::create("Hero").addComponent<TestHero>();
        hero.Start(100, 10);
        hero.stateHeroParameter->isImmortal = c.immortal;
        hero.preparingWin = c.preparingWin;
        // Hits go through the health interface, as the hero is seen by whatever strikes it.
        IHealth& health = hero;
        health.TakeDamage(c.damage, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 1.f, false);
        // A hit of 30 less 10 defence costs 20 and leaves 80. A hit of 5 would fall below zero, so
        // it is raised to 1 and leaves 99.
        EXPECT_EQ(hero.heroParameter->Hp, c.hpAfter) << c.name;
        EXPECT_FALSE(hero.stateHeroParameter->isDie) << c.name << ": the hit itself never kills";
    }
}

// Hits go on counting after the fall: only immortality and the win's preparation ignore them.
TEST(HeroController, DeathComesAtTheNextStepOnceAndLaterHitsStillCount) {
    engine::Runtime runtime;
    auto& hero = engine::Object::create("Hero").addComponent<TestHero>();
    hero.Start(3, 0);
    hero.TakeDamage(10, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    EXPECT_FALSE(hero.stateHeroParameter->isDie);
    runtime.runFrames(2); // past one physics step of 0.02 s
    EXPECT_TRUE(hero.stateHeroParameter->isDie);
    // The total counts damage dealt, not health lost, so it still grows by 10 when health is
    // already 0.
    const int taken = hero.HpMinusTotal();
    hero.TakeDamage(10, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    runtime.runFrames(5);
    EXPECT_EQ(hero.HpMinusTotal(), taken + 10);
    EXPECT_EQ(hero.heroParameter->Hp, 0);
    // Health stays at 0 through five more frames and another hit, yet the death is reported once.
    EXPECT_EQ(hero.deaths, 1);
}

struct SlotCase {
    // No saved choice and an empty one are different inputs, but both give no slots.
    std::optional<std::vector<int>> selected;
    std::vector<std::pair<ButtonSkill, int>> slots;
};

// The position in the list picks the slot, not the skill's number: 7, 3, 9, 4 go to slots 1 to 4
// in that order. With six chosen, 5 and 6 have no slot and are left out.
TEST(HeroController, SelectedSkillsFillTheSlotsInOrder) {
    using B = ButtonSkill;
    const SlotCase cases[] = {
        {std::nullopt, {}},
        {std::vector<int>{}, {}},
        {std::vector<int>{1, 2}, {{B::SLOT_SKILL_1, 1}, {B::SLOT_SKILL_2, 2}}},
        {std::vector<int>{7, 3, 9, 4}, {{B::SLOT_SKILL_1, 7}, {B::SLOT_SKILL_2, 3}, {B::SLOT_SKILL_3, 9}, {B::SLOT_SKILL_4, 4}}},
        {std::vector<int>{1, 2, 3, 4, 5, 6},
         {{B::SLOT_SKILL_1, 1}, {B::SLOT_SKILL_2, 2}, {B::SLOT_SKILL_3, 3}, {B::SLOT_SKILL_4, 4}}},
    };
    for (const SlotCase& c : cases) {
        const auto slots = AbsHeroController::MapSkillSlots(c.selected);
        // Copied to a vector so that the comparison covers the order of the slots as well as their
        // contents.
        const std::vector<std::pair<ButtonSkill, int>> got(slots.begin(), slots.end());
        EXPECT_EQ(got, c.slots) << (c.selected ? c.selected->size() : 0) << " selected";
    }
}

} // namespace
