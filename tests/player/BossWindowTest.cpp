#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/PanelBossInfoInGame.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/skeleton/BossGiantSword.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"
#include "tests/player/driver/BossFight.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <string>

namespace test_player {
namespace {

constexpr engine::CommandLine::Option kOptions[] = {{"--window", engine::CommandLine::Kind::Text, "WxH", ""}};

// A boss caught in the window while one of its skills shows its effects.
struct BossShot {
    const char* name;
    int level;
    int boss;
    int skill;
    // How long into the skill the picture is taken, in seconds of game time.
    double into;
};

std::ostream& operator<<(std::ostream& out, const BossShot& b) { return out << b.name; }

bool Differs(testing_support::Rgb a, testing_support::Rgb b, int tolerance) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > tolerance;
}

// The pixels an object's leaving the picture changes: all of them, and those at the side edges.
struct Changes {
    int pixels = 0;
    int atSideEdge = 0;
};

class BossWindow : public sdl_test::WindowFixture, public ::testing::WithParamInterface<BossShot> {};

// The boss fights in the window with its banner and health bar on the battle screen, framed whole
// with the hero in front of it. The hero walks up to the boss wave, on to its right end and then
// stands there, kept whole, so the boss runs through its skills.
TEST_P(BossWindow, TheBossFightsOnScreenWithItsBanner) {
    const BossShot& shot = GetParam();
    PlayerGame game(5);
    TestPlayer player(game);
    const char* argv[] = {"zorvex_heroes", "--window", "1280x720"};
    ASSERT_TRUE(engine::SdlApp::configure(game.runtime(), engine::CommandLine(3, argv, kOptions)));
    game.runtime().system<engine::RenderSystem>().setDrawInterval(30);
    KeepBossWaves(shot.level, {shot.boss});
    game.startBattle({shot.level, LEVEL_DIFFICULT::NORMAL});
    player.setInvulnerable(true);
    ASSERT_TRUE(player.playUntil([](const BattleView&) { return !LiveBosses().empty(); }, 30.0, Tactic::Fight));
    // To the arena's right end, as far as the hero can stand from a boss on the left.
    player.move(1);
    ASSERT_TRUE(player.playUntil([](const BattleView& v) { return v.hero.position.x >= v.borderRight - 0.05f; }, 20.0,
                                 Tactic::StandStill));
    player.move(0);

    double since = -1.0;
    const bool caught = player.playUntil(
        [&](const BattleView&) {
            const auto bosses = LiveBosses();
            const bool inSkill = !bosses.empty() && SkillState(*bosses.front()) == shot.skill;
            if (!inSkill) since = -1.0;
            else if (since < 0.0) since = player.playedSeconds();
            return since >= 0.0 && player.playedSeconds() - since >= shot.into;
        },
        180.0, Tactic::StandStill);
    ASSERT_TRUE(caught) << "skill " << shot.skill << " never showed";

    const auto path = std::filesystem::temp_directory_path() /
                      ("zh-boss-" + std::string(shot.name) + "-" + std::to_string(::getpid()) + ".png");
    game.runtime().system<engine::RenderSystem>().requestScreenshot(path.string(), 1);
    game.frame();
    testing_support::Picture picture(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0) << "a sprite is missing";
    PanelBossInfoInGame* banner = GUIManager::Instance().bossInfoInGame.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->object().activeInHierarchy()) << "the boss's banner and health bar are not shown";

    engine::Time::setTimeScale(0.f);
    const auto again = [&](const char* name) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("zh-boss-" + std::string(name) + "-" + std::to_string(::getpid()) + ".png");
        game.runtime().system<engine::RenderSystem>().requestScreenshot(file.string(), 1);
        game.frame();
        auto taken = std::make_unique<testing_support::Picture>(file);
        std::filesystem::remove(file);
        return taken;
    };
    // No world object draws over the HUD: with the falling swords taken out of the picture, the
    // HUD's panels are the same to the pixel.
    std::vector<engine::Object*> swords;
    for (BossGiantSword* sword : engine::findObjectsOfType<BossGiantSword>()) {
        if (sword->object().activeInHierarchy()) swords.push_back(&sword->object());
    }
    if (shot.boss == kSkeletonKing) {
        ASSERT_FALSE(swords.empty()) << "the sword rain shows no sword";
        const auto withSwords = again("with");
        for (engine::Object* sword : swords) sword->setActive(false);
        const auto withoutSwords = again("without");
        GUIManager& gui = GUIManager::Instance();
        for (engine::Object* panel : {&gui.panelLevelDetail->object(), &banner->object()}) {
            const engine::ui::Rect r = engine::ui::rectTransformOf(*panel).screenRect();
            int changed = 0;
            for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y) {
                for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x) {
                    if (Differs(withSwords->at(x, y), withoutSwords->at(x, y), 0)) ++changed;
                }
            }
            EXPECT_EQ(changed, 0) << panel->name() << ": a sword shows through the HUD";
        }
    }

    // The boss is framed whole: taken out of the picture, it leaves the screen's side edges as
    // they were. The hero, taken out, shows it was drawn in front of the boss.
    const auto changes = [&](engine::Object& object) {
        const auto with = again("with");
        object.setActive(false);
        const auto without = again("without");
        object.setActive(true);
        Changes seen;
        for (int y = 0; y < with->height(); ++y) {
            for (int x = 0; x < with->width(); ++x) {
                if (!Differs(with->at(x, y), without->at(x, y), 24)) continue;
                ++seen.pixels;
                if (x < 3 || x >= with->width() - 3) ++seen.atSideEdge;
            }
        }
        return seen;
    };
    const Changes boss = changes(LiveBosses().front()->object());
    EXPECT_GT(boss.pixels, 3000) << "the boss is not in view";
    EXPECT_EQ(boss.atSideEdge, 0) << "the boss is cut by the screen's edge";
    auto* scene = engine::SceneSingleton<ScenePlayController>::find();
    EXPECT_GT(changes(scene->heroController->object()).pixels, 1500) << "the hero is hidden";
    engine::Time::setTimeScale(1.f);
}

INSTANTIATE_TEST_SUITE_P(ShippedBosses, BossWindow,
                         ::testing::Values(BossShot{"BatLordChargedSpread", 10, kBatLord, 4, 4.1},
                                           BossShot{"SkeletonKingSwordRain", 20, kSkeletonKing, 4, 1.6},
                                           BossShot{"AnubisEyeLaser", 30, kAnubis, 4, 1.7}),
                         [](const ::testing::TestParamInfo<BossShot>& p) { return std::string(p.param.name); });

} // namespace
} // namespace test_player
