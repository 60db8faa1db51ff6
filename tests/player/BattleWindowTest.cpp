#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"
#include "tests/player/driver/PlayerGame.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_player {
namespace {

constexpr engine::CommandLine::Option kOptions[] = {
    {"--window", engine::CommandLine::Kind::Text, "WxH", ""},
    {"--fullscreen", engine::CommandLine::Kind::Flag, "", ""},
};

// A control's rectangle on screen in pixels, and the shape its layout gives it (width over height
// in canvas units), which the screen must keep whatever the window's shape.
struct PixelRect {
    float width = 0.f;
    float height = 0.f;
    engine::Vec2 low{}, high{};
    float layoutShape = 1.f;
    float shape() const { return width / height; }
};

// The battle in a window of the given options, as the executable opens it.
class BattleWindow : public sdl_test::WindowFixture {
protected:
    bool open(std::vector<const char*> argv) {
        argv.insert(argv.begin(), "zorvex_heroes");
        if (!engine::SdlApp::configure(game->runtime(), engine::CommandLine(static_cast<int>(argv.size()), argv.data(), kOptions))) {
            return false;
        }
        game->startBattle({1, LEVEL_DIFFICULT::NORMAL});
        frames(5);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->frame();
    }
    // A press or release of the left mouse button at a window point (counted from the top).
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(Window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static SDL_Window* Window() {
        for (Uint32 id = 1; id < 16; ++id) {
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        }
        return nullptr;
    }
    // A control's rectangle on screen, in pixels.
    static PixelRect Control(ButtonSkill slot) {
        auto* scene = engine::SceneSingleton<ScenePlayController>::find();
        auto* button = scene->skillButtonManager->Button(slot);
        if (auto* ui = engine::ui::UISystem::find()) ui->rebuildLayouts();
        engine::ui::RectTransform& rect = engine::ui::rectTransformOf(button->object());
        auto corners = rect.screenCorners();
        const auto units = rect.rect();
        return {corners[2].x - corners[0].x, corners[2].y - corners[0].y, corners[0], corners[2], units.width / units.height};
    }
    std::unique_ptr<testing_support::Picture> Shoot() {
        const auto path = std::filesystem::temp_directory_path() / ("zh-window-" + std::to_string(::getpid()) + ".png");
        game->runtime().system<engine::RenderSystem>().requestScreenshot(path.string(), 1);
        game->frame();
        auto picture = std::make_unique<testing_support::Picture>(path);
        std::filesystem::remove(path);
        return picture;
    }

    std::unique_ptr<PlayerGame> game = std::make_unique<PlayerGame>(11);
};

TEST_F(BattleWindow, AResizedWindowKeepsTheControlsInShapeAndOnScreen) {
    ASSERT_TRUE(open({"--window", "1280x720"}));
    const PixelRect first = Control(ButtonSkill::ATTACK_NORMAL_BUTTON);
    ASSERT_GT(first.width, 20.f);
    EXPECT_NEAR(first.shape(), first.layoutShape, 0.02f);
    struct Size {
        int w, h;
    };
    // Wider, taller and smaller than the start, as a player drags the window's corner.
    for (const Size size : {Size{1600, 720}, Size{1280, 1000}, Size{800, 450}, Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        SDL_SetWindowSize(Window(), size.w, size.h);
        for (int i = 0; i < 120 && engine::Screen::width() != size.w; ++i) {
            frames(1);
            SDL_Delay(1);
        }
        frames(2);
        ASSERT_EQ(engine::Screen::width(), size.w);
        ASSERT_EQ(engine::Screen::height(), size.h);
        for (ButtonSkill slot : {ButtonSkill::ATTACK_NORMAL_BUTTON, ButtonSkill::GO_LEFT_BUTTON, ButtonSkill::JUMP_BUTON}) {
            const PixelRect r = Control(slot);
            EXPECT_GE(r.low.x, 0.f);
            EXPECT_GE(r.low.y, 0.f);
            EXPECT_LE(r.high.x, static_cast<float>(size.w));
            EXPECT_LE(r.high.y, static_cast<float>(size.h));
        }
        const PixelRect now = Control(ButtonSkill::ATTACK_NORMAL_BUTTON);
        EXPECT_NEAR(now.shape(), now.layoutShape, 0.02f) << "the control is stretched";
        const auto picture = Shoot();
        ASSERT_TRUE(picture->valid());
        EXPECT_EQ(picture->width(), size.w);
        EXPECT_EQ(picture->height(), size.h);
    }
}

// The mouse is the finger: held on the right arrow the hero walks right, let go it stops. In a
// window of the default size and in fullscreen.
TEST_F(BattleWindow, TheMouseWalksTheHero) {
    for (const std::vector<const char*>& options :
         {std::vector<const char*>{"--window", "1280x720"}, std::vector<const char*>{"--fullscreen"}}) {
        SCOPED_TRACE(options.front());
        game.reset();
        game = std::make_unique<PlayerGame>(11);
        ASSERT_TRUE(open(options));
        // The software renderer under the sanitizers is slow: one frame in thirty is drawn.
        game->runtime().system<engine::RenderSystem>().setDrawInterval(30);
        auto* scene = engine::SceneSingleton<ScenePlayController>::find();
        ASSERT_TRUE(scene->heroController);
        engine::Transform& hero = scene->heroController->mTrans();
        // The hero's appearance locks the controls until it is done.
        frames(150);
        const PixelRect right = Control(ButtonSkill::GO_RIGHT_BUTTON);
        const int x = static_cast<int>((right.low.x + right.high.x) / 2.f);
        const int y = engine::Screen::height() - 1 - static_cast<int>((right.low.y + right.high.y) / 2.f);
        const float start = hero.position().x;
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        frames(60);
        EXPECT_GT(hero.position().x, start + 1.f) << "a second of holding the right arrow";
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        frames(30);
        const float stopped = hero.position().x;
        frames(30);
        EXPECT_NEAR(hero.position().x, stopped, 0.05f) << "the hero stops when the button is let go";
    }
}

TEST_F(BattleWindow, FullscreenFillsTheScreenWithTheControlsInShape) {
    ASSERT_TRUE(open({"--fullscreen"}));
    // The private X server's screen.
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    const PixelRect attack = Control(ButtonSkill::ATTACK_NORMAL_BUTTON);
    EXPECT_NEAR(attack.shape(), attack.layoutShape, 0.02f);
    EXPECT_LE(attack.high.x, 1920.f);
}

} // namespace
} // namespace test_player
