#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test_player {
namespace {

// The window shapes a phone or a desktop gives the battle, from 16:9 to 20:9.
struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{800, 450}, {1280, 720}, {1920, 1080}, {2400, 1080}};
// Frames each shape is played for before the next: the battle goes on through the resizes.
constexpr long kFramesPerShape = 240;

// A screen rectangle in pixels, bottom-left origin as the engine's.
struct ScreenBox {
    engine::Vec2 low, high;
    bool overlaps(const ScreenBox& o) const {
        return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
    }
};

// Where a fighter standing at `feet` is drawn: its body, a little more than a unit wide and two
// and a half high, as framed by the camera at rest: a shake moves the whole picture for a moment
// and is left out.
ScreenBox BodyOf(engine::Vec3 feet) {
    engine::Camera* camera = engine::Camera::main();
    if (auto* shake = camera->getComponent<engine::CameraShake>()) {
        feet.x += shake->offset().x;
        feet.y += shake->offset().y;
    }
    const engine::Vec3 low = camera->worldToScreenPoint({feet.x - 0.7f, feet.y - 0.1f, 0.f});
    const engine::Vec3 high = camera->worldToScreenPoint({feet.x + 0.7f, feet.y + 2.4f, 0.f});
    return {{low.x, low.y}, {high.x, high.y}};
}

// The controls a finger can press now, as drawn.
std::vector<ScreenBox> Controls() {
    std::vector<ScreenBox> boxes;
    auto* scene = engine::SceneSingleton<ScenePlayController>::find();
    if (!scene || !scene->skillButtonManager) return boxes;
    for (const auto& ref : scene->skillButtonManager->buttonSkills) {
        AbsSkillButtonController* button = ref.get();
        if (!button || !button->object().activeInHierarchy()) continue;
        const engine::ui::Rect r = engine::ui::rectTransformOf(button->object()).screenRect();
        boxes.push_back({{r.x, r.y}, {r.x + r.width, r.y + r.height}});
    }
    return boxes;
}

bool UnderAControl(const ScreenBox& body, const std::vector<ScreenBox>& controls) {
    return std::any_of(controls.begin(), controls.end(), [&](const ScreenBox& c) { return body.overlaps(c); });
}

// What the eyes took in over a battle.
struct Framing {
    long frames = 0;
    long heroOutOfView = 0;
    long heroUnderControls = 0;
    long framesWithEnemies = 0;
    long enemyUnderControls = 0;
    std::string firstFault;

    void watch(const BattleView& seen, const Shape& shape) {
        if (!seen.hasHero || seen.panel != Panel::None || seen.heroDead) return;
        ++frames;
        const std::vector<ScreenBox> controls = Controls();
        const ScreenBox hero = BodyOf(seen.hero.position);
        // A margin of 1 % of the width: the hero never touches the screen's edge.
        const float margin = 0.01f * static_cast<float>(shape.width);
        const bool out = hero.low.x < margin || hero.high.x > static_cast<float>(shape.width) - margin ||
                         hero.low.y < 0.f || hero.high.y > static_cast<float>(shape.height);
        const bool under = UnderAControl(hero, controls);
        if (out) ++heroOutOfView;
        if (under) ++heroUnderControls;
        if ((out || under) && firstFault.empty()) {
            firstFault = std::to_string(shape.width) + "x" + std::to_string(shape.height) + ": hero at x " +
                         std::to_string(seen.hero.position.x) + " drawn " + std::to_string(hero.low.x) + ".." +
                         std::to_string(hero.high.x) + " x " + std::to_string(hero.low.y) + ".." +
                         std::to_string(hero.high.y) + (out ? " out of view" : " under a control");
        }
        bool anyEnemy = false;
        bool enemyUnder = false;
        for (const FighterView& enemy : seen.enemies) {
            if (enemy.hp <= 0) continue;
            anyEnemy = true;
            enemyUnder = enemyUnder || UnderAControl(BodyOf(enemy.position), controls);
        }
        if (anyEnemy) ++framesWithEnemies;
        if (enemyUnder) ++enemyUnderControls;
    }
};

class BattleFraming : public ::testing::Test {
protected:
    // Plays until `done` or `seconds` of play, the tactic chosen frame by frame, the window
    // taking each shape in turn, watching each frame.
    bool play(const std::function<bool(const BattleView&)>& done, double seconds,
              const std::function<Tactic(const BattleView&)>& tactic) {
        const double end = player.playedSeconds() + seconds;
        for (long frame = 0; player.playedSeconds() < end; ++frame) {
            const BattleView seen = player.view();
            if (done(seen)) return true;
            const Shape& shape = kShapes[static_cast<std::size_t>(frame / kFramesPerShape) % std::size(kShapes)];
            if (engine::Screen::width() != shape.width || engine::Screen::height() != shape.height) {
                engine::Screen::setSize(shape.width, shape.height);
                if (auto* ui = engine::ui::UISystem::find()) ui->rebuildLayouts();
            } else if (frame % kFramesPerShape > 1) {
                // The frame after a resize still has the camera placed for the old shape.
                framing.watch(seen, shape);
            }
            player.play(tactic(seen));
        }
        return false;
    }
    void TearDown() override { engine::Screen::setSize(1280, 720); }

    PlayerGame game{20261228};
    TestPlayer player{game};
    Framing framing;
};

// A new player's first battle, played by the keyboard alone from its first frame to the victory:
// at the start of each wave the hero walks to the arena's right end and fights from there. It
// stays whole in view and clear of the controls.
TEST_F(BattleFraming, TheFirstBattlePlayedByKeysKeepsTheHeroInViewAndClearOfTheControls) {
    player.setKeys(true);
    player.setInvulnerable(true);
    game.startBattle({1, LEVEL_DIFFICULT::NORMAL});
    int walkedWave = 0;
    int atTheEnd = 0;
    const auto walkRightFirst = [&](const BattleView& v) {
        if (!v.hasHero || !v.waveActive || v.wavesStarted <= walkedWave) return Tactic::Fight;
        if (v.hero.position.x < v.borderRight - 0.05f) {
            player.move(1);
            return Tactic::StandStill;
        }
        ++atTheEnd;
        walkedWave = v.wavesStarted;
        player.move(0);
        return Tactic::Fight;
    };
    ASSERT_TRUE(play([](const BattleView& v) { return v.panel == Panel::CardPick || v.panel == Panel::Victory; }, 240.0,
                     walkRightFirst))
        << "waves " << player.view().wavesStarted << "/" << player.view().waves;
    EXPECT_EQ(player.view().wavesStarted, player.view().waves) << "the keys fought every wave";
    EXPECT_EQ(atTheEnd, player.view().waves) << "the hero reached the right end of every wave";
    ASSERT_GT(framing.frames, 1000);
    EXPECT_EQ(framing.heroOutOfView, 0) << framing.firstFault;
    EXPECT_EQ(framing.heroUnderControls, 0) << framing.firstFault;
}

// The first level of every zone: the fighters stand and fly in the open, not under the controls.
class ZoneFraming : public BattleFraming, public ::testing::WithParamInterface<int> {};

TEST_P(ZoneFraming, TheFightStaysClearOfTheControls) {
    player.setInvulnerable(true);
    player.setMight(400);
    game.startBattle({GetParam(), LEVEL_DIFFICULT::NORMAL});
    play([](const BattleView& v) { return v.ending; }, 60.0, [](const BattleView&) { return Tactic::Fight; });
    ASSERT_GT(framing.frames, 1000);
    ASSERT_GT(framing.framesWithEnemies, 300);
    EXPECT_EQ(framing.heroOutOfView, 0) << framing.firstFault;
    EXPECT_EQ(framing.heroUnderControls, 0) << framing.firstFault;
    EXPECT_LT(framing.enemyUnderControls * 20, framing.framesWithEnemies)
        << framing.enemyUnderControls << " of " << framing.framesWithEnemies << " frames";
}

INSTANTIATE_TEST_SUITE_P(FirstLevelOfEachZone, ZoneFraming, ::testing::Values(1, 11, 21, 31),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

} // namespace
} // namespace test_player
