/*
 * Plays the shooting hero through its state machine and looks at what comes out: its x position,
 * the active bullets of a template, and turrets in the scene. Normal attacks are driven by posted
 * button events, skills by the flags that Cast() sets. The tests then step with until() until the
 * machine reads idle again, each wait having a time limit. Recoil is measured by comparing x
 * before and after.
 */
#include "tests/heroes/fsm/HeroWorld.h"

#include "battle/bullets/VlyBulletManager.h"
#include "battle/bullets/VlyObjectPool.h"
#include "engine/core/Find.h"
#include "heroes/fsm/HeroFightActions.h"
#include "heroes/hero/AbsAttackHeroController.h"
#include "heroes/ranged/DavevaActions.h"
#include "heroes/ranged/DavevaHero.h"
#include "heroes/ranged/HuntingCrossbow.h"
#include "heroes/ranged/RangedTemplates.h"

#include <vector>

namespace {

using hero_test::HeroWorld;

class Daveva : public HeroWorld {
protected:
    Daveva() {
        // The bullet manager and the pool are shared instances, so bullets left by an earlier test
        // would otherwise be counted by Arrows().
        VlyBulletManager::instance().RemoveAllBulletAppear();
        Spawn("Prefabs/Hero/Daveva", DavevaHero::kIdHero);
    }

    // Counts the bullets active at this moment; those already back in the pool are not included.
    int Arrows(const char* prefab = RangedTemplates::kArrow) const {
        return static_cast<int>(VlyObjectPool::instance().GetActiveBulletsList(prefab).size());
    }

    // Casts the skill as the first skill button would, and steps until the skill state is over.
    void Cast(int idSkill) {
        hero->mapButtonSkilWithId[ButtonSkill::SLOT_SKILL_1] = idSkill;
        // All flags are cleared first, so that slot 0 is the one request the machine sees.
        Flags().isAttackExtras.assign(Flags().isAttackExtras.size(), false);
        Flags().isAttackExtras[0] = true;
        // Returns as soon as the state reads "skill", so the callers themselves wait for idle or
        // for the turret. A failed ASSERT here leaves this helper, not the calling test.
        ASSERT_TRUE(until([&] { return State() == "skill"; }, 1.f)) << State();
    }
};

TEST_F(Daveva, RunsTheShootingMachine) {
    ASSERT_NE(dynamic_cast<HeroDavevaStateController*>(machine), nullptr);
    EXPECT_NE(dynamic_cast<AttackHeroDavevaAction*>(machine->attackAction.get()), nullptr);
    EXPECT_NE(dynamic_cast<SkillHeroDavevaAction*>(machine->skillAction.get()), nullptr);
}

TEST_F(Daveva, EachComboHitShootsAnArrowAndOnlyTheThirdPushesBack) {
    auto& combo = static_cast<AttackHeroAction&>(*machine->attackAction);
    std::vector<float> xAtHit;
    std::vector<int> arrowsAtHit;
    TypeAttackNormal last = TypeAttackNormal::NONE;
    const float start = X();
    const bool done = until(
        [&] {
            // The press is repeated on every step to carry the combo forward, and stops at the
            // third hit; further presses could start another combo and keep the machine from going
            // idle.
            if (last != TypeAttackNormal::ATTACK_NORMAL_3) Post(EventID::ATTACK_NORMAL_DOWN);
            if (combo.currentSkill != last && combo.currentSkill != TypeAttackNormal::NONE) {
                last = combo.currentSkill;
                // The position is taken as a hit begins, so xAtHit[1] shows what hit 1 did and
                // xAtHit[2] what hit 2 did.
                xAtHit.push_back(X());
            }
            return last == TypeAttackNormal::ATTACK_NORMAL_3 && State() == "idle";
        },
        5.f);
    ASSERT_TRUE(done) << State();
    ASSERT_EQ(xAtHit.size(), 3u);
    EXPECT_FLOAT_EQ(xAtHit[1], start) << "hit 1 does not move the archer";
    EXPECT_FLOAT_EQ(xAtHit[2], start) << "nor does hit 2";
    // Back against its facing, from 2 x the move speed down toward rest at 15 a second, until the
    // hit's "end_attack": at most 2 x 2 / (2 x 15) of the move speed.
    const float fullRecoil = hero->heroParameter->MoveSpeed * 2.f * 2.f / (2.f * 15.f);
    EXPECT_LT(X(), start - 0.5f * fullRecoil);
    EXPECT_GE(X(), start - fullRecoil - 1e-4f);
    EXPECT_GE(Arrows(), 3) << "one arrow a hit";
}

TEST_F(Daveva, SkillSeventeenPushesBackOthersDoNot) {
    for (int id : {17, 18}) {
        // The start is read again in each round, because skill 17 has already moved the hero when
        // skill 18 is cast.
        const float start = X();
        Cast(id);
        ASSERT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << id;
        if (id == 17) EXPECT_LT(X(), start - 0.1f) << id;
        else EXPECT_FLOAT_EQ(X(), start) << id;
    }
}

TEST_F(Daveva, EverySkillButTheTurretFiresItsListEntry) {
    struct Case {
        int idSkill;
        const char* bullet;
        int count;
    };
    for (Case c : {Case{15, RangedTemplates::kArrow, 5}, Case{18, RangedTemplates::kArrowFrost, 1},
                   Case{21, RangedTemplates::kArrowHawk, 3}}) {
        Cast(c.idSkill);
        ASSERT_TRUE(until([&] { return State() == "idle"; }, 3.f)) << c.idSkill;
        // The bullets are counted a little after the hero is idle, which gives a pattern that is
        // still firing time to show its bullets.
        seconds(0.3f);
        EXPECT_GE(Arrows(c.bullet), 1) << c.idSkill;
    }
}

TEST_F(Daveva, TheTurretSkillSetsACrossbowAtTheHerosFeetAndFiresNoEntry) {
    // Copied before the cast, so the turret is compared with where the hero stood when the skill
    // began.
    const engine::Vec3 at = hero->mTrans().position();
    Cast(RangedTemplates::kSkillCrossbow);
    ASSERT_TRUE(until([&] { return !engine::findObjectsOfType<HuntingCrossbow>().empty(); }, 2.f));
    const auto turrets = engine::findObjectsOfType<HuntingCrossbow>();
    ASSERT_EQ(turrets.size(), 1u);
    EXPECT_NEAR(turrets[0]->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(turrets[0]->transform().position().y, at.y, 1e-4f);
    EXPECT_EQ(VlyObjectPool::instance().GetActiveBulletsCount(), 0) << "no enemy, no bolt, no list entry";
}

} // namespace
