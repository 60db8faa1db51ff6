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
#include "tests/player/BossFight.h"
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

    // No world object draws over the HUD: with the falling swords taken out of the picture, the
    // HUD's panels are the same to the pixel.
    std::vector<engine::Object*> swords;
    for (BossGiantSword* sword : engine::findObjectsOfType<BossGiantSword>()) {
        if (sword->object().activeInHierarchy()) swords.push_back(&sword->object());
    }
    if (shot.boss != kSkeletonKing) return;
    ASSERT_FALSE(swords.empty()) << "the sword rain shows no sword";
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
    const auto withSwords = again("with");
    for (engine::Object* sword : swords) sword->setActive(false);
    const auto withoutSwords = again("without");
    engine::Time::setTimeScale(1.f);
    GUIManager& gui = GUIManager::Instance();
    for (engine::Object* panel : {&gui.panelLevelDetail->object(), &banner->object()}) {
        const engine::ui::Rect r = engine::ui::rectTransformOf(*panel).screenRect();
        int changed = 0;
        for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y) {
            for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x) {
                const auto a = withSwords->at(x, y);
                const auto b = withoutSwords->at(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
            }
        }
        EXPECT_EQ(changed, 0) << panel->name() << ": a sword shows through the HUD";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedBosses, BossWindow,
                         ::testing::Values(BossShot{"BatLordChargedSpread", 10, kBatLord, 4, 4.1},
                                           BossShot{"SkeletonKingSwordRain", 20, kSkeletonKing, 4, 1.6},
                                           BossShot{"AnubisEyeLaser", 30, kAnubis, 4, 1.7}),
                         [](const ::testing::TestParamInfo<BossShot>& p) { return std::string(p.param.name); });

} // namespace
} // namespace test_player
