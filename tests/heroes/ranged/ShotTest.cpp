/*
 * Puts the shooting hero's shot list on a test hero, fires entries by index and compares the
 * bullets' angles and damage with tables. shooter() fixes the roll, the facing and the bonus
 * before it initialises the attack controller, because damage and criticals are drawn at that
 * point and then hold for later firings. fire() runs one entry until its pattern ends and returns
 * the new bullets in order. Bullets are slowed so that they stay in the pool's active list while
 * they are read.
 */
#include "RangedScene.h"

#include "foundation/data/GameDatabase.h"
#include "heroes/hero/AbsAttackHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/ranged/DavevaHero.h"
#include "heroes/ranged/DavevaShots.h"

#include <string>
#include <vector>

namespace {

using ranged_test::RangedScene;
using ranged_test::TestHero;

constexpr int kHeroDamage = 10;

// One bullet as its shot left it.
struct Shot {
    float angle;
    float damage;
};

struct ShotCase {
    const char* name;
    int entry;            // in the hero's shot list
    bool facingRight;
    const char* bullet;   // template
    std::vector<float> angles;
    int idSkill;          // 0: the hero's base damage; -1: no damage
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShotCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class DavevaShotList : public RangedScene {
protected:
    // The shooting hero's parts on a test hero, facing as asked, its shots set up.
    TestHero& shooter(bool facingRight, float roll, int potionBonus = 0) {
        // With a critical chance of 0.5, a roll of 0.99 gives plain shots and a roll of 0 gives
        // criticals, so the roll argument settles the outcome.
        TestHero& h = hero(kHeroDamage, 0.5f);
        h.heroParameter->DamageBonus = potionBonus;
        // Captured by value, because the hero keeps the function after shooter() has returned.
        h.randomSource = [roll] { return roll; };
        h.transform().setLocalScale({facingRight ? 1.f : -1.f, 1.f, 1.f});
        engine::Object& root = h.object();
        attack = &root.addComponent<AbsAttackHeroController>();
        auto& look = root.addComponent<InterfaceHeroController>();
        h.attackController = attack;
        h.interfaceController = &look;
        DavevaHero::AddShots(root);
        // Slow bullets stay in the arena while the test looks at them.
        for (const auto& shot : attack->listWave) {
            // An entry can be empty, as the turret skill's is, so the pointer is tested first.
            if (VlyBaseShot* s = shot.get()) s->m_bulletSpeed = 0.01f;
        }
        // Everything the shots depend on is in place by now: stats, roll, facing, both controllers
        // and the list. Changing the roll after this point would not alter damage already drawn.
        attack->InitFirst(h);
        attack->Init();
        return h;
    }

    // Fires entry `index` and waits for its pattern to end; the bullets it fired, in order.
    std::vector<Shot> fire(int index, const char* bullet) {
        // Bullets from earlier firings are still active, so they are counted first and skipped
        // below. This relies on new bullets joining at the end of the list and on none leaving it
        // meanwhile.
        const std::size_t before = VlyObjectPool::instance().GetActiveBulletsList(bullet).size();
        attack->Shoot(index);
        // The index must lie inside the list, as it is used here unchecked; the test of unknown
        // entries calls Shoot() directly for that reason.
        VlyBaseShot* shot = attack->listWave[static_cast<std::size_t>(index)].get();
        // Some patterns spread their bullets over several frames. The limit of 1000 frames stops
        // the wait if a pattern does not end.
        for (int i = 0; i < 1000 && shot && shot->shooting(); ++i) frames(1);
        std::vector<Shot> out;
        const auto live = VlyObjectPool::instance().GetActiveBulletsList(bullet);
        for (std::size_t i = before; i < live.size(); ++i) out.push_back({live[i]->m_angle, live[i]->damage});
        return out;
    }

    static float SkillPower(int idSkill) {
        const Skill* skill = GameDatabase::Instance().skillConfigManager.GetSkillConfig(idSkill);
        // Without a skill configuration the result is -1, which a real bullet's damage should not
        // match, so the comparison fails visibly.
        return skill ? static_cast<float>(skill->GetSkillDataByLevel(1).Power) : -1.f;
    }

    AbsAttackHeroController* attack = nullptr;
};

class EachSkillShot : public DavevaShotList, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(EachSkillShot, FiresItsBulletsAtTheirAnglesWithTheDamageDrawnAtSetUp) {
    const ShotCase& c = GetParam();
    shooter(c.facingRight, 0.99f);
    const std::vector<Shot> shots = fire(c.entry, c.bullet);
    ASSERT_EQ(shots.size(), c.angles.size());
    const float damage = c.idSkill < 0 ? 0.f : c.idSkill == 0 ? static_cast<float>(kHeroDamage) : SkillPower(c.idSkill);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i].angle, c.angles[i], 1e-3f) << "bullet " << i;
        EXPECT_FLOAT_EQ(shots[i].damage, damage) << "bullet " << i;
    }
}

// 24 bullets in steps of 5 degrees, from 180 up to 180 + 5 x 23 = 295.
std::vector<float> Spiral() {
    std::vector<float> out;
    for (int i = 0; i < 24; ++i) out.push_back(180.f + 5.f * static_cast<float>(i));
    return out;
}

// Facing left mirrors the aim, 360 - 267 = 93, while a fan keeps its order: centre, then +10, -10,
// +20 and -20 around 270 or 90. The rain is one fan of five around 180, in steps of 15, fired
// twice. The hawk volley goes up and to the facing side, so its angles change sign. Entry 6 is
// left out, being empty.
INSTANTIATE_TEST_SUITE_P(
    Daveva, EachSkillShot,
    ::testing::Values(
        ShotCase{"ArrowRight", 0, true, RangedTemplates::kArrow, {267}, 0},
        ShotCase{"ArrowLeft", 0, false, RangedTemplates::kArrow, {93}, 0},
        ShotCase{"FanRight", 1, true, RangedTemplates::kArrow, {270, 280, 260, 290, 250}, 15},
        ShotCase{"FanLeft", 1, false, RangedTemplates::kArrow, {90, 100, 80, 110, 70}, 15},
        ShotCase{"RainFallsStraightDownEitherWay", 2, false, RangedTemplates::kArrowBurst,
                 {180, 195, 165, 210, 150, 180, 195, 165, 210, 150}, 16},
        ShotCase{"PiercingRight", 3, true, RangedTemplates::kArrowPierce, {270}, 17},
        ShotCase{"PiercingLeft", 3, false, RangedTemplates::kArrowPierce, {90}, 17},
        ShotCase{"FrostRight", 4, true, RangedTemplates::kArrowFrost, {270}, 18},
        ShotCase{"FrostLeft", 4, false, RangedTemplates::kArrowFrost, {90}, 18},
        ShotCase{"Spiral", 5, true, RangedTemplates::kArrow, Spiral(), 19},
        ShotCase{"HawkVolleyRight", 7, true, RangedTemplates::kArrowHawk, {0, -40, -60}, -1},
        ShotCase{"HawkVolleyLeft", 7, false, RangedTemplates::kArrowHawk, {0, 40, 60}, -1}),
    [](const ::testing::TestParamInfo<ShotCase>& tp) { return std::string(tp.param.name); });

TEST_F(DavevaShotList, ACriticalDrawnAtSetUpHoldsForEveryFiring) {
    shooter(true, 0.f, 100); // with the attack potion, which the arrows do not take
    for (int round = 0; round < 2; ++round) {
        // The roll of 0 makes the fan critical, 10 x 1.5 = 15, in both rounds. The plain arrow of
        // entry 0 stays at 10 under the same roll, so it takes no critical. A bonus of 100 would
        // stand out in either number.
        for (const Shot& s : fire(1, RangedTemplates::kArrow)) EXPECT_FLOAT_EQ(s.damage, kHeroDamage * 1.5f);
        for (const Shot& s : fire(0, RangedTemplates::kArrow)) EXPECT_FLOAT_EQ(s.damage, kHeroDamage);
        seconds(0.2f);
    }
}

TEST_F(DavevaShotList, TheTurretSkillFiresNoEntryAndUnknownEntriesNothing) {
    shooter(true, 0.99f);
    // The list holds entries 0 to 7, so 8 and -1 are the first indices outside it on each side.
    // The frames stepped afterwards would reveal a pattern that starts late.
    ASSERT_EQ(attack->listWave.size(), 8u);
    EXPECT_EQ(attack->listWave[6].get(), nullptr);
    attack->Shoot(6);
    attack->Shoot(8);
    attack->Shoot(-1);
    frames(5);
    EXPECT_EQ(VlyObjectPool::instance().GetActiveBulletsCount(), 0);
}

TEST_F(DavevaShotList, ArrowsLeaveFromTheMuzzle) {
    shooter(true, 0.99f);
    attack->Shoot(0);
    // Read without stepping a frame, so the arrow has to exist as soon as Shoot() returns and has
    // not moved yet. The hero stands at the origin facing right, which makes the muzzle offset
    // equal to the world position.
    const auto live = VlyObjectPool::instance().GetActiveBulletsList(RangedTemplates::kArrow);
    ASSERT_EQ(live.size(), 1u);
    const engine::Vec3 at = live[0]->transform().position();
    EXPECT_NEAR(at.x, DavevaHero::kMuzzle.x, 1e-3f);
    EXPECT_NEAR(at.y, DavevaHero::kMuzzle.y, 1e-3f);
}

} // namespace
