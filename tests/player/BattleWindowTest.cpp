#include "battle/combat/IHeroController.h"
#include "battle/scene/ScenePlayController.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/controls/AbsSkillButtonManager.h"
#include "battle/ui/hud/PanelBossInfoInGame.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "tests/player/driver/BossFight.h"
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
    bool open(std::vector<const char*> argv, int level = 1) {
        argv.insert(argv.begin(), "zorvex_heroes");
        if (!engine::SdlApp::configure(game->runtime(), engine::CommandLine(static_cast<int>(argv.size()), argv.data(), kOptions))) {
            return false;
        }
        game->startBattle({level, LEVEL_DIFFICULT::NORMAL});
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

// Every text of the HUD and the controls shown now, with its screen rectangle.
std::vector<std::pair<engine::ui::Text*, engine::ui::Rect>> ShownTexts() {
    std::vector<std::pair<engine::ui::Text*, engine::ui::Rect>> texts;
    auto* scene = engine::SceneSingleton<ScenePlayController>::find();
    std::vector<engine::Object*> roots{&GUIManager::Instance().object()};
    if (scene && scene->skillButtonManager) roots.push_back(&scene->skillButtonManager->object());
    const engine::ui::Rect screen{0.f, 0.f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    for (engine::Object* root : roots) {
        for (engine::ui::Text* text : root->getComponentsInChildren<engine::ui::Text>()) {
            if (!text->object().activeInHierarchy() || text->text().empty() || text->color().a < 1.f) continue;
            const engine::ui::Rect r = engine::ui::rectTransformOf(text->object()).screenRect();
            if (r.x < screen.x || r.y < screen.y || r.x + r.width > screen.width || r.y + r.height > screen.height) continue;
            texts.emplace_back(text, r);
        }
    }
    return texts;
}

// The height a text's glyphs are drawn at on screen, in pixels.
float ShownSize(engine::ui::Text& text, const engine::ui::Rect& onScreen) {
    return text.displayedFontSize() * onScreen.height / engine::ui::rectTransformOf(text.object()).rect().height;
}

engine::Color ColorOf(testing_support::Rgb p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, 1.f}; }

// Through a live resize from 21:9 to a square, the controls keep their shape, stay on screen and
// apart, and no text of the HUD, the boss's banner or the controls reads under 3 % of the height.
TEST_F(BattleWindow, AResizedWindowKeepsTheControlsInShapeAndOnScreen) {
    for (ITEM_TYPE potion : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) game->profile().UpdateItem(potion, 2);
    // A player past the first battle, whose movement lesson would hide the skill and potion texts.
    PlayerPrefManager::SetIndexTUT(3);
    ASSERT_TRUE(open({"--window", "1280x720"}));
    PanelBossInfoInGame& banner = *GUIManager::Instance().bossInfoInGame;
    banner.EnemyAppear(*GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(kBatLord));
    const PixelRect first = Control(ButtonSkill::ATTACK_NORMAL_BUTTON);
    ASSERT_GT(first.width, 20.f);
    EXPECT_NEAR(first.shape(), first.layoutShape, 0.02f);
    struct Size {
        int w, h;
    };
    // Wider, taller and smaller than the start, as a player drags the window's corner.
    for (const Size size : {Size{1680, 720}, Size{1600, 720}, Size{960, 720}, Size{1280, 1000}, Size{720, 720},
                            Size{800, 450}, Size{1280, 720}}) {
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
        // No control covers another, a square window too.
        const ButtonSkill all[] = {ButtonSkill::GO_LEFT_BUTTON, ButtonSkill::GO_RIGHT_BUTTON,
                                   ButtonSkill::ATTACK_NORMAL_BUTTON, ButtonSkill::DASH_BUTTON,
                                   ButtonSkill::JUMP_BUTON, ButtonSkill::SLOT_SKILL_1,
                                   ButtonSkill::SLOT_SKILL_2, ButtonSkill::SLOT_SKILL_3,
                                   ButtonSkill::SLOT_SKILL_4, ButtonSkill::ITEM_HP,
                                   ButtonSkill::ITEM_ATTACK, ButtonSkill::ITEM_DEFENSE};
        for (std::size_t i = 0; i < std::size(all); ++i) {
            for (std::size_t j = i + 1; j < std::size(all); ++j) {
                const PixelRect a = Control(all[i]), b = Control(all[j]);
                const bool apart = a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
                EXPECT_TRUE(apart) << static_cast<int>(all[i]) << " covers " << static_cast<int>(all[j]);
            }
        }
        const auto texts = ShownTexts();
        EXPECT_GT(texts.size(), 10u);
        for (const auto& [text, r] : texts) {
            EXPECT_GE(ShownSize(*text, r), 0.03f * static_cast<float>(size.h))
                << text->object().name() << " \"" << text->text() << "\" too small";
        }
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
    EXPECT_EQ(engine::Screen::width(), 2400);
    EXPECT_EQ(engine::Screen::height(), 1080);
    const PixelRect attack = Control(ButtonSkill::ATTACK_NORMAL_BUTTON);
    EXPECT_NEAR(attack.shape(), attack.layoutShape, 0.02f);
    EXPECT_LE(attack.high.x, 2400.f);
}

// A battle of each zone as a player's phone shows it: every HUD text and control label at least
// 3 % of the screen's height and at 4.5:1 against the pixels around it, the skills' and the
// weapon's icons drawn on their buttons.
class ZoneWindow : public BattleWindow, public ::testing::WithParamInterface<int> {};

TEST_P(ZoneWindow, TheHudAndTheControlsReadOverTheZone) {
    game->profile().UnlockAllSkill();
    game->profile().SetSkillSelectDefault(game->profile().dataPlayer().idHeroCurrent);
    for (ITEM_TYPE potion : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) game->profile().UpdateItem(potion, 2);
    // A player past the first battle, whose movement lesson shows the move buttons alone.
    PlayerPrefManager::SetIndexTUT(3);
    ASSERT_TRUE(open({"--window", "1280x720"}, GetParam()));
    game->runtime().system<engine::RenderSystem>().setDrawInterval(30);
    frames(120);
    const auto picture = Shoot();
    ASSERT_TRUE(picture->valid());
    const int height = engine::Screen::height();
    const auto texts = ShownTexts();
    ASSERT_GT(texts.size(), 8u);
    for (const auto& [text, r] : texts) {
        SCOPED_TRACE(text->object().name() + " \"" + text->text() + "\"");
        EXPECT_GE(ShownSize(*text, r), 0.03f * static_cast<float>(height)) << "too small";
        // The middle of the box's top edge lies above the glyphs: what the text stands on.
        const testing_support::Rgb behind =
            picture->at(static_cast<int>(r.x + r.width * 0.5f), static_cast<int>(r.y + r.height - 2.f));
        EXPECT_GE(engine::ui::contrastRatio(text->color(), ColorOf(behind)), 4.5f)
            << "behind: " << behind.r << "," << behind.g << "," << behind.b;
    }
    // The icons on the faces: the weapon on attack and each chosen skill, not an empty face.
    auto* scene = engine::SceneSingleton<ScenePlayController>::find();
    for (ButtonSkill slot : {ButtonSkill::ATTACK_NORMAL_BUTTON, ButtonSkill::SLOT_SKILL_1, ButtonSkill::SLOT_SKILL_2}) {
        SCOPED_TRACE(static_cast<int>(slot));
        engine::Object& face = *scene->skillButtonManager->Button(slot)->object().children().front();
        auto* icon = face.children().front()->getComponent<engine::ui::Image>();
        ASSERT_NE(icon, nullptr);
        EXPECT_GT(icon->color().a, 0.9f) << "the icon is see-through";
        EXPECT_NE(icon->spriteName(), "") << "no sprite";
        const engine::ui::Rect iconRect = engine::ui::rectTransformOf(icon->object()).screenRect();
        const engine::ui::Rect faceRect = engine::ui::rectTransformOf(face).screenRect();
        const auto atRect = [&](const engine::ui::Rect& rr, float fx, float fy) {
            return picture->at(static_cast<int>(rr.x + rr.width * fx), static_cast<int>(rr.y + rr.height * fy));
        };
        const testing_support::Rgb plate = atRect(faceRect, 0.06f, 0.5f);
        int differing = 0;
        for (float f : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
            const testing_support::Rgb p = atRect(iconRect, f, f);
            if (std::abs(p.r - plate.r) + std::abs(p.g - plate.g) + std::abs(p.b - plate.b) > 60) ++differing;
        }
        EXPECT_GE(differing, 2) << "the icon left the face bare";
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevelOfEachZone, ZoneWindow, ::testing::Values(1, 11, 21, 31),
                         [](const ::testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param); });

} // namespace
} // namespace test_player
