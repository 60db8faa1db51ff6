/*
 * Renders the battle UI into a real window at three sizes, saves each screen as a PNG and judges
 * it by reading pixels back. Each test takes a panel from the GUIManager, switches it on, runs
 * enough frames for its animations to end, then calls shoot, which also checks the text sizes of
 * whatever is showing. Colours are compared with a tolerance against the theme, the backdrop or a
 * neighbouring spot in the same picture, never exactly. Sprites, templates, the theme and Context
 * outlive a single test, so the fixture and the tests reset what they touch.
 */
#include "support/FreshWorld.h"

#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/ButtonRewardEndgame.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelFinishEndless.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/ui/hud/PanelLevelDetail.h"
#include "battle/ui/pause/PanelHelpIngame.h"
#include "battle/ui/pause/PanelPause.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Services.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/counters/SimpleDataUIShow.h"
#include "foundation/data/Character.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

namespace ui = engine::ui;
using testing_support::Picture;
using testing_support::Rgb;

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// The limits in the tests, such as 40 or 60, are on this scale.
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Adding 0.5 before the cast rounds to the nearest step instead of cutting down: 0.36 gives 91.8 +
// 0.5, so 92. Alpha is dropped, so the result only matches a face drawn opaque.
Rgb rgb(engine::Color c) {
    return {static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f), static_cast<int>(c.b * 255.f + 0.5f)};
}

// The pixel at the middle of a UI object, a little in from its left edge.
Rgb faceOf(const Picture& picture, engine::Object& object, float fromLeft = 0.5f) {
    // fromLeft is a share of the width, and the default 0.5 reads the exact middle. Tests pass a
    // small share such as 0.15 to hit the bare face beside a label or an icon.
    const ui::Rect r = ui::rectTransformOf(object).screenRect();
    return picture.at(static_cast<int>(r.x + r.width * fromLeft), static_cast<int>(r.y + r.height * 0.5f));
}

struct WindowSize {
    int width, height;
};

// GoogleTest finds this operator when it prints the parameter of a failing case, which then reads
// 800x450 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const WindowSize& s) { return out << s.width << "x" << s.height; }

// The battle screen in a window of a small phone's, the default and a wide phone's size, over a
// dark backdrop, one panel at a time.
class BattleShots : public sdl_test::WindowFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        // The base fixture may skip the test. A skip there does not leave this function by itself,
        // so without the check the rest would go on to open a window.
        if (IsSkipped()) return;
        // The world comes first because the render backend and the platform below are installed
        // into its runtime.
        world.emplace();
        engine::Sprites::clear();
        ui::Theme::reload();
        auto window = engine::SdlWindow::open({"battle", GetParam().width, GetParam().height, false});
        ASSERT_TRUE(window);
        auto backend = engine::SdlRenderBackend::create(window);
        ASSERT_TRUE(backend);
        world->runtime->system<engine::RenderSystem>().setBackend(std::move(backend));
        world->runtime->setBackend(std::make_unique<engine::SdlPlatform>(window));
        // The pictures stay under the working directory after the run, so they can be looked at by
        // eye.
        folder = fs::current_path() / "battle_shots";
        fs::create_directories(folder);
        ui::Canvas& back = ui::createCanvas("Backdrop");
        // The low order keeps the backdrop behind the battle screen's canvases. Its colour is
        // repeated as numbers in the pause and end panel test, so the two must change together.
        back.setSortingOrder(-100);
        ui::createImage("Sky", back.object(), {}, {0.36f, 0.6f, 0.5f, 1.f}).rectTransform().stretchToParent();
        BattleScreenTemplates::Register();
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        // The manager is looked up only after the screen is instantiated. The pointer does not own
        // it and must not be used once the world is reset.
        gui = &GUIManager::Instance();
        seconds(0.2f);
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, and resetting an empty optional does
        // nothing. The world goes before the templates and sprites it was built with.
        world.reset();
        engine::Templates::clear();
        engine::Sprites::clear();
    }

    void seconds(float s) {
        // Time passes in frames of 0.05 s and a remainder costs a whole frame: 0.12 runs three
        // frames, 0.15 s in all.
        for (float t = 0.f; t < s; t += 0.05f) world->runtime->stepFrame(0.05);
    }
    fs::path shoot(const std::string& name) {
        fs::path file = folder / (name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png");
        bool saved = false;
        // The callback writes to a local by reference, so the picture has to be finished within
        // the single step below. If it is not, saved stays false and the expectation reports the
        // file.
        world->runtime->system<engine::RenderSystem>().requestScreenshot(file.string(), 1, [&](bool ok) { saved = ok; });
        world->step();
        EXPECT_TRUE(saved) << file;
        ExpectReadable(name);
        return file;
    }
    // No text of the battle screen shown now reads under 3 % of the window's height.
    void ExpectReadable(const std::string& shot) const {
        // The limit grows with the window: 13.5 pixels at a height of 450, 21.6 at 720 and 32.4 at
        // 1080.
        const float least = 0.03f * static_cast<float>(GetParam().height);
        for (ui::Text* text : gui->object().getComponentsInChildren<ui::Text>()) {
            // Hidden, empty and partly faded texts are passed over, so a label caught in the
            // middle of a fade is not measured.
            if (!text->object().activeInHierarchy() || text->text().empty() || text->color().a < 0.99f) continue;
            const ui::Rect r = ui::rectTransformOf(text->object()).screenRect();
            // The font size is in layout units. The height on screen over the height in layout
            // gives the scale: size 20 in a rect 40 high that covers 60 pixels shows as 30.
            const float shown = text->displayedFontSize() * r.height / ui::rectTransformOf(text->object()).rect().height;
            EXPECT_GE(shown, least) << shot << ": " << text->object().parent()->name() << "/" << text->object().name() << " \""
                                    << text->text() << "\" too small";
        }
    }

    std::optional<testing_support::FreshWorld> world;
    fs::path folder;
    GUIManager* gui = nullptr;
};

TEST_P(BattleShots, TheHudDrawsItsPanelsAndControls) {
    Picture picture(shoot("hud"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    const ui::Theme& theme = ui::Theme::get();
    // Read 4 % in from the left, where the panel's own face shows rather than its contents.
    EXPECT_LT(distance(faceOf(picture, gui->panelLevelDetail->object(), 0.04f), rgb(theme.colour("panel"))), 40);
    engine::Object* pause = nullptr;
    for (auto* b : gui->object().getComponentsInChildren<ui::Button>()) {
        if (b->object().name() == "ButtonPause") pause = &b->object();
    }
    ASSERT_NE(pause, nullptr);
    EXPECT_LT(distance(faceOf(picture, *pause, 0.15f), rgb(theme.neutral.fill)), 60);
}

TEST_P(BattleShots, TheVictoryPanelShowsItsStarsAndButtons) {
    // Two stars won and one missed. This is set before Init so the panel can be checked for both a
    // lit star, index 0, and a hidden one, index 2.
    PlayerPrefManager::SetStarCurrentLevel(std::vector<int>{1, 1, 0});
    const LevelConfig& config = GameDatabase::Instance().levelConfigManager.GetLevelConfig(1);
    const auto& stones = GameDatabase::Instance().stoneManager.GetAllStone();
    PanelComplete& victory = *gui->panelComplete;
    victory.object().setActive(true);
    victory.Init(&config, LEVEL_DIFFICULT::NORMAL, true, {{&stones[0], 2}, {&stones[7], 1}}, 60,
                 {{stones[1].ID, 3}, {stones[12].ID, 1}});
    // The pose the panel gives the current hero, here the first hero's.
    const Character& hero = GameDatabase::Instance().characterConfigManager.GetAllCharacter().front();
    // Set after Init, so the picture shows this known pose whatever Init chose.
    victory.animHero->setSkeletonData(hero.aniWin);
    victory.animHero->object().setActive(true);
    victory.ShowCharacter();
    seconds(4.f);
    Picture picture(shoot("victory"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    const ui::Theme& theme = ui::Theme::get();
    EXPECT_LT(distance(faceOf(picture, *victory.imageStarDetail[0]), rgb(theme.colour("title"))), 40);
    EXPECT_FALSE(victory.imageStarDetail[2]->activeSelf());
    EXPECT_LT(distance(faceOf(picture, victory.buttonNext->object(), 0.15f), rgb(theme.primary.fill)), 60);
    // The pose stands whole in its frame: its sword reaches no edge of it.
    engine::Object& frame = *victory.animHero->object().parent();
    const ui::Rect box = ui::rectTransformOf(frame).screenRect();
    // The frame's bare colour, read near its left side at half height. The scan below counts each
    // edge pixel that differs from it by more than 30.
    const Rgb plate = faceOf(picture, frame, 0.05f);
    int reached = 0;
    // The scan runs 4 pixels inside the box and leaves out 8 at the corners, so the frame's border
    // and corners are not taken for the hero. It covers the edge at y + height and both sides, not
    // the edge at y.
    for (int x = static_cast<int>(box.x) + 8; x < static_cast<int>(box.x + box.width) - 8; ++x) {
        if (distance(picture.at(x, static_cast<int>(box.y + box.height) - 4), plate) > 30) ++reached;
    }
    for (int y = static_cast<int>(box.y) + 8; y < static_cast<int>(box.y + box.height) - 8; ++y) {
        for (int x : {static_cast<int>(box.x) + 4, static_cast<int>(box.x + box.width) - 4}) {
            if (distance(picture.at(x, y), plate) > 30) ++reached;
        }
    }
    EXPECT_EQ(reached, 0) << "the hero's pose reaches its frame's edge";
}

TEST_P(BattleShots, TheReviveOfferShowsItsPrices) {
    // Past the new player's first level, where the offer has prices.
    Context::levelSelect = 2;
    PanelContinue& offer = *gui->panelContinue;
    offer.object().setActive(true);
    offer.Init(1);
    // levelSelect is static and would carry over into later tests, so it goes back to 1 as soon as
    // Init has used it.
    Context::levelSelect = 1;
    seconds(0.5f);
    Picture picture(shoot("revive"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    // With no gold to pay, the gold price reads greyed.
    const Rgb gold = faceOf(picture, offer.buttonReviveByGold->object(), 0.15f);
    // Measures how far the colour is from grey, not how bright it is: (120, 118, 115) gives 5 + 3
    // = 8 and passes, while a yellow such as (200, 160, 60) gives 240.
    EXPECT_LT(std::abs(gold.r - gold.b) + std::abs(gold.g - gold.b), 12) << gold.r << "," << gold.g << "," << gold.b;
    // The gem and gold counters: each icon drew over its plate.
    ASSERT_EQ(offer.simpleDataObjs.size(), 2u);
    for (const auto& counter : offer.simpleDataObjs) {
        // The counter and its icon are siblings, so the icon is searched for among the children of
        // their shared parent. The plate's own colour is read at 90 % of its width, away from the
        // icon.
        engine::Object& plate = *counter->object().parent();
        engine::Object* icon = nullptr;
        for (const auto& child : plate.children()) {
            if (child->name() == "Icon") icon = child.get();
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_GT(distance(faceOf(picture, *icon), faceOf(picture, plate, 0.9f)), 90) << plate.name();
    }
}

TEST_P(BattleShots, TheCardPickDealsFaceDownCardsAndTurnsThePicks) {
    PanelRewardEndgame& pick = *gui->panelRewardEndgame;
    pick.object().setActive(true);
    // Covers the opening wait and the dealing of fifteen cards one after another, plus a second
    // for the last one to settle.
    seconds(PanelRewardEndgame::kDealWait + 15 * PanelRewardEndgame::kCardWait + 1.f);
    pick.buttonReward[1]->OnclickReward();
    pick.buttonReward[7]->OnclickReward();
    seconds(0.5f);
    Picture picture(shoot("cards"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    // Two picks leave the round open, so card 0, which was not picked, must still show its neutral
    // back.
    EXPECT_LT(distance(faceOf(picture, pick.buttonReward[0]->object(), 0.2f),
                       rgb(ui::Theme::get().colour("neutral"))), 40);
    // The third pick ends the round. After kCloseWait the remaining cards turn as well, which is
    // what the second picture records.
    pick.buttonReward[9]->OnclickReward();
    seconds(PanelRewardEndgame::kCloseWait + 0.5f);
    Picture turned(shoot("cards_turned"));
    ASSERT_TRUE(turned.valid());
    EXPECT_EQ(turned.magentaPixels(), 0);
    // The instruction is gone with the picks; the window keeps its title.
    EXPECT_FALSE(pick.panelTitle->activeSelf());
    engine::Object* title = nullptr;
    for (ui::Text* text : pick.object().getComponentsInChildren<ui::Text>()) {
        // Matched by object name, because panelTitle, despite its name, is the instruction that
        // has just been hidden.
        if (text->object().name() == "Title") title = &text->object();
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->activeInHierarchy());
    EXPECT_GT(distance(faceOf(turned, *title), faceOf(turned, *title->parent(), 0.03f)), 60) << "the title drew";
}

// The panels that pause or end a battle, each drawn whole: a picture of every one, no missing
// sprite, and the help panel's controls drawn on their faces.
TEST_P(BattleShots, ThePauseHelpDefeatAndEndlessPanelsDraw) {
    struct Shot {
        const char* name;
        engine::Object* panel;
        // Closed as the game closes it: the pause and the help give back the clock and the HUD.
        std::function<void()> close;
    };
    const Shot shots[] = {
        {"pause", &gui->panelPause->object(), [this] { gui->panelPause->ClosePanel(); }},
        {"help", &gui->panelHelpIngame->object(), [this] { gui->panelHelpIngame->OnClickClose(); }},
        {"defeat", &gui->panelGameOver->object(), [this] { gui->panelGameOver->object().setActive(false); }},
        {"endless", &gui->panelFinishEndless->object(), [this] { gui->panelFinishEndless->object().setActive(false); }}};
    // The Sky image's colour after rounding: 0.36, 0.6 and 0.5 become 92, 153 and 128. A middle
    // pixel close to it means that no panel covered the screen.
    const Rgb backdrop{92, 153, 128};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        // The endless panel is given its figures before it is switched on. The other three are
        // shown without an Init call.
        if (shot.panel == &gui->panelFinishEndless->object()) gui->panelFinishEndless->Init(12, 340);
        shot.panel->setActive(true);
        seconds(0.5f);
        // The interstitial an end panel may show first is closed, as a player closes it.
        if (world->services().ads().showing()) {
            world->services().ads().close();
            seconds(0.5f);
        }
        Picture picture(shoot(shot.name));
        ASSERT_TRUE(picture.valid());
        EXPECT_EQ(picture.magentaPixels(), 0);
        EXPECT_GT(distance(picture.at(picture.width() / 2, picture.height() / 2), backdrop), 60) << "no panel in the middle of the screen";
        if (shot.panel == &gui->panelHelpIngame->object()) {
            int drawn = 0;
            for (ui::Image* image : shot.panel->getComponentsInChildren<ui::Image>()) {
                // rfind with position 0 tests for a prefix, so only icons whose sprite name begins
                // with Sprites/ are counted.
                if (image->object().name() != "Icon" || image->spriteName().rfind("Sprites/", 0) != 0) continue;
                // The symbol's middle differs from the face it stands on.
                const Rgb face = faceOf(picture, *image->object().parent(), 0.06f);
                if (distance(faceOf(picture, image->object()), face) > 60) ++drawn;
            }
            EXPECT_GE(drawn, 6) << "the help panel pictures the controls";
        }
        // Each panel is closed before the next opens, and the short wait lets that take effect, so
        // one panel cannot show up in another's picture.
        shot.close();
        seconds(0.1f);
    }
}

// Two windows are 16:9 and the last is 20:9, so both scale and shape vary. The generated names use
// an x because GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WindowSizes, BattleShots,
                         ::testing::Values(WindowSize{800, 450}, WindowSize{1280, 720}, WindowSize{2400, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

} // namespace
