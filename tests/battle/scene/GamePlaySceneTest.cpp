/*
 * Loads the battle scenes on top of a player profile and checks what they build: hero, camera,
 * ground, waves, end panels, pickups and layer pairs. SetUp registers simple fighters under the
 * template paths that the scene and the enemy table ask for, picks level 1 on NORMAL and loads the
 * scene, so all of that must come before the load. Tests then step the runtime past the scene's
 * own wait times and find objects by type. The fighters take no damage; enemies go only when a
 * test calls Die, and the hero's death is reported to the level directly.
 */
#include "battle/combat/IEnemyController.h"
#include "battle/combat/IHeroController.h"
#include "battle/pickups/Coin.h"
#include "battle/pickups/PoolObjectManager.h"
#include "battle/pickups/StoneIngame.h"
#include "battle/scene/GamePlayScene.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/end/ButtonRewardEndgame.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "battle/world/BackgroundMovingController.h"
#include "battle/world/GroundController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/camera/CameraRig2D.h"
#include "engine/core/Find.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/Stone.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A pickup's icon shows the whole sprite once, about half a unit across.
void ExpectWholeIcon(const engine::SpriteRenderer& icon, const std::string& sprite) {
    SCOPED_TRACE(sprite);
    // A fatal assertion leaves only this helper, not the test that called it; the trace above
    // names the icon that failed.
    ASSERT_NE(icon.sprite(), nullptr);
    EXPECT_EQ(icon.sprite()->name, sprite);
    EXPECT_FALSE(icon.drawSize.has_value()) << "a draw size tiles the sprite";
    const engine::Bounds drawn = icon.bounds();
    // The longer side is measured, so wide and tall icons both fit: 0.5 by 0.3 passes, and the
    // longer side may range from 0.44 to 0.56.
    EXPECT_NEAR(std::max(drawn.size().x, drawn.size().y), 0.5f, 0.06f);
}

// A hero that stands where the scene put it and falls on demand.
class StandInHero final : public IHeroController {
public:
    // Stays -1 until the scene calls InitFirst, so a test can tell that the id really was handed
    // over.
    int heroId = -1;
    bool fighting = false;
    void InitFirst(int id) override { heroId = id; }
    void Init() override { fighting = true; }
    int HpMinusTotal() const override { return 0; }
    int HpMax() const override { return 100; }
    // Damage is ignored, so no enemy can end a level before the test does.
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
};

// An enemy that stands at its entry's place until the test fells it.
class StandInEnemy final : public IEnemyController {
public:
    // Set by Init and used unchecked by Die, so an enemy must have been initialised by its wave
    // before it is felled.
    WaveController* wave = nullptr;
    void Init(const EnemyData& data, WaveController& w, std::vector<std::string>) override {
        wave = &w;
        // The entry's place is relative to the enemy's parent, so its world height also depends on
        // where that parent stands.
        transform().setLocalPosition(data.pos);
    }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
    void Die() {
        // The wave is told while the enemy is still in play; only then does the object go back to
        // the pool.
        wave->KillEnemy(*this);
        SimplePool::Despawn(&object());
    }
};

// The battle scene of a new player's first level, with stand-ins for the fighters.
class GamePlaySceneTest : public save_test::AppRootFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may count on a loaded
    // scene.
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        RegisterBattleScenes();
        const DataPlayer& player = profile().dataPlayer();
        // A player with no saved skin for this hero is passed on as skin -1, the same lookup the
        // scene's hero path has to match.
        heroPath = ScenePlayController::HeroTemplate(player.idHeroCurrent, player.skinHero.get(player.idHeroCurrent, -1));
        ASSERT_FALSE(heroPath.empty());
        engine::Templates::add(heroPath, [](engine::Object& root) {
            root.setTag("Player");
            root.addComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 1.6f});
            root.addComponent<StandInHero>();
        });
        for (const Enemy& enemy : GameDatabase::Instance().enemyConfigManager.listEnemy) {
            // Rows without a prefab are skipped, and insert reports false for a path already seen,
            // so enemies sharing a prefab register it once.
            if (enemy.enemyPrefab.empty() || !enemyPaths.insert(enemy.enemyPrefab).second) continue;
            engine::Templates::add(enemy.enemyPrefab, [](engine::Object& root) { root.addComponent<StandInEnemy>(); });
        }
        // The scene takes its level and difficulty from this shared context, so both must be set
        // before the load.
        Context::levelSelect = 1;
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        ASSERT_TRUE(runtime->scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_PLAY_NAME)));
        seconds(0.1f);
    }
    // Templates and scenes sit in static registries that outlast a test, so both are emptied
    // before the base fixture closes the app.
    void TearDown() override {
        engine::Templates::clear();
        engine::SceneManager::unregisterAll();
        AppRootFixture::TearDown();
    }

    void seconds(float s) {
        // The float sum can land just under or over the target, so a wait may be off by a step;
        // callers waiting for a timed event add a margin.
        for (float t = 0.f; t < s; t += 0.02f) runtime->stepFrame(0.02);
    }
    std::vector<StandInEnemy*> enemies() { return engine::findObjectsOfType<StandInEnemy>(); }
    // Walks the hero into each wave and fells every enemy as it comes.
    void clearLevel() {
        auto* hero = engine::findFirstObjectOfType<StandInHero>();
        // The guard caps the loop at 200 rounds of one second; if the level does not end by then,
        // the caller's check on IsEnding fails instead of the test hanging.
        for (int guard = 0; guard < 200 && !level().IsEnding(); ++guard) {
            // There may be no current wave at this moment; the hero then stays where it is and the
            // round just lets time pass.
            if (WaveController* wave = level().currentWave.get()) {
                hero->transform().setPosition({wave->transform().position().x, GameConst::PLAYER_START_POS.y, 0.f});
            }
            seconds(1.f);
            // enemies() returns its own vector, so despawning enemies inside the loop does not
            // disturb the iteration.
            for (StandInEnemy* e : enemies()) e->Die();
        }
    }
    // Looked up on each call, since loading another scene brings another controller. It is
    // dereferenced unchecked, so a battle scene must be loaded.
    LevelController& level() { return *engine::findFirstObjectOfType<LevelController>(); }

    std::string heroPath;
    std::set<std::string> enemyPaths;
};

TEST_F(GamePlaySceneTest, TheHeroStandsAtTheStartTheCameraFollowsItAndTheFirstWaveComes) {
    auto* hero = engine::findFirstObjectOfType<StandInHero>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroId, profile().dataPlayer().idHeroCurrent);
    EXPECT_TRUE(hero->fighting);
    const engine::Vec3 at = hero->transform().position();
    EXPECT_FLOAT_EQ(at.x, GameConst::PLAYER_START_POS.x);
    EXPECT_FLOAT_EQ(at.y, GameConst::PLAYER_START_POS.y);

    ScenePlayController& scene = *engine::findFirstObjectOfType<ScenePlayController>();
    EXPECT_EQ(scene.heroController.get(), hero);
    ASSERT_TRUE(scene.cam2D);
    // One target means the camera follows a single object.
    ASSERT_EQ(scene.cam2D->targets().size(), 1u);
    ASSERT_TRUE(scene.skillButtonManager);

    EXPECT_EQ(level().level, 1);
    EXPECT_EQ(GUIManager::Instance().panelLevelDetail->textLevelDetail->text(), "Stage 1-1 NORMAL");
    seconds(LevelController::kFirstWaveWait + 1.f);
    ASSERT_FALSE(enemies().empty());
    // The ground is where the hero stands, and the first wave's ground enemies stand on it.
    const float ground = level().GetPositionGround();
    EXPECT_NEAR(ground, GameConst::PLAYER_START_POS.y, 1e-3f);
    float lowest = 1e9f;
    // An entry may place its enemy higher up, so only the lowest enemy is compared with the
    // ground.
    for (StandInEnemy* e : enemies()) lowest = std::min(lowest, e->transform().position().y);
    EXPECT_NEAR(lowest, ground, 1e-3f);
    // The drawn ground line is where they stand, however the camera moved since the start.
    const engine::SpriteRenderer* edge = nullptr;
    for (const engine::SpriteRenderer* r : engine::findObjectsOfType<engine::SpriteRenderer>()) {
        // The object's name starts with a path that differs by background, so only its ending is
        // matched.
        if (r->object().name().ends_with("/GroundEdge")) edge = r;
    }
    ASSERT_NE(edge, nullptr);
    // The edge's own position lies 0.125 below the line it draws, so that much is added before
    // comparing with the ground.
    EXPECT_NEAR(edge->transform().position().y + 0.125f, ground, 1e-3f);
}

TEST_F(GamePlaySceneTest, AFirstClearOpensTheCardPickWithItsDeck) {
    clearLevel();
    ASSERT_TRUE(level().IsEnding());
    // The two waits follow one another, first the win's preparation and then the delay before the
    // panel, so their sum has to pass.
    seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 0.2f);
    PanelRewardEndgame& pick = *GUIManager::Instance().panelRewardEndgame;
    ASSERT_EQ(level().openedPanel(), LevelController::EndPanel::CardPick);
    ASSERT_TRUE(pick.object().activeInHierarchy());
    seconds(PanelRewardEndgame::kDealWait + 2.f);
    EXPECT_EQ(pick.listStoneReward.size(), static_cast<std::size_t>(GameConst::MAX_REWARD_ENDGAME));
    for (const auto& card : pick.buttonReward) EXPECT_TRUE(card->object().activeSelf());
    // Clearing level 1 opens level 2 on the same difficulty; a missing entry would read as 0.
    EXPECT_EQ(profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), 2);
}

TEST_F(GamePlaySceneTest, TheHerosFallOpensTheReviveOffer) {
    // The hero ignores damage, so its death is reported to the level directly.
    level().PlayerDie();
    seconds(LevelController::kDeathWait + 0.1f);
    PanelContinue& offer = *GUIManager::Instance().panelContinue;
    EXPECT_TRUE(offer.object().activeInHierarchy());
    EXPECT_TRUE(offer.IsPending());
}

// The endless level sets up no story level, yet its fighters need the same solid ground.
TEST_F(GamePlaySceneTest, TheEndlessBattleHasGroundWhereTheHeroStands) {
    // This replaces the story scene that SetUp loaded.
    ASSERT_TRUE(runtime->scenes().loadNow(std::string(GameConst::GameScene::SCENE_NAME_ENDLESS)));
    seconds(0.1f);
    ASSERT_EQ(level().gameMode, GameMode::ENDLESS);
    EXPECT_NEAR(level().GetPositionGround(), GameConst::PLAYER_START_POS.y, 1e-3f);
    int solid = 0;
    for (const engine::BoxCollider2D* c : engine::findObjectsOfType<engine::BoxCollider2D>()) {
        if (c->object().tag() == GameConst::GameTag::GROUND) ++solid;
    }
    // Exactly one: none would let fighters fall, and two would mean a ground doubled or left over
    // from the story scene.
    EXPECT_EQ(solid, 1);
}

} // namespace

// The saved skin picks the hero's template; a new player (no skin saved) quietly gets the
// hero's default, a skin of another hero or an unknown id gets it with a warning.
TEST_F(GamePlaySceneTest, TheSavedSkinPicksTheHeroTemplate) {
    struct Case {
        int skinId;
        const char* path;
        bool warns;
    };
    const Case cases[] = {
        {2, "Prefabs/Hero/GoldenPaladin", false},
        {-1, "Prefabs/Hero/Paladin", false},
        {4, "Prefabs/Hero/Paladin", true},
        {999, "Prefabs/Hero/Paladin", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skinId);
        // Each case gets its own capture; a shared one would let skin 4's warning satisfy the
        // check for skin 999.
        engine::LogCapture log;
        EXPECT_EQ(ScenePlayController::HeroTemplate(1, c.skinId), c.path);
        // Compared both ways, so a quiet case fails if it warns just as a bad skin fails if it
        // does not.
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "unknown skin"), c.warns);
    }
}

// Every stone an enemy can drop has its pickup: it falls with its own record and icon, drawn
// whole (its icon scaled to size, not cut to a corner of it), as a coin is.
TEST_F(GamePlaySceneTest, EveryStoneOfTheTableDropsAsItsOwnPickup) {
    // Open from the start, so the error count at the end covers every spawn and the frames after
    // it.
    engine::LogCapture log;
    auto* pool = engine::findFirstObjectOfType<PoolObjectManager>();
    ASSERT_NE(pool, nullptr);
    const std::vector<Stone>& stones = GameDatabase::Instance().stoneManager.GetAllStone();
    ASSERT_FALSE(stones.empty());
    // Dropped six units from the hero's start, out of reach of its 0.8-wide box, so nothing is
    // collected before the check.
    for (const Stone& stone : stones) pool->SpawnStone(stone.stoneIngame, {GameConst::PLAYER_START_POS.x + 6.f, 0.f, 0.f}, 1);
    seconds(0.1f);
    std::set<int> dropped;
    for (StoneIngame* pickup : engine::findObjectsOfType<StoneIngame>()) {
        ASSERT_NE(pickup->stoneConfig, nullptr);
        dropped.insert(pickup->stoneConfig->ID);
        ASSERT_NE(pickup->spriteStone, nullptr);
        ExpectWholeIcon(*pickup->spriteStone, pickup->stoneConfig->icon);
    }
    // The set keeps each ID once, so two stones sharing a record would leave it smaller than the
    // table.
    EXPECT_EQ(dropped.size(), stones.size());
    pool->SpawnCoin(1, {GameConst::PLAYER_START_POS.x + 6.f, 0.f, 0.f});
    auto* coin = engine::findFirstObjectOfType<Coin>();
    ASSERT_NE(coin, nullptr);
    ExpectWholeIcon(*coin->object().getComponentInChildren<engine::SpriteRenderer>(), "icon_gold");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// Enemies hear no contact; their hit boxes and bullets and the pickups hear the hero alone, the
// ground enemy bullets: the battle leaves out every other pair of theirs, and keeps every pair
// of the hero's and of the default layer (the hero's hit boxes, skills and arrows, the waves).
TEST_F(GamePlaySceneTest, ThePairsNoContactHandlerReadsAreLeftOut) {
    using engine::Layers;
    const int enemy = Layers::nameToLayer(GameConst::GameLayer::ENEMY);
    const int attack = Layers::nameToLayer(GameConst::GameLayer::ENEMY_ATTACK);
    const int item = Layers::nameToLayer(GameConst::GameLayer::ITEM);
    const int ground = Layers::nameToLayer(GameConst::GameLayer::GROUND);
    // The hero template here sets only a tag, so this layer is defined rather than looked up; the
    // four looked up above must already exist from the scene.
    const int player = Layers::define(GameConst::GameLayer::PLAYER);
    const int standard = 0;
    ASSERT_GE(enemy, 0);
    ASSERT_GE(attack, 0);
    ASSERT_GE(item, 0);
    ASSERT_GE(ground, 0);
    const struct {
        int a, b;
        bool ignored;
    } pairs[] = {
        {enemy, enemy, true},       {enemy, attack, true},     {attack, attack, true},    {item, item, true},
        {item, enemy, true},        {item, attack, true},      {ground, enemy, true},     {ground, item, true},
        {ground, attack, false},    {player, enemy, false},    {player, attack, false},   {player, item, false},
        {player, ground, false},    {player, player, false},   {standard, enemy, false},  {standard, attack, false},
        {standard, item, false},    {standard, player, false}, {standard, ground, false}, {standard, standard, false},
    };
    for (const auto& pair : pairs) {
        // The layer names are printed because a failed pair would otherwise show only two
        // booleans.
        EXPECT_EQ(engine::Physics2D::getIgnoreLayerCollision(pair.a, pair.b), pair.ignored)
            << Layers::layerToName(pair.a) << " / " << Layers::layerToName(pair.b);
    }

    auto* pool = engine::findFirstObjectOfType<PoolObjectManager>();
    ASSERT_NE(pool, nullptr);
    // The pair rules reach a pickup only through its layer, so spawned coins and stones must
    // really be on the item layer.
    pool->SpawnCoin(2, {GameConst::PLAYER_START_POS.x + 6.f, 0.f, 0.f});
    pool->SpawnStone(GameDatabase::Instance().stoneManager.GetAllStone().front().stoneIngame,
                     {GameConst::PLAYER_START_POS.x + 6.f, 0.f, 0.f}, 1);
    const auto coins = engine::findObjectsOfType<Coin>();
    const auto stones = engine::findObjectsOfType<StoneIngame>();
    ASSERT_FALSE(coins.empty());
    ASSERT_FALSE(stones.empty());
    for (const Coin* coin : coins) EXPECT_EQ(coin->object().layer(), item);
    for (const StoneIngame* stone : stones) EXPECT_EQ(stone->object().layer(), item);
}

// "FIGHT!" announces the wave, then gets out of the way of the battle.
TEST_F(GamePlaySceneTest, TheWavesNoticeShowsThenHidesItself) {
    auto* gui = engine::findFirstObjectOfType<GUIManager>();
    ASSERT_TRUE(gui && gui->textLevelNotification);
    // The text's parent is what gets shown and hidden, so its active state is the one to watch.
    engine::Object* notice = gui->textLevelNotification->object().parent();
    ASSERT_NE(notice, nullptr);
    float waited = 0.f;
    // The wave's start is not timed here, so the notice is polled every tenth of a second, for at
    // most ten seconds.
    while (!notice->activeSelf() && waited < 10.f) {
        seconds(0.1f);
        waited += 0.1f;
    }
    ASSERT_TRUE(notice->activeSelf());
    EXPECT_EQ(gui->textLevelNotification->text(), "FIGHT!");
    seconds(2.f);
    EXPECT_FALSE(notice->activeSelf());
}
