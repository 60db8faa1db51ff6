/*
 * Puts boss controllers through the behaviour they share: drawing the next skill, looking up the
 * level of an attack, settling a hurt, a death and a due attack in one step, sending health and
 * spawn events, and reading tuning data. The fixture tests spawn a boss and, where a skill
 * matters, wait out its appear phase; they then call Force or set the same fields by hand and step
 * frames. Listeners on the EventInGameManager singleton are keyed by the test object and taken off
 * again by the test that added them. The tuning tests run without the battle world and judge by
 * the values read and the errors logged.
 */
#include "BossWorld.h"

#include "enemies/bosses/anubis/BossAnubisController.h"
#include "enemies/bosses/bat/BossBatEnemyController.h"
#include "enemies/bosses/core/BossTuning.h"
#include "enemies/bosses/skeleton/BossSkeletonController.h"
#include "foundation/core/events/EventInGameManager.h"

#include <map>
#include <memory>

namespace boss_test {
namespace {

using BossFramework = BossWorld;

struct SkillCount {
    const char* name;
    int id;
    int skills;
};

TEST_F(BossFramework, TheFirstSkillIsOneThenNeverTheSameTwiceAndEvenlySpread) {
    const SkillCount bosses[] = {{"bat", kBossBat, 4}, {"skeleton", kBossSkeleton, 6}, {"anubis", kBossAnubis, 5}};
    for (const SkillCount& b : bosses) {
        SCOPED_TRACE(b.name);
        AbsBossController& boss = SpawnBoss(b.id, {30.f, 0.f, 0.f});
        ASSERT_EQ(boss.NumberSkill(), b.skills);
        // A fixed seed makes the sequence of draws repeatable, so the tolerance check below gives
        // the same verdict on each run.
        engine::Random::seed(11);
        constexpr int kDraws = 6000;
        std::map<int, int> seen;
        int last = 0;
        for (int i = 0; i < kDraws; ++i) {
            boss.UpdateSkill();
            if (i == 0) EXPECT_EQ(boss.idSkillCurrent, 1);
            else EXPECT_NE(boss.idSkillCurrent, last);
            ASSERT_GE(boss.idSkillCurrent, 1);
            ASSERT_LE(boss.idSkillCurrent, b.skills);
            last = boss.idSkillCurrent;
            ++seen[last];
        }
        // An even spread gives 6000 / 4 = 1500 draws a skill for the bat, 1000 for the skeleton
        // and 1200 for anubis. The slack of 12 percent lets the bat's counts stray by 180.
        const double share = static_cast<double>(kDraws) / b.skills;
        // A skill that was never drawn has no entry in the map, yet it would still show: if the
        // bat used three skills of four, those would average 2000 draws, far outside the slack.
        for (const auto& [skill, n] : seen) EXPECT_NEAR(n, share, share * 0.12) << "skill " << skill;
        // A new spawn starts over with skill 1.
        SimplePool::Despawn(&boss.object());
        AbsBossController& again = SpawnBoss(b.id, {30.f, 0.f, 0.f});
        again.UpdateSkill();
        EXPECT_EQ(again.idSkillCurrent, 1);
    }
}

TEST_F(BossFramework, TheLevelOfEachAttackSkipsEntryZeroUnlessTheTableHasOneEntry) {
    struct Row {
        std::vector<int> table;
        std::vector<int> levels; // of attacks 1, 2, 3, ...
    };
    // With {7, 8, 9} the first attack reads entry 1 (8), the second entry 2 (9), and later ones
    // stay on the last entry. With {4} there is no entry 1, so entry 0 serves each attack.
    const Row rows[] = {{{4}, {4, 4, 4, 4}}, {{7, 8, 9}, {8, 9, 9, 9, 9}}, {{0, 1}, {1, 1, 1}}};
    AbsBossController& boss = SpawnBoss(kBossBat, {30.f, 0.f, 0.f});
    for (const Row& row : rows) {
        boss.levelSkill = row.table;
        // The rows share one boss, so the attack count goes back to 0 before each; otherwise a row
        // would begin at the level where the row before it stopped.
        boss.numberAttack = 0;
        std::vector<int> got;
        for (std::size_t i = 0; i < row.levels.size(); ++i) {
            boss.UpdateSkill();
            got.push_back(boss.GetLevelSkill());
        }
        EXPECT_EQ(got, row.levels);
    }
}

TEST_F(BossFramework, AHurtAndASkillInTheSameIdleStepEndInTheSkill) {
    AbsBossController& boss = SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f});
    PastAppear(boss);
    ASSERT_TRUE(InIdle(boss));
    boss.idSkillCurrent = 4;
    boss.numberAttack = 1;
    // The attack is made due by hand because Force would step a frame itself, and the skill would
    // have begun before the hit landed.
    boss.stateEnemyParameter->isAttack = true;
    // The last argument asks for an interrupt, so the hurt state and the skill are both wanted in
    // the one step that follows.
    boss.TakeDamage(5, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    frames(1);
    EXPECT_TRUE(InSkill(boss, 4));
    // The hurt state was passed through and ended again.
    EXPECT_FALSE(boss.stateEnemyParameter->isTakeDamaged);
}

TEST_F(BossFramework, AHitWithoutInterruptCostsHealthButTheSkillGoesOn) {
    AbsBossController& boss = SpawnBoss(kBossBat, {6.f, 1.f, 0.f});
    PastAppear(boss);
    std::vector<std::pair<int, int>> signals;
    EventInGameManager::Instance().OnHealthBossChange.add(this, std::function<void(int, int)>([&](int hp, int max) {
                                                              signals.emplace_back(hp, max);
                                                          }));
    Force(boss, 3);
    ASSERT_TRUE(InSkill(boss, 3));
    boss.TakeDamage(100, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    frames(1);
    EXPECT_TRUE(InSkill(boss, 3));
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].first, boss.enemyParameter->HpCurrent);
    // The lethal hit shows as an empty bar, never a negative one.
    boss.TakeDamage(10000000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    // The signal is sent within TakeDamage itself: no frame has run since the hit.
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[1].first, 0);
    EXPECT_EQ(signals[1].second, boss.enemyParameter->HpMax());
    // The callback writes to a local vector, so it has to leave the singleton's event before the
    // test returns.
    EventInGameManager::Instance().OnHealthBossChange.remove(this);
}

TEST_F(BossFramework, TheBannerHearsOfEachSpawn) {
    std::vector<std::string> names;
    EventInGameManager::Instance().OnEnemyAppear.add(this, std::function<void(const Enemy&)>([&](const Enemy& e) {
                                                         names.push_back(e.Name);
                                                     }));
    SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f});
    SpawnBoss(kBossAnubis, {8.f, 0.f, 0.f});
    // Comparing the whole vector fixes the order and the count as well as the names, so a spawn
    // that was announced twice would fail.
    EXPECT_EQ(names, (std::vector<std::string>{"Skeleton King", "Anubis"}));
    EventInGameManager::Instance().OnEnemyAppear.remove(this);
}

TEST_F(BossFramework, TheSkeletonBossIgnoresHitsFromTheChoiceOfSkillFiveToTheNextChoice) {
    auto& boss = dynamic_cast<BossSkeletonController&>(SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f}));
    PastAppear(boss);
    int signals = 0;
    EventInGameManager::Instance().OnHealthBossChange.add(this, std::function<void(int, int)>([&](int, int) { ++signals; }));
    const int full = boss.enemyParameter->HpCurrent;
    Force(boss, 5);
    ASSERT_TRUE(InSkill(boss, 5));
    boss.TakeDamage(500, TYPE_TAKE_DAMAGE::SKILL, nullptr, true, 2.f, true);
    ASSERT_TRUE(until([&] { return InIdle(boss); }, 8.f));
    // Still immune in the idle wait after the skill.
    boss.TakeDamage(500, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, true);
    frames(1);
    // An ignored hit must leave no trace at all: health, hurt flag and signal count are checked
    // together, since a signal with unchanged health would also be wrong.
    EXPECT_EQ(boss.enemyParameter->HpCurrent, full);
    EXPECT_FALSE(boss.stateEnemyParameter->isTakeDamaged);
    EXPECT_EQ(signals, 0);
    // The next choice ends it.
    boss.UpdateSkill();
    boss.TakeDamage(500, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    EXPECT_LT(boss.enemyParameter->HpCurrent, full);
    EXPECT_EQ(signals, 1);
    EventInGameManager::Instance().OnHealthBossChange.remove(this);
}

TEST_F(BossFramework, ARespawnedSkeletonBossIsNotImmuneFromItsLastLife) {
    auto& boss = dynamic_cast<BossSkeletonController&>(SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f}));
    PastAppear(boss);
    Force(boss, 5);
    // The boss goes back to the pool with skill 5 still chosen, the state in which the test above
    // sees its hits ignored.
    boss.idSkillCurrent = 5;
    SimplePool::Despawn(&boss.object());
    NewWave();
    AbsBossController& again = SpawnBoss(kBossSkeleton, {6.f, 0.f, 0.f});
    // The test proves something only if the pool hands back the same object; a new one would carry
    // nothing over from an earlier life.
    ASSERT_EQ(&again, &boss);
    const int full = again.enemyParameter->HpCurrent;
    // No frame has run since the spawn, so the immunity has to be cleared by the spawn itself and
    // not by a later step or choice of skill.
    again.TakeDamage(100, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    EXPECT_LT(again.enemyParameter->HpCurrent, full);
}

TEST_F(BossFramework, ABossKilledInTheFrameItsClockFiredDoesNotStartTheSkill) {
    AbsBossController& boss = SpawnBoss(kBossBat, {6.f, 1.f, 0.f});
    PastAppear(boss);
    boss.idSkillCurrent = 2;
    boss.numberAttack = 1;
    boss.stateEnemyParameter->isAttack = true;
    // The killing hit comes after the attack fell due but before the frame that would act on it,
    // so that step finds both and death has to win.
    boss.TakeDamage(10000000, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
    frames(1);
    EXPECT_FALSE(boss.object().activeInHierarchy());
    EXPECT_FALSE(InSkill(boss, 2));
    // Skill 2 is the bat's dash, which lights the side warnings; one of them lit here would show
    // that the skill had begun.
    EXPECT_FALSE(left->activeSelf() || right->activeSelf());
    EXPECT_FALSE(engine::Tweens::isTweening(engine::TweenTarget(boss.transform())));
    EXPECT_EQ(wave->numberKilledEnemy, 1);
}

// Zeros are taken as they are, except in the three fields where 0 would keep a skill from
// ever ending; malformed fields and negative level indices are refused; each refusal names
// the boss and the field.
TEST(BossTuningData, RefusesOnlyWhatWouldBreakASkillAndNamesTheField) {
    // In [0, -1], [10, 0], [3, 0] and [7, 0] the bad value stands behind a good one, so a check of
    // the first entry alone would let them through.
    const nlohmann::json file = nlohmann::json::parse(R"({
        "BossSkeleton": {"levelSkill": [0, -1], "skill1": {"m_numberAttack": [2, 0], "m_timeDelay": 0},
                         "skill5": {"numberSword": [0], "timeDelay": [0.5, 0]},
                         "skill4": {"numberSword": [], "timeDelay": "fast"}},
        "BossBat": {"skill2": {"m_speedAttack": [10, 0]}, "skill3": {"m_numberBullet": [3, 0]},
                    "skill4": {"m_numberWay": [0]}},
        "BossAnubis": {"skill3Data": [7, 0], "skill1Data": [0]}
    })");
    engine::LogCapture log;
    const BossTuning skeleton("BossSkeleton", file);
    // These defaults differ from what the file holds, so a refused field is known by its default
    // surviving and an accepted one by the change.
    std::vector<int> levels{0}, strikes{1}, hands{4}, swords{3};
    std::vector<float> handDelay{0.6f}, swordDelay{1.f};
    float strikeDelay = 0.3f;
    // The third argument is the lowest value allowed. Here -1 lies below 0 and the list is
    // refused, while the calls without a bound take their zeros.
    skeleton.Ints("levelSkill", levels, 0);
    skeleton.Ints("skill1.m_numberAttack", strikes);
    skeleton.Float("skill1.m_timeDelay", strikeDelay);
    skeleton.Ints("skill5.numberSword", hands);
    skeleton.Floats("skill5.timeDelay", handDelay);
    skeleton.Ints("skill4.numberSword", swords);
    skeleton.Floats("skill4.timeDelay", swordDelay);
    EXPECT_EQ(levels, (std::vector<int>{0})) << "a negative level index is refused";
    EXPECT_EQ(strikes, (std::vector<int>{2, 0}));
    EXPECT_EQ(strikeDelay, 0.f);
    EXPECT_EQ(hands, (std::vector<int>{0}));
    EXPECT_EQ(handDelay, (std::vector<float>{0.5f, 0.f}));
    EXPECT_EQ(swords, (std::vector<int>{3})) << "an empty table is refused";
    EXPECT_EQ(swordDelay, (std::vector<float>{1.f})) << "a text is refused";

    const BossTuning bat("BossBat", file);
    std::vector<float> dashSpeed{12.f};
    std::vector<int> shots{3}, ways{5};
    // One bad entry refuses the whole list: dashSpeed stays {12} and becomes neither {10, 0} nor
    // {10}.
    bat.Floats("skill2.m_speedAttack", dashSpeed, BossTuning::Bound::AboveZero);
    bat.Ints("skill3.m_numberBullet", shots, 1);
    bat.Ints("skill4.m_numberWay", ways);
    EXPECT_EQ(dashSpeed, (std::vector<float>{12.f}));
    EXPECT_EQ(shots, (std::vector<int>{3}));
    EXPECT_EQ(ways, (std::vector<int>{0}));

    const BossTuning anubis("BossAnubis", file);
    std::vector<float> run{8.f};
    std::vector<int> anubisStrikes{2};
    anubis.Floats("skill3Data", run, BossTuning::Bound::AboveZero);
    anubis.Ints("skill1Data", anubisStrikes);
    EXPECT_EQ(run, (std::vector<float>{8.f}));
    EXPECT_EQ(anubisStrikes, (std::vector<int>{0}));

    // Three refusals come from the skeleton, two from the bat and one from anubis. The exact count
    // also proves that the accepted zeros logged no error.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 6);
    for (const char* field : {"BossSkeleton.levelSkill", "BossSkeleton.skill4.numberSword", "BossSkeleton.skill4.timeDelay",
                              "BossBat.skill2.m_speedAttack", "BossBat.skill3.m_numberBullet", "BossAnubis.skill3Data"}) {
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, field)) << field;
    }
}

// Every boss reads the shipped file without a single refusal.
TEST(BossTuningData, TheShippedTuningIsAccepted) {
    // Unlike the test above, this one creates real components, so it sets up an engine runtime
    // first.
    engine::Runtime runtime;
    const nlohmann::json& file = BossTuning::File();
    // If a boss had no section in the file, the zero counts at the end could simply mean that
    // nothing was read for it.
    for (const char* boss : {"BossBat", "BossSkeleton", "BossAnubis"}) EXPECT_TRUE(file.contains(boss)) << boss;
    engine::LogCapture log;
    engine::Object::create("Bat").addComponent<BossBatEnemyController>().LoadTuning();
    engine::Object::create("Skeleton").addComponent<BossSkeletonController>().LoadTuning();
    engine::Object::create("Anubis").addComponent<BossAnubisController>().LoadTuning();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

} // namespace
} // namespace boss_test
