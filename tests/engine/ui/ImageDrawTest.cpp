/*
 * Checks how an image's settings turn into the geometry, texture region and sprite of its draw
 * command. Each test sets up one image in a scene centred on (960, 540), draws, and compares the
 * command with positions worked out in screen pixels. Fill, texture offset, aspect fitting and
 * sprite lookup are covered one by one, and settings changed between draws must show in the next
 * one.
 */
#include "UIScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>

using engine::Vec2;
using engine::ui::FillMethod;
using ui_test::UIScene;

namespace {

TEST(ImageDraw, FilledImageEmitsCroppedQuadsAndPolygons) {
    UIScene scene;
    auto& bar = scene.image("bar", scene.root(), {200.f, 20.f});
    bar.setType(engine::ui::ImageType::Filled);
    bar.setFillMethod(FillMethod::Horizontal);
    bar.setFillAmount(0.5f);
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    const auto& c = list.commands()[0];
    EXPECT_EQ(c.kind, engine::DrawCommand::Kind::Sprite);
    // The bar spans x 860 to 1060. Its left half runs from 860 to 960, which puts the centre at
    // 910, and the texture region is halved with it so the picture is cropped and not squeezed.
    EXPECT_EQ(c.center, (Vec2{910.f, 540.f}));
    EXPECT_EQ(c.size, (Vec2{100.f, 20.f}));
    EXPECT_EQ(c.uvMax, (Vec2{0.5f, 1.f}));

    bar.setFillMethod(FillMethod::Radial360);
    bar.setFillAmount(0.f);
    // An empty fill emits no command at all, rather than one without area.
    EXPECT_EQ(scene.draw().size(), 0u);
    bar.setFillAmount(1.f);
    auto radial = scene.draw();
    ASSERT_EQ(radial.size(), 1u);
    const auto& polygon = radial.commands()[0];
    EXPECT_EQ(polygon.kind, engine::DrawCommand::Kind::Polygon);
    // The centre, the start, the four corners and the end, in screen pixels.
    ASSERT_EQ(polygon.points.size(), 7u);
    EXPECT_EQ(polygon.points[0], (Vec2{960.f, 540.f}));
    // The sweep starts at the middle of the lower edge, since y grows upwards and the bar covers
    // 530 to 550, and goes on to the lower left corner, where the texture coordinate is (0, 0).
    EXPECT_EQ(polygon.points[1], (Vec2{960.f, 530.f}));
    EXPECT_EQ(polygon.points[2], (Vec2{860.f, 530.f}));
    EXPECT_EQ(polygon.uvs[2], (Vec2{0.f, 0.f}));
}

// The offset is what gets set, and wrapped is the value expected back, with each axis at least 0
// and below 1.
struct OffsetCase {
    const char* name;
    Vec2 offset;
    Vec2 wrapped;
};

class ImageTextureOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ImageTextureOffset, WrapsIntoTheUnitSquareAndScrollsTheRegion) {
    UIScene scene;
    auto& sky = scene.image("sky", scene.root(), {200.f, 100.f});
    sky.setTextureScale({2.f, 1.f});
    sky.setTextureOffset(GetParam().offset);
    EXPECT_NEAR(sky.textureOffset().x, GetParam().wrapped.x, 1e-5f);
    EXPECT_NEAR(sky.textureOffset().y, GetParam().wrapped.y, 1e-5f);
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    const auto& c = list.commands()[0];
    EXPECT_NEAR(c.uvMin.x, GetParam().wrapped.x, 1e-5f);
    // The region starts at the wrapped offset and is as wide as the scale, so with 0.75 it runs
    // from 0.75 to 2.75.
    EXPECT_NEAR(c.uvMax.x, GetParam().wrapped.x + 2.f, 1e-5f) << "the scale repeats the texture";
    EXPECT_NEAR(c.uvMax.y, GetParam().wrapped.y + 1.f, 1e-5f);
}

// Wrapping drops the whole part towards minus infinity, so -2.5 becomes 0.5. The tiny negative is
// the trap: -1e-9 + 1 rounds to exactly 1 in a float, which is outside the range and must come
// back as 0. Infinity and NaN become 0 too. The case names end up in test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageTextureOffset,
    ::testing::Values(OffsetCase{"Inside", {0.25f, 0.5f}, {0.25f, 0.5f}},
                      OffsetCase{"PastOne", {3.75f, 1.f}, {0.75f, 0.f}},
                      OffsetCase{"Negative", {-0.25f, -2.5f}, {0.75f, 0.5f}},
                      OffsetCase{"TinyNegativeDoesNotReachOne", {-1e-9f, 0.f}, {0.f, 0.f}},
                      OffsetCase{"NotFinite", {std::numeric_limits<float>::infinity(), std::nanf("")}, {0.f, 0.f}}),
    [](const ::testing::TestParamInfo<OffsetCase>& tp) { return std::string(tp.param.name); });

TEST(ImageDraw, PreserveAspectFitsTheSpriteByThePivot) {
    UIScene scene;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->pixelSize = {50.f, 100.f};
    auto& icon = scene.image("icon", scene.root(), {200.f, 100.f});
    icon.setSprite(sprite);
    icon.setPreserveAspect(true);
    // With the pivot on the left edge the rectangle runs from x 960 to 1160. The 50 by 100 sprite
    // already fits the height of 100, so it keeps its size and rests against the pivot side, with
    // its centre at 960 + 25 = 985.
    icon.rectTransform().setPivot({0.f, 0.5f});
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].size, (Vec2{50.f, 100.f}));
    EXPECT_EQ(list.commands()[0].center, (Vec2{985.f, 540.f}));
    EXPECT_EQ(list.commands()[0].sprite, sprite);
}

TEST(ImageDraw, SpriteNamesResolveThroughTheHook) {
    UIScene scene;
    auto& icon = scene.image("icon", scene.root(), {64.f, 64.f});
    icon.setSpriteName("coin");
    // The default resolver is the sprite registry: an unknown name shows its placeholder.
    ASSERT_NE(scene.draw().commands()[0].sprite, nullptr);
    EXPECT_TRUE(engine::Sprites::isPlaceholder(*scene.draw().commands()[0].sprite));
    auto coin = std::make_shared<engine::Sprite>();
    coin->name = "coin";
    coin->pixelSize = {32.f, 48.f};
    // The icon has already drawn its placeholder by now, so the next draw has to ask the new
    // resolver and not hold on to the earlier answer.
    scene.ui().setSpriteResolver([coin](std::string_view name) {
        return name == "coin" ? coin : std::shared_ptr<const engine::Sprite>{};
    });
    EXPECT_EQ(scene.draw().commands()[0].sprite, coin);
    // The native size comes from the resolved sprite's pixel size, so the name must resolve before
    // this call.
    icon.setNativeSize();
    EXPECT_EQ(icon.rectTransform().sizeDelta(), (Vec2{32.f, 48.f}));
}

} // namespace
