#include "battle/scene/ScenePlayController.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "battle/combat/IEnemyController.h"
#include "battle/combat/IHeroController.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace test_player {
namespace {

using testing_support::Picture;
using testing_support::Rgb;

// A screen rectangle in pixels, bottom-left origin as the engine's.
struct Box {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

bool Differs(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24; }

// Where a fighter standing at `feet` is drawn: its body, about a unit wide and two high.
Box ScreenBox(engine::Vec3 feet) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vec3 low = camera->worldToScreenPoint({feet.x - 0.8f, feet.y - 0.3f, 0.f});
    const engine::Vec3 high = camera->worldToScreenPoint({feet.x + 0.8f, feet.y + 2.2f, 0.f});
    return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x), static_cast<int>(high.y)};
}

struct Difference {
    int inside = 0;
    int outside = 0;
};

// The pixels that change when a fighter is taken out of the frame: inside its box, and elsewhere.
Difference Compare(const Picture& with, const Picture& without, const Box& box) {
    Difference d;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (!Differs(with.at(x, y), without.at(x, y))) continue;
            (box.contains(x, y) ? d.inside : d.outside) += 1;
        }
    }
    return d;
}

class BattlePicture : public sdl_test::WindowFixture {
protected:
    // The frame drawn now, as a PNG read back.
    std::unique_ptr<Picture> Shoot(PlayerGame& game, const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / ("zh-battle-" + std::to_string(::getpid()) + "-" + name + ".png");
        bool saved = false;
        game.runtime().system<engine::RenderSystem>().requestScreenshot(path.string(), 1, [&](bool ok) { saved = ok; });
        game.frame();
        EXPECT_TRUE(saved) << path;
        auto picture = std::make_unique<Picture>(path);
        std::filesystem::remove(path);
        return picture;
    }
};

TEST_F(BattlePicture, ABattleFrameShowsTheHeroAndAnEnemyWhereTheyStand) {
    PlayerGame game(3);
    const engine::CommandLine::Option options[] = {{"--window", engine::CommandLine::Kind::Text, "WxH", ""}};
    const char* argv[] = {"zorvex_heroes", "--window", "1280x720"};
    ASSERT_TRUE(engine::SdlApp::configure(game.runtime(), engine::CommandLine(3, argv, options)));
    TestPlayer player(game);
    game.startBattle({1, LEVEL_DIFFICULT::NORMAL});
    // The first enemies come on; the hero waits for them where it stands. The software renderer
    // under the sanitizers is slow: the wait draws one frame in thirty.
    auto& render = game.runtime().system<engine::RenderSystem>();
    render.setDrawInterval(30);
    ASSERT_TRUE(player.playUntil([](const BattleView& v) {
        return v.hasHero && !v.enemies.empty() && std::abs(v.enemies.front().position.x - v.hero.position.x) < 6.f;
    }, 20.0, Tactic::StandStill));
    // The world holds still while the three frames are drawn.
    engine::Time::setTimeScale(0.f);
    render.setDrawInterval(1);
    game.frame();
    const auto all = Shoot(game, "all");
    ASSERT_TRUE(all->valid());
    EXPECT_EQ(all->width(), 1280);
    EXPECT_EQ(all->height(), 720);

    ScenePlayController& scene = *engine::SceneSingleton<ScenePlayController>::find();
    engine::Object& hero = scene.heroController->object();
    const Box heroBox = ScreenBox(hero.transform().position());
    IEnemyController* enemy = LevelController::Instance().currentWave->listEnemy.front().get();
    ASSERT_NE(enemy, nullptr);
    const Box enemyBox = ScreenBox(enemy->mTrans().position());

    hero.setActive(false);
    const auto noHero = Shoot(game, "nohero");
    hero.setActive(true);
    enemy->object().setActive(false);
    const auto noEnemy = Shoot(game, "noenemy");

    // Each fighter is drawn, and drawn where the battle puts it.
    const Difference h = Compare(*all, *noHero, heroBox);
    EXPECT_GT(h.inside, 400) << "the hero's pixels at " << heroBox.x0 << "," << heroBox.y0;
    EXPECT_LT(h.outside, h.inside / 4) << "the hero drawn away from its place";
    const Difference e = Compare(*all, *noEnemy, enemyBox);
    EXPECT_GT(e.inside, 150) << "the enemy's pixels at " << enemyBox.x0 << "," << enemyBox.y0;
    EXPECT_LT(e.outside, e.inside / 4) << "the enemy drawn away from its place";
}

} // namespace
} // namespace test_player
