#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/PanelBossInfoInGame.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"
#include "tests/player/BossFight.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

class BossWindow : public sdl_test::WindowFixture, public ::testing::WithParamInterface<BossShot> {};

// The boss fights in the window with its banner and health bar on the battle screen. The hero
// walks up to the boss wave and then stands, kept whole, so the boss runs through its skills.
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
}

INSTANTIATE_TEST_SUITE_P(ShippedBosses, BossWindow,
                         ::testing::Values(BossShot{"BatLordChargedSpread", 10, kBatLord, 4, 4.1},
                                           BossShot{"SkeletonKingSwordRain", 20, kSkeletonKing, 4, 1.6},
                                           BossShot{"AnubisEyeLaser", 30, kAnubis, 4, 1.7}),
                         [](const ::testing::TestParamInfo<BossShot>& p) { return std::string(p.param.name); });

} // namespace
} // namespace test_player
