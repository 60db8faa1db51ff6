/*
 * Kills one enemy per parameter row and compares what the death pays and records with that row.
 * SetUp builds just enough of a battle: a started app, the templates, a tagged hero, a level
 * controller and a wave. The test then sets mode and difficulty, spawns the enemy under the wave
 * and kills it with a single hit. Daily quest counts reach the fixture's map through a recorder
 * registered as the global sink, while the kill total is read from the profile. Sink, difficulty
 * and templates outlive a test, so TearDown resets them before the base fixture goes down.
 */
#include "EnemyWorld.h"

#include "battle/pickups/Coin.h"
#include "battle/pickups/StoneIngame.h"
#include "battle/scene/BattleTemplates.h"
#include "battle/world/LevelController.h"
#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/core/helpers/Context.h"
#include "support/AppRootFixture.h"

#include <map>
#include <memory>
#include <string>

// What an enemy's death pays and counts: coins (none in the endless mode), its planned stones,
// the damage and skill-kill daily quests, the kill achievement and a boss's defeat quest of the
// difficulty.
namespace {

constexpr int kTinySpider = 1;
constexpr int kBossBat = 14;
constexpr const char* kStone = "Prefabs/Item/Stone_Red_1";

class QuestRecorder final : public IDailyQuestSink {
public:
    // Holds only a reference, so the map must outlive the recorder's registration; the fixture
    // owns the map and unregisters the recorder in TearDown.
    explicit QuestRecorder(std::map<TYPE_DAILY_QUEST, int>& into) : into_(into) {}
    // Amounts add up per type from 0, so a death reported twice shows as 2 where the test expects
    // 1.
    void UpdateQuestDaily(TYPE_DAILY_QUEST type, int amount) override { into_[type] += amount; }

private:
    std::map<TYPE_DAILY_QUEST, int>& into_;
};

struct DeathCase {
    const char* name;
    int id;
    GameMode mode;
    LEVEL_DIFFICULT difficult;
    TYPE_TAKE_DAMAGE kill;
    TYPE_DAILY_QUEST bossQuest; // counted once for a boss; NONE for an ordinary enemy
};

class DeathRewards : public save_test::AppRootFixture, public ::testing::WithParamInterface<DeathCase> {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        // A fixed seed makes the random draws the same on every run, so a failing row fails again.
        engine::Random::seed(3);
        RegisterBattleTemplates();
        RegisterStoneTemplates();
        RegisterEnemyTemplates();
        IDailyQuestSink::Register(std::make_unique<QuestRecorder>(quests));
        engine::Object& h = engine::Object::create("Hero");
        h.setTag("Player");
        h.addComponent<enemy_test::TestHero>();
        level = &engine::Object::create("LevelController").addComponent<LevelController>();
        wave = &engine::Object::create("Wave").addComponent<WaveController>();
        // Ten entries are planned and one enemy is spawned, so its death does not use up the wave.
        wave->waveData.listEnemyData.resize(10);
    }
    void TearDown() override {
        // Must happen while the fixture still exists, because the recorder writes into its map.
        IDailyQuestSink::Register(nullptr);
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }

    std::map<TYPE_DAILY_QUEST, int> quests;
    LevelController* level = nullptr;
    WaveController* wave = nullptr;
};

TEST_P(DeathRewards, PaysAndCountsOnce) {
    const DeathCase& c = GetParam();
    level->gameMode = c.mode;
    // Set before the spawn, so that Init and the death both run under the row's difficulty.
    Context::difficultSelect = c.difficult;
    const Enemy* config = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(c.id);
    ASSERT_NE(config, nullptr);
    engine::Object* made = SimplePool::Spawn(config->enemyPrefab, {2.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(made, nullptr);
    made->transform().setParent(&wave->transform());
    auto& enemy = *made->getComponent<AbsEnemyController>();
    EnemyData data;
    data.id = c.id;
    data.pos = {2.f, 0.f, 0.f};
    // The last argument is the list of planned stones; its single entry is the one stone expected
    // below.
    enemy.Init(data, *wave, {kStone});
    // Read before the hit, because the profile's total need not start at zero and only the
    // increase of one is checked.
    const int kills = profile().dataPlayer().dataQuest.get(TYPE_QUEST::KILL_ENEMY, 0);
    const engine::Vec2 range = enemy.enemyConstant->RangeCoinReward();

    const int health = enemy.enemyParameter->HpCurrent;
    // The defence is added so that exactly the remaining health gets through: with health 100 and
    // defence 10 the hit is 110, and 110 - 10 = 100. That is why the damage quest must equal the
    // health.
    enemy.TakeDamage(health + enemy.enemyParameter->Defense(), c.kill, nullptr, false, 0.f, true);
    for (int i = 0; i < 3; ++i) runtime->stepFrame(0.02);
    ASSERT_FALSE(made->activeInHierarchy());

    const auto coins = engine::findObjectsOfType<Coin>().size();
    if (c.mode == GameMode::ENDLESS) {
        EXPECT_EQ(coins, 0u);
    } else {
        // Coins are whole, so the lower bound drops its fraction: a range of 2.5 to 4.5 accepts 2,
        // 3 or 4 coins.
        EXPECT_GE(static_cast<float>(coins), std::trunc(range.x));
        EXPECT_LE(static_cast<float>(coins), range.y);
    }
    EXPECT_EQ(engine::findObjectsOfType<StoneIngame>().size(), 1u) << "its planned stone";
    EXPECT_EQ(quests[TYPE_DAILY_QUEST::DEAL_DAMAGE], health) << "the damage through its defence";
    EXPECT_EQ(quests[TYPE_DAILY_QUEST::USING_SKILL_TO_KILL_ENEMY], c.kill == TYPE_TAKE_DAMAGE::SKILL ? 1 : 0);
    EXPECT_EQ(profile().dataPlayer().dataQuest.get(TYPE_QUEST::KILL_ENEMY, 0), kills + 1);
    // Checks the four boss quests together, so a defeat booked under the wrong difficulty fails
    // too. A spider's row names none of them, so they must all stay 0.
    for (TYPE_DAILY_QUEST boss : {TYPE_DAILY_QUEST::DEFEAT_COMMOND_BOSS, TYPE_DAILY_QUEST::DEFEAT_HARD_BOSS,
                                  TYPE_DAILY_QUEST::DEFEAT_HELL_BOSS, TYPE_DAILY_QUEST::DEFEAT_EPIC_BOSS}) {
        EXPECT_EQ(quests[boss], boss == c.bossQuest ? 1 : 0) << static_cast<int>(boss);
    }
}

using Q = TYPE_DAILY_QUEST;
constexpr Q kNoBoss = Q::NONE;

// The spider rows vary mode, difficulty and kind of kill, and the boss rows go through the four
// difficulties. The last row shows that endless mode withholds only the coins: the stone and the
// boss quest still count. Row names become test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Deaths, DeathRewards,
    ::testing::Values(
        DeathCase{"spider_story_hit", kTinySpider, GameMode::NORMAL, LEVEL_DIFFICULT::NORMAL, TYPE_TAKE_DAMAGE::NORMAL, kNoBoss},
        DeathCase{"spider_story_skill", kTinySpider, GameMode::NORMAL, LEVEL_DIFFICULT::HELL, TYPE_TAKE_DAMAGE::SKILL, kNoBoss},
        DeathCase{"spider_endless", kTinySpider, GameMode::ENDLESS, LEVEL_DIFFICULT::NORMAL, TYPE_TAKE_DAMAGE::NORMAL, kNoBoss},
        DeathCase{"boss_normal", kBossBat, GameMode::NORMAL, LEVEL_DIFFICULT::NORMAL, TYPE_TAKE_DAMAGE::NORMAL,
                  Q::DEFEAT_COMMOND_BOSS},
        DeathCase{"boss_hard", kBossBat, GameMode::NORMAL, LEVEL_DIFFICULT::HARD, TYPE_TAKE_DAMAGE::SKILL, Q::DEFEAT_HARD_BOSS},
        DeathCase{"boss_hell", kBossBat, GameMode::NORMAL, LEVEL_DIFFICULT::HELL, TYPE_TAKE_DAMAGE::NORMAL, Q::DEFEAT_HELL_BOSS},
        DeathCase{"boss_epic_endless", kBossBat, GameMode::ENDLESS, LEVEL_DIFFICULT::EPIC, TYPE_TAKE_DAMAGE::NORMAL,
                  Q::DEFEAT_EPIC_BOSS}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
