/*
 * Draws message boxes, an ad placeholder and a sample of themed widgets in a real window at
 * several sizes, saves each as a picture and judges it by single pixels. The fixture ties a fresh
 * world to the window; each test builds its screen, lets shoot settle and save it, then reads the
 * file back. Points come from the layout's own rectangles or from a design height of 1080 scaled
 * to the window. A last test needs no window and compares the theme's colours with the sprites and
 * with each other.
 */
#include "support/FreshWorld.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/FoundationTemplates.h"
#include "support/Picture.h"
#include "support/WindowFixture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

namespace ui = engine::ui;
using engine::Vec2;

using testing_support::Picture;
using testing_support::Rgb;

// A pixel at a point of the engine's screen space.
Rgb at(const Picture& picture, Vec2 p) { return picture.at(static_cast<int>(p.x), static_cast<int>(p.y)); }

// The sum of the three channel differences, from 0 for equal colours to 765 between black and
// white. The tolerances in the tests are on this scale.
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Adding a half before the cast rounds to the nearest step: 0.5 gives 127.5 and so 128, where
// plain truncation would give 127.
Rgb rgb(engine::Color c) {
    return {static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f), static_cast<int>(c.b * 255.f + 0.5f)};
}

struct WindowSize {
    int width, height;
};

class ThemeShots : public sdl_test::WindowFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        sdl_test::WindowFixture::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to stop by itself
        // before it opens a window.
        if (IsSkipped()) return;
        RegisterFoundationTemplates();
        world.emplace();
        // Sprites and the theme are not held by the world, so a new world alone would not renew
        // them.
        engine::Sprites::clear();
        ui::Theme::reload();
        auto window = engine::SdlWindow::open({"theme", GetParam().width, GetParam().height, false});
        // A fatal assertion, since the steps below cannot go on without the window.
        ASSERT_TRUE(window);
        auto backend = engine::SdlRenderBackend::create(window);
        ASSERT_TRUE(backend);
        // The renderer and the platform get the same window, so drawing and window handling belong
        // together.
        world->runtime->system<engine::RenderSystem>().setBackend(std::move(backend));
        world->runtime->setBackend(std::make_unique<engine::SdlPlatform>(window));
        folder = fs::current_path() / "theme_shots";
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The world goes first, so none of its objects is left when the sprites are cleared.
        world.reset();
        engine::Sprites::clear();
    }

    std::string size() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }

    // Settles the frame's animations, then saves it under the build folder.
    fs::path shoot(const std::string& name) {
        world->step(40);
        // The size is part of the name, as in box_ok_800x450.png, so the runs at different sizes
        // do not overwrite each other.
        fs::path file = folder / (name + "_" + size() + ".png");
        bool saved = false;
        // This only places the request; the step after it draws the frame and reports back. The
        // callback writes to a local variable, so it has to run before this method returns.
        world->runtime->system<engine::RenderSystem>().requestScreenshot(file.string(), 1, [&](bool ok) { saved = ok; });
        world->step();
        EXPECT_TRUE(saved) << file;
        return file;
    }

    std::optional<testing_support::FreshWorld> world;
    fs::path folder;
};

// Samples a few points where a wrongly drawn box would show. Screen y grows upward here, so y +
// height is the panel's top edge and smaller values lie further down.
void expectThemedBox(const Picture& picture, ConfirmBox& box) {
    const ui::Theme& theme = ui::Theme::get();
    ui::Rect panel = ui::findRectTransform(*box.mainPanel)->screenRect();
    Rgb fill = rgb(theme.panelFill);
    // One pixel in from the left and two below the top, where a square corner would show the
    // panel's fill.
    Rgb corner = at(picture, {panel.x + 1.f, panel.y + panel.height - 2.f});
    EXPECT_GT(distance(corner, fill), 60) << "the panel's corner is rounded off";
    Rgb inside = at(picture, {panel.x + 10.f, panel.y + panel.height * 0.5f});
    EXPECT_LT(distance(inside, fill), 30) << "the panel's face";
    // No seam where the nine slices meet: the column just inside the left border is all face.
    float seam = panel.x + 40.f * static_cast<float>(picture.height()) / 1080.f;
    for (float dx = -2.f; dx <= 2.f; dx += 1.f) {
        EXPECT_LT(distance(at(picture, {seam + dx, panel.y + panel.height * 0.5f}), fill), 30) << "seam at " << dx;
    }
    // The border: somewhere across the top edge's middle, the border colour.
    int best = 1000;
    // Searches 12 rows downward from the top edge and keeps the closest match, so the border's
    // exact row and thickness do not matter at any window size.
    for (int dy = 0; dy < 12; ++dy) {
        best = std::min(best, distance(at(picture, {panel.x + panel.width * 0.5f + 30.f, panel.y + panel.height - 1.f - dy}),
                                       {0x6A, 0x78, 0xA8}));
    }
    EXPECT_LT(best, 60) << "the panel's border";
    // Variants without a close button skip this check.
    if (box.closeShown()) {
        ui::Rect close = ui::findRectTransform(box.closeButton->object())->screenRect();
        Rgb middle = at(picture, {close.x + close.width * 0.5f, close.y + close.height * 0.5f});
        // Nearly white: 600 of at most 765, which the button's coloured face would not reach.
        EXPECT_GT(middle.r + middle.g + middle.b, 600) << "the drawn cross crosses the middle";
    }
}

TEST_P(ThemeShots, MessageBoxVariants) {
    struct Variant {
        const char* name;
        std::function<void(ConfirmBox&)> fill;
    };
    // The last variant has a far longer title, message and button labels than the others, so its
    // pictures show how the box deals with texts that do not fit on one line.
    const Variant variants[] = {
        {"box_yes_no", [](ConfirmBox& b) { b.AddMessageYesNo("NOT ENOUGH GOLD", "Go Shop and buy missing gold?", {}, {}, "OPEN SHOP", "NO"); }},
        {"box_ok", [](ConfirmBox& b) { b.AddMessageOK("Notice", "No Internet Connection!"); }},
        {"box_yes_close", [](ConfirmBox& b) { b.AddMessageYesClose("Notice", "Watch a video for a free chest?", {}, "WATCH"); }},
        {"box_message", [](ConfirmBox& b) { b.AddMessage("Coming soon", "This part of the game opens in a later update."); }},
        {"box_long", [](ConfirmBox& b) {
             b.AddMessageYesNo("NOT ENOUGH ENEGRY TO START THIS LEVEL OF THE DESERT ZONE",
                               "Go Shop and buy missing ENEGRY? Energy comes back over time, but the shop sells packs "
                               "of it for gems, and the daily login and the quests give some too.",
                               {}, {}, "GO TO THE SHOP AND GET MORE", "NO THANKS, LATER");
         }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        ConfirmBox& box = ConfirmBox::Setup();
        v.fill(box);
        Picture picture(shoot(v.name));
        // Stops before any pixel of an unreadable picture is sampled.
        ASSERT_TRUE(picture.valid());
        EXPECT_EQ(picture.magentaPixels(), 0) << "a sprite fell back to the placeholder";
        expectThemedBox(picture, box);
    }
}

TEST_P(ThemeShots, AdPlaceholder) {
    auto& ads = world->services().ads();
    ads.init("test-key");
    world->step(5);
    // A video is not ready at once after init, and showing it takes frames too, so both waits step
    // the world. If either fails, the picture would show no ad.
    ASSERT_TRUE(world->stepUntil([&] { return ads.isRewardedVideoAvailable(); }));
    ads.showRewardedVideo("X2_COIN_REWARD");
    ASSERT_TRUE(world->stepUntil([&] { return ads.showing(); }));
    Picture picture(shoot("ad_rewarded"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    // The close button's red face in the top-right corner.
    float scale = static_cast<float>(GetParam().height) / 1080.f;
    Rgb face = picture.at(picture.width() - static_cast<int>(60.f * scale), picture.height() - 1 - static_cast<int>(70.f * scale));
    EXPECT_LT(distance(face, rgb(ui::Theme::get().secondary.fill)), 90);
}

TEST_P(ThemeShots, SampleScreenOfThemedWidgets) {
    const ui::Theme& theme = ui::Theme::get();
    ui::Canvas& canvas = ui::createCanvas("Sample");
    engine::Object& root = canvas.object();
    // Covers the whole canvas, so the panel stands on a known dark colour.
    ui::createImage("Backdrop", root, {}, {0.09f, 0.10f, 0.14f, 1.f}).rectTransform().stretchToParent();
    ui::RectTransform& panel = ui::createPanel("Panel", root, {1700.f, 940.f}, theme);
    engine::Object& body = panel.object();
    ui::Text& title = ui::createLabel("Title", body, {1200.f, 90.f}, theme.title);
    title.setText("Themed widgets");
    title.rectTransform().setAnchoredPosition({0.f, 390.f});
    ui::Text& rich = ui::createLabel("Rich", body, {1500.f, 70.f}, theme.body);
    rich.setText("Deal <b>bold</b>, <i>italic</i> and <size=56>big</size> <color=#7CE38B>damage</color>");
    rich.rectTransform().setAnchoredPosition({0.f, 300.f});

    // A mix of short names and folder paths, so both ways of naming a sprite are looked up. The
    // loop below runs to 20, the length of this list, and the two have to change together.
    const char* icons[] = {"icon_gold", "Sprites/Currency/Gem", "icon_energy", "Sprites/Reward/HealthUp",
                           "Sprites/Reward/ArmorUp", "Sprites/Reward/DamageUp", "Sprites/Stone/Red_1",
                           "Sprites/Stone/Blue_2", "Sprites/Stone/Purple_3", "Sprites/Stone/Yellow_4",
                           "Sprites/UI/StarOn", "Sprites/UI/StarOff", "Sprites/Chest/MagicalChest", "Sprites/Reward/Key",
                           "Sprites/UI/Lock", "Sprites/Hero/Paladin/Avatar", "Sprites/Skill/Guardian/Skill3",
                           "Sprites/Equipment/Helmet_4", "Sprites/Enemy/Avatar/BossBat", "UI/BadgeDot"};
    ui::Image* gold = nullptr;
    for (int i = 0; i < 20; ++i) {
        ui::Image& icon = ui::createSpriteImage(icons[i], body, {120.f, 120.f}, icons[i]);
        icon.setType(ui::ImageType::Simple);
        // Ten icons a row: icon 13 is in column 3 of row 1, so x is -720 + 480 = -240 and y is 150
        // - 160 = -10.
        icon.rectTransform().setAnchoredPosition({-720.f + static_cast<float>(i % 10) * 160.f, 150.f - static_cast<float>(i / 10) * 160.f});
        // Kept for the pixel check after the picture is taken.
        if (i == 0) gold = &icon;
    }
    const ui::ButtonStyle* styles[] = {&theme.primary, &theme.secondary, &theme.neutral};
    const char* labels[] = {"PLAY", "QUIT", "LATER"};
    for (int i = 0; i < 3; ++i) {
        ui::ThemedButton b = ui::createButton(labels[i], body, {300.f, 116.f}, *styles[i], labels[i], theme);
        // The buttons stand at x = -560, -220 and 120; the disabled one below continues the same
        // step of 340 at 460.
        b.face->rectTransform().setAnchoredPosition({-560.f + static_cast<float>(i) * 340.f, -230.f});
    }
    ui::ThemedButton off = ui::createButton("Disabled", body, {300.f, 116.f}, theme.primary, "LOCKED", theme);
    off.face->rectTransform().setAnchoredPosition({460.f, -230.f});
    // Uses the primary style like PLAY, so the two differ on the picture only by label, place and
    // state.
    off.button->setInteractable(false);
    for (int i = 0; i < 2; ++i) {
        ui::Toggle& toggle = ui::createToggle("Toggle", body, 72.f, theme);
        // The first toggle is on and the second off, so the picture shows both states.
        toggle.setIsOn(i == 0);
        ui::findRectTransform(toggle.object())->setAnchoredPosition({-100.f + static_cast<float>(i) * 120.f, -380.f});
    }
    ui::Button& close = ui::createCloseButton("Close", body, 88.f, theme);
    ui::findRectTransform(close.object())->setAnchoredPosition({790.f, 410.f});

    Picture picture(shoot("widgets"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    ui::Rect coin = gold->rectTransform().screenRect();
    // Sampled at 30 percent of the height, below the centre. Gold means strong red and green with
    // little blue, which the three bounds ask for.
    Rgb middle = at(picture, {coin.x + coin.width * 0.5f, coin.y + coin.height * 0.3f});
    EXPECT_GT(middle.r, 180) << "the gold coin is drawn";
    EXPECT_GT(middle.g, 140);
    EXPECT_LT(middle.b, 90);
    ui::Rect disabled = off.label->rectTransform().screenRect();
    // Walks one pixel row through the middle of the label. The smallest channel of a pixel tells
    // how white it is, and the largest such value belongs to the letters; pure white would give
    // 255.
    int brightest = 0;
    for (float x = disabled.x; x < disabled.x + disabled.width; x += 1.f) {
        Rgb c = at(picture, {x, disabled.y + disabled.height * 0.5f});
        brightest = std::max(brightest, std::min({c.r, c.g, c.b}));
    }
    EXPECT_LT(brightest, 235) << "a disabled button's label is greyed";
}

// The width alone names each case, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Sizes, ThemeShots, ::testing::Values(WindowSize{800, 450}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& tp) { return std::to_string(tp.param.width); });

TEST(ThemeContrast, TextIsReadableOnItsBackground) {
    ui::Theme::reload();
    engine::Sprites::clear();
    const ui::Theme& theme = ui::Theme::get();
    // Reads the fill from the sprite's shape and uses the result unchecked, so every sprite named
    // by the theme has to exist.
    auto faceOf = [](const std::string& sprite) { return engine::Sprites::get(sprite)->shape.fill; };
    EXPECT_EQ(faceOf(theme.panelSprite), theme.panelFill) << "shapes.json follows theme.json: run scripts/gen_icons.py";
    // A ratio of 4.5 to 1 is the widely used minimum for readable text of normal size.
    EXPECT_GE(ui::contrastRatio(theme.body.color, theme.panelFill), 4.5f);
    EXPECT_GE(ui::contrastRatio(theme.title.color, theme.panelFill), 4.5f);
    std::vector<const ui::ButtonStyle*> styles{&theme.primary, &theme.secondary, &theme.neutral};
    // The binding is a reference, so the stored pointers lead into the theme itself and stay valid
    // as long as it is not reloaded. A copy would be gone after each round.
    for (const auto& [role, style] : theme.buttonRoles) styles.push_back(&style);
    for (const ui::ButtonStyle* style : styles) {
        SCOPED_TRACE(style->sprite);
        EXPECT_EQ(faceOf(style->sprite), style->fill);
        EXPECT_GE(ui::contrastRatio(style->label.color, style->fill), 4.5f);
    }
}

} // namespace
