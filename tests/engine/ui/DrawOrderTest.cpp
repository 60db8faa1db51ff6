/*
 * Checks which draw commands a UI tree produces, and in what order, with what pass, layer,
 * clipping and alpha. Each test builds canvases and images in a scene, calls draw and reads the
 * returned list without rendering anything. Images are told apart by a number that numbered hides
 * in the red channel and numbers reads back, so an expected order is just a list of integers.
 */
#include "UIScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::DrawCommand;
using engine::Object;
using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::Image;
using ui_test::UIScene;

namespace {

// Each image gets a colour whose red channel numbers it, so commands can be told apart.
Image& numbered(UIScene& scene, Object& parent, int n, Vec2 at = {}) {
    // The red channel holds n / 100, so n must stay between 0 and 100 to remain a valid colour. A
    // tint or a change of colour would spoil the number.
    Image& img = scene.image("i" + std::to_string(n), parent, {50.f, 50.f}, at);
    img.setColor({static_cast<float>(n) / 100.f, 0.f, 0.f, 1.f});
    return img;
}

std::vector<int> numbers(const engine::DrawList& list) {
    std::vector<int> out;
    // Adding a half rounds to the nearest integer. Without it a product such as 2.9999 would be
    // cut down to 2.
    for (const DrawCommand& c : list.commands()) out.push_back(static_cast<int>(c.color.r * 100.f + 0.5f));
    return out;
}

// Parents come before their children, and a whole subtree comes before the next sibling, so 2 and
// 3 sit between 1 and 4. For an overlay canvas the sorting order goes into the layer field, and
// order stays 0.
TEST(DrawOrder, HierarchyOrderWithTheSortingOrderInTheLayer) {
    UIScene scene;
    scene.canvas.setSortingOrder(7);
    Image& parent = numbered(scene, scene.root(), 1);
    numbered(scene, parent.object(), 2);
    numbered(scene, parent.object(), 3);
    numbered(scene, scene.root(), 4);

    auto list = scene.draw();
    EXPECT_EQ(numbers(list), (std::vector<int>{1, 2, 3, 4}));
    for (const DrawCommand& c : list.commands()) {
        EXPECT_EQ(c.pass, 1);
        EXPECT_EQ(c.layer, 7);
        EXPECT_EQ(c.order, 0);
        EXPECT_FALSE(c.clipped);
    }
}

// Pass is compared before layer: the camera canvas draws first in pass 0 although its layer 3 is
// above the scene canvas's 0. The two overlays follow in pass 1, at layers 0 and 10.
TEST(DrawOrder, CanvasesInSortingOrderAndCameraCanvasesInTheWorldPass) {
    UIScene scene;
    // The camera must exist for the World canvas to enter the world pass; the next test shows what
    // happens without one.
    Object::create("Camera").addComponent<engine::Camera>();
    Canvas& top = engine::ui::createCanvas("Top");
    top.setSortingOrder(10);
    Canvas& world = engine::ui::createCanvas("World", nullptr, engine::ui::RenderMode::ScreenSpaceCamera);
    world.setSortingLayerName("Effects");
    world.setSortingOrder(4);
    // A camera canvas gets its layer from the sorting layer's name through this hook, here 3 for
    // Effects, and its sorting order goes into the order field instead.
    scene.ui().setSortingLayerResolver([](std::string_view name) { return name == "Effects" ? 3 : 0; });
    numbered(scene, top.object(), 1);
    numbered(scene, world.object(), 2);
    numbered(scene, scene.root(), 3);

    auto list = scene.draw();
    EXPECT_EQ(numbers(list), (std::vector<int>{2, 3, 1}));
    const auto& c = list.commands();
    EXPECT_EQ(c[0].pass, 0);
    EXPECT_EQ(c[0].layer, 3);
    EXPECT_EQ(c[0].order, 4);
    EXPECT_EQ(c[1].pass, 1);
    EXPECT_EQ(c[1].layer, 0);
    EXPECT_EQ(c[2].layer, 10);
    // Camera canvases are screen-sized like overlays.
    EXPECT_EQ(c[0].center, (Vec2{960.f, 540.f}));
}

TEST(DrawOrder, CameraCanvasWithoutACameraDrawsAsAnOverlay) {
    UIScene scene;
    Canvas& world = engine::ui::createCanvas("World", nullptr, engine::ui::RenderMode::ScreenSpaceCamera);
    world.setSortingOrder(2);
    numbered(scene, world.object(), 1);
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    // The fallback changes the fields as well as the pass: the sorting order 2 now appears as the
    // layer.
    EXPECT_EQ(list.commands()[0].pass, 1);
    EXPECT_EQ(list.commands()[0].layer, 2);
}

// Numbers 1, 2, 3 and 5 are each left out for a different reason: an inactive object, a disabled
// image, zero alpha, and a group above with zero alpha. A disabled canvas then drops everything
// beneath it.
TEST(DrawOrder, InactiveDisabledAndTransparentPartsAreLeftOut) {
    UIScene scene;
    numbered(scene, scene.root(), 1).object().setActive(false);
    numbered(scene, scene.root(), 2).setEnabled(false);
    numbered(scene, scene.root(), 3).setAlpha(0.f);
    Image& kept = numbered(scene, scene.root(), 4);
    auto& hidden = engine::ui::createUIObject("Hidden", scene.root());
    hidden.object().addComponent<engine::ui::CanvasGroup>().setAlpha(0.f);
    numbered(scene, hidden.object(), 5);
    EXPECT_EQ(numbers(scene.draw()), (std::vector<int>{4}));
    scene.canvas.setEnabled(false);
    EXPECT_EQ(scene.draw().size(), 0u);
    scene.canvas.setEnabled(true);
    kept.setGrey(true);
    EXPECT_TRUE(scene.draw().commands()[0].grey);
}

TEST(DrawOrder, GroupAlphaMultipliesDownTheTree) {
    UIScene scene;
    auto& panel = engine::ui::createUIObject("Panel", scene.root());
    panel.object().addComponent<engine::ui::CanvasGroup>().setAlpha(0.5f);
    auto& inner = engine::ui::createUIObject("Inner", panel.object());
    inner.object().addComponent<engine::ui::CanvasGroup>().setAlpha(0.5f);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    numbered(scene, inner.object(), 1).setAlpha(0.8f);
    auto list = scene.draw();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list.commands()[0].color.a, 0.2f);
}

TEST(DrawOrder, ScrollViewContentIsClippedToTheViewport) {
    UIScene scene;
    Image& view = scene.image("View", scene.root(), {400.f, 300.f});
    auto& scroll = view.object().addComponent<engine::ui::ScrollRect>();
    auto& content = engine::ui::createUIObject("Content", view.object(), {400.f, 1000.f});
    scroll.setContent(&content);
    numbered(scene, content.object(), 1, {0.f, 400.f});
    auto& label = engine::ui::createUIObject("Label", content.object(), {200.f, 40.f});
    label.object().addComponent<engine::ui::Text>().setText("<color=#ff0000>Row</color> 1");

    auto list = scene.draw();
    ASSERT_EQ(list.size(), 3u);
    // The view's own image is drawn by the object that holds the ScrollRect and is not clipped.
    // The clip begins with its children.
    EXPECT_FALSE(list.commands()[0].clipped);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const DrawCommand& c = list.commands()[i];
        EXPECT_TRUE(c.clipped);
        // The 400 by 300 view is centred on (960, 540), so the clip runs from 960 - 200 = 760 to
        // 1160 across and from 540 - 150 = 390 to 690 in height.
        EXPECT_EQ(c.clip.min, (Vec2{760.f, 390.f}));
        EXPECT_EQ(c.clip.max, (Vec2{1160.f, 690.f}));
    }
    const DrawCommand& text = list.commands()[2];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    // The colour tags are taken out of the text and split it into two runs within one command. The
    // space after the closing tag belongs to the second run.
    ASSERT_EQ(text.runs.size(), 2u);
    EXPECT_EQ(text.runs[0].text, "Row");
    EXPECT_EQ(text.runs[1].text, " 1");
}

// The popup is the earlier sibling, so by hierarchy alone it would draw first. Overriding the
// sorting moves it to layer 20 and so behind number 2 in the list, yet it is still not a root
// canvas and shares the scale factor of the canvas above it.
TEST(DrawOrder, NestedCanvasOverridingSortingDrawsOnItsOwnLayer) {
    UIScene scene;
    auto& popup = engine::ui::createUIObject("Popup", scene.root());
    popup.stretchToParent();
    Canvas& nested = popup.object().addComponent<Canvas>();
    nested.setOverrideSorting(true);
    nested.setSortingOrder(20);
    numbered(scene, popup.object(), 1);
    numbered(scene, scene.root(), 2);
    auto list = scene.draw();
    EXPECT_EQ(numbers(list), (std::vector<int>{2, 1}));
    EXPECT_EQ(list.commands()[1].layer, 20);
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_FLOAT_EQ(nested.scaleFactor(), scene.canvas.scaleFactor());
}

} // namespace
