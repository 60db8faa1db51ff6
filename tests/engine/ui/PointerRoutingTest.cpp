/*
 * Checks which UI object receives a touch or click, and in what order its handlers hear about it.
 * Tests build a scene, feed positions into the shared Input instance and step the runtime, then
 * compare recorded strings: button names for clicks, and "name.event#pointer" entries for the
 * journals. The tables cover overlapping targets and press paths; the later tests cover several
 * pointers, dragging, bubbling and a handler that destroys its own object. The recording vectors
 * are declared before the scene so that they outlive the objects writing to them.
 */
#include "UIScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemUI.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using engine::Input;
using engine::Object;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using ui_test::DragJournal;
using ui_test::PressJournal;
using ui_test::UIScene;

namespace {

// The middle of the 1920x1080 test screen, where an object with a zero offset from the root is
// centred.
constexpr Vec2 kCentre{960.f, 540.f};
using Clicks = std::vector<std::string>;

// Two overlapping buttons at the centre, "back" drawn first and "front" over it.
struct Buttons {
    Button* back;
    Button* front;
};

// Creation order is sibling order, and later siblings are drawn and hit first. Both buttons cover
// the centre, so whatever takes the front one out of the way exposes the back one to the same tap.
Buttons overlapping(UIScene& scene, Object& parent, std::vector<std::string>& clicks) {
    Button& back = scene.button("back", parent, {300.f, 300.f}, {}, clicks);
    Button& front = scene.button("front", parent, {100.f, 100.f}, {}, clicks);
    return {&back, &front};
}

// One row of the table: build fills the scene, and expected holds the names of the buttons that
// must have clicked after a single tap at the centre. An empty list means the tap was swallowed or
// had no effect.
struct RoutingCase {
    const char* name;
    std::function<void(UIScene&, std::vector<std::string>&)> build;
    std::vector<std::string> expected;
};

// Makes GoogleTest show the case name rather than the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RoutingCase& c) { return out << c.name; }

class PointerRouting : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(PointerRouting, TapReachesTheExpectedButton) {
    std::vector<std::string> clicks;
    UIScene scene;
    GetParam().build(scene, clicks);
    scene.tap(kCentre);
    EXPECT_EQ(clicks, GetParam().expected);
}

const RoutingCase kRoutingCases[] = {
    {"TopmostTargetWins", [](UIScene& s, Clicks& clicks) { overlapping(s, s.root(), clicks); }, {"front"}},
    {"EarlierSiblingIsBelow",
     [](UIScene& s, Clicks& clicks) { overlapping(s, s.root(), clicks).front->transform().setAsFirstSibling(); },
     {"back"}},
    {"DisabledButtonDoesNotClickAndStillBlocks",
     [](UIScene& s, Clicks& clicks) { overlapping(s, s.root(), clicks).front->setInteractable(false); },
     {}},
    {"RaycastTargetOffPassesThrough",
     [](UIScene& s, Clicks& clicks) {
         // Only the image stops being a target. The button stays active and interactable, so this
         // shows that a hit needs a raycast target and not merely a button.
         overlapping(s, s.root(), clicks).front->getComponent<Image>()->setRaycastTarget(false);
     },
     {"back"}},
    {"InactiveObjectPassesThrough",
     [](UIScene& s, Clicks& clicks) { overlapping(s, s.root(), clicks).front->object().setActive(false); },
     {"back"}},
    {"DisabledImagePassesThrough",
     [](UIScene& s, Clicks& clicks) { overlapping(s, s.root(), clicks).front->getComponent<Image>()->setEnabled(false); },
     {"back"}},
    {"GroupNotBlockingRaycastsPassesThrough",
     [](UIScene& s, Clicks& clicks) {
         s.button("back", s.root(), {300.f, 300.f}, {}, clicks);
         auto& layer = engine::ui::createUIObject("Layer", s.root());
         // The group sits on the parent layer, so its setting has to reach the button below it in
         // the hierarchy for the tap to pass through.
         layer.object().addComponent<CanvasGroup>().setBlocksRaycasts(false);
         s.button("front", layer.object(), {100.f, 100.f}, {}, clicks);
     },
     {"back"}},
    {"GroupNotInteractableBlocksWithoutClicking",
     [](UIScene& s, Clicks& clicks) {
         s.button("back", s.root(), {300.f, 300.f}, {}, clicks);
         auto& layer = engine::ui::createUIObject("Layer", s.root());
         // A group that is not interactable stops the click but still catches the hit, which is
         // why the back button gets nothing either.
         layer.object().addComponent<CanvasGroup>().setInteractable(false);
         s.button("front", layer.object(), {100.f, 100.f}, {}, clicks);
     },
     {}},
    {"ChildGroupIgnoringParentsBlocksAgain",
     [](UIScene& s, Clicks& clicks) {
         s.button("back", s.root(), {300.f, 300.f}, {}, clicks);
         auto& layer = engine::ui::createUIObject("Layer", s.root());
         layer.object().addComponent<CanvasGroup>().setBlocksRaycasts(false);
         auto& inner = engine::ui::createUIObject("Inner", layer.object());
         // Ignoring parent groups cuts the inner group off from the layer above. Its own settings,
         // left at their defaults, block raycasts, so the front button is hit again.
         inner.object().addComponent<CanvasGroup>().setIgnoreParentGroups(true);
         s.button("front", inner.object(), {100.f, 100.f}, {}, clicks);
     },
     {"front"}},
    {"LabelBubblesToItsButton",
     [](UIScene& s, Clicks& clicks) {
         Buttons b = overlapping(s, s.root(), clicks);
         // The label covers the tap point but has no click handler of its own, so the click has to
         // be credited to the button above it in the hierarchy.
         auto& label = engine::ui::createUIObject("Label", b.front->object(), {80.f, 40.f});
         label.object().addComponent<engine::ui::Text>().setText("Go");
     },
     {"front"}},
    {"MaskHidesClippedPartsFromHits",
     [](UIScene& s, Clicks& clicks) {
         s.button("back", s.root(), {300.f, 300.f}, {}, clicks);
         auto& viewport = engine::ui::createUIObject("Viewport", s.root(), {100.f, 100.f});
         // The viewport is centred at x = 1160 and shows only x 1110 to 1210.
         viewport.setAnchoredPosition({200.f, 0.f});
         viewport.object().addComponent<engine::ui::RectMask2D>();
         // The offset of -200 brings the button's centre back to x = 960. It spans 710 to 1210 and
         // so includes the tap point, but that part lies outside the viewport and must not catch
         // the tap.
         s.button("front", viewport.object(), {500.f, 100.f}, {-200.f, 0.f}, clicks);
     },
     {"back"}},
    {"HigherSortingOrderCanvasWins",
     [](UIScene& s, Clicks& clicks) {
         Canvas& high = engine::ui::createCanvas("High");
         // The higher canvas is created first, so creation order would favour the other one and
         // only the sorting order can explain the result.
         high.setSortingOrder(5);
         Canvas& low = engine::ui::createCanvas("Low");
         low.setSortingOrder(1);
         s.button("high", high.object(), {100.f, 100.f}, {}, clicks);
         s.button("low", low.object(), {100.f, 100.f}, {}, clicks);
     },
     {"high"}},
    {"OverlayCanvasAboveCameraCanvas",
     [](UIScene& s, Clicks& clicks) {
         Object::create("Camera").addComponent<engine::Camera>();
         Canvas& world = engine::ui::createCanvas("World", nullptr, engine::ui::RenderMode::ScreenSpaceCamera);
         // Even a large sorting order does not lift a camera canvas above an overlay canvas: the
         // order compares canvases only within the same kind of rendering.
         world.setSortingOrder(100);
         s.button("overlay", s.root(), {100.f, 100.f}, {}, clicks);
         s.button("world", world.object(), {100.f, 100.f}, {}, clicks);
     },
     {"overlay"}},
    {"NestedCanvasOverridingSortingGoesBelow",
     [](UIScene& s, Clicks& clicks) {
         s.canvas.setSortingOrder(3);
         auto& holder = engine::ui::createUIObject("Holder", s.root());
         holder.stretchToParent();
         Canvas& nested = holder.object().addComponent<Canvas>();
         // Without the override the nested canvas would be drawn with its parent. With it, its own
         // order of -1 puts it below the root canvas at 3.
         nested.setOverrideSorting(true);
         nested.setSortingOrder(-1);
         s.button("nested", holder.object(), {100.f, 100.f}, {}, clicks);
         // Moved to the front of the sibling list, this button would lose to the nested one by
         // hierarchy order, so a click on it proves that the sorting order decided.
         s.button("plain", s.root(), {300.f, 300.f}, {}, clicks).transform().setAsFirstSibling();
     },
     {"plain"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PointerRouting, ::testing::ValuesIn(kRoutingCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A press as a sequence of positions: down, any number of moves, then up. The runtime steps after
// each one, so no two positions share a frame.
struct PressPath {
    const char* name;
    Vec2 down;
    std::vector<Vec2> moves;
    Vec2 up;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const PressPath& c) { return out << c.name; }

class ClickNeedsDownAndUp : public ::testing::TestWithParam<PressPath> {};

TEST_P(ClickNeedsDownAndUp, OnTheSameTarget) {
    std::vector<std::string> journal;
    UIScene scene;
    // Image a covers x 710 to 810 and image b x 1110 to 1210, both around y = 540. The point (960,
    // 540) lies in the gap between them.
    scene.image("a", scene.root(), {100.f, 100.f}, {-200.f, 0.f}).object().addComponent<PressJournal>(journal, "a");
    scene.image("b", scene.root(), {100.f, 100.f}, {200.f, 0.f}).object().addComponent<PressJournal>(journal, "b");
    const PressPath& p = GetParam();
    Input::instance().pointerDown(0, p.down);
    scene.runtime.step();
    for (Vec2 m : p.moves) {
        Input::instance().pointerMove(0, m);
        scene.runtime.step();
    }
    // The release goes to the object that took the press, wherever the pointer is by then. A click
    // follows only if the pointer is back over that object, so ending on b gives a.up without a
    // click, while leaving a and returning still clicks.
    Input::instance().pointerUp(0, p.up);
    scene.runtime.step();
    EXPECT_EQ(journal, p.expected);
}

const PressPath kPressPaths[] = {
    {"DownAndUpOnA", {760, 540}, {}, {765, 545}, {"a.enter#0", "a.down#0", "a.up#0", "a.click#0", "a.exit#0"}},
    {"DownOnAUpOnB",
     {760, 540},
     {{1160, 540}},
     {1160, 540},
     {"a.enter#0", "a.down#0", "a.exit#0", "b.enter#0", "a.up#0", "b.exit#0"}},
    {"LeavesAndComesBack",
     {760, 540},
     {{960, 540}, {760, 540}},
     {760, 540},
     {"a.enter#0", "a.down#0", "a.exit#0", "a.enter#0", "a.up#0", "a.click#0", "a.exit#0"}},
    {"DownOutsideUpOnA", {960, 900}, {{760, 540}}, {760, 540}, {"a.enter#0", "a.exit#0"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClickNeedsDownAndUp, ::testing::ValuesIn(kPressPaths),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Each pointer keeps its own press, drag and hover state, so a finger dragging the stick must not
// disturb a tap on the attack button made in the same frames.
TEST(PointerRouting, TwoPointersAtOnceAreRoutedApart) {
    std::vector<std::string> journal;
    std::vector<std::string> clicks;
    UIScene scene;
    auto& stick = scene.image("stick", scene.root(), {300.f, 300.f}, {-600.f, -200.f});
    stick.object().addComponent<DragJournal>(journal, "stick");
    Button& attack = scene.button("attack", scene.root(), {150.f, 150.f}, {600.f, -200.f}, clicks);
    Vec2 stickAt = engine::ui::screenCenterOf(stick.rectTransform());
    Vec2 attackAt = engine::ui::screenCenterOf(attack.getComponent<Image>()->rectTransform());

    Input::instance().pointerDown(1, stickAt);
    scene.runtime.step();
    // The move of 40 is enough to start the drag, so begin and the first drag entry come from the
    // same step.
    Input::instance().pointerMove(1, stickAt + Vec2{40.f, 0.f});
    Input::instance().pointerDown(2, attackAt);
    scene.runtime.step();
    EXPECT_TRUE(attack.isPressed());
    Input::instance().pointerMove(1, stickAt + Vec2{60.f, 10.f});
    Input::instance().pointerUp(2, attackAt);
    scene.runtime.step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"attack"}));
    EXPECT_FALSE(attack.isPressed());

    auto& events = scene.runtime.system<engine::ui::EventSystemUI>();
    ASSERT_NE(events.pointerData(1), nullptr);
    EXPECT_TRUE(events.pointerData(1)->dragging);
    // Data for a released pointer is dropped, while the pointer still held keeps its drag.
    EXPECT_EQ(events.pointerData(2), nullptr);
    EXPECT_TRUE(events.isPointerOverUI(1));

    Input::instance().pointerUp(1, stickAt + Vec2{60.f, 10.f});
    scene.runtime.step();
    // The drag does not cancel the click here because the stick itself took both the press and the
    // drag, and the pointer is still over it when released. Up and click come before end.
    EXPECT_EQ(journal, (std::vector<std::string>{"stick.enter#1", "stick.down#1", "stick.begin#1", "stick.drag#1",
                                                 "stick.drag#1", "stick.up#1", "stick.click#1", "stick.end#1",
                                                 "stick.exit#1"}));
}

TEST(PointerRouting, DragStartsPastTheThresholdAndTakesThePressFromAButton) {
    std::vector<std::string> journal;
    std::vector<std::string> clicks;
    UIScene scene;
    auto& list = scene.image("list", scene.root(), {600.f, 600.f});
    list.object().addComponent<DragJournal>(journal, "list");
    Button& item = scene.button("item", list.object(), {200.f, 100.f}, {}, clicks);

    Input::instance().pointerDown(0, kCentre);
    // Down and a small move are handled in one step. Five pixels is below the drag threshold, so
    // the item keeps its press and the list has only been entered.
    Input::instance().pointerMove(0, kCentre + Vec2{0.f, 5.f});
    scene.runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"list.enter#0"}));
    EXPECT_TRUE(item.isPressed());

    Input::instance().pointerMove(0, kCentre + Vec2{0.f, 30.f});
    scene.runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"list.enter#0", "list.begin#0", "list.drag#0"}));
    // Once the list starts dragging, the button loses its press. The pointer is still inside the
    // 100 high item, so leaving it is not the reason.
    EXPECT_FALSE(item.isPressed());
    // The delta is measured from the previous position, not from the press: 30 - 5 = 25.
    EXPECT_EQ(list.object().getComponent<DragJournal>()->lastDelta, (Vec2{0.f, 25.f}));

    Input::instance().pointerUp(0, kCentre + Vec2{0.f, 30.f});
    scene.runtime.step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(journal.back(), "list.exit#0");
    EXPECT_EQ(journal[journal.size() - 2], "list.end#0");
}

TEST(PointerRouting, EventsBubbleToTheNearestHandlerAndEnterGoesUpTheChain) {
    std::vector<std::string> journal;
    UIScene scene;
    auto& panel = scene.image("panel", scene.root(), {400.f, 400.f});
    panel.object().addComponent<PressJournal>(journal, "panel");
    auto& icon = scene.image("icon", panel.object(), {100.f, 100.f});
    auto& badge = scene.image("badge", icon.object(), {50.f, 50.f});
    badge.object().addComponent<PressJournal>(journal, "badge");

    // Forty to the right is inside the icon, which reaches 50 from the centre, but outside the
    // badge, which reaches 25. The icon has no handler, so the panel above it takes the events.
    scene.tap(kCentre + Vec2{40.f, 0.f});
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.enter#0", "panel.down#0", "panel.up#0", "panel.click#0",
                                                 "panel.exit#0"}));
    journal.clear();
    scene.tap(kCentre);
    // Down, up and click stop at the nearest handler, the badge. Enter and exit also reach the
    // panel, in order from the inner object outwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"badge.enter#0", "panel.enter#0", "badge.down#0", "badge.up#0",
                                                 "badge.click#0", "badge.exit#0", "panel.exit#0"}));
}

TEST(PointerRouting, SlidingAHeldFingerAcrossButtonsExitsOneAndEntersTheNext) {
    std::vector<std::string> journal;
    UIScene scene;
    scene.image("left", scene.root(), {100.f, 100.f}, {-100.f, 0.f}).object().addComponent<PressJournal>(journal, "left");
    scene.image("right", scene.root(), {100.f, 100.f}, {100.f, 0.f}).object().addComponent<PressJournal>(journal, "right");
    // A mouse moving without its button is not a touch.
    Input::instance().pointerMove(0, {860.f, 540.f});
    scene.runtime.step();
    EXPECT_TRUE(journal.empty());

    Input::instance().pointerDown(3, {860.f, 540.f});
    scene.runtime.step();
    // The finger is still held, so the left image hears no up, and the right one is entered
    // without a down because the press did not begin there.
    Input::instance().pointerMove(3, {1060.f, 540.f});
    scene.runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"left.enter#3", "left.down#3", "left.exit#3", "right.enter#3"}));
}

TEST(PointerRouting, IsPointerOverUIOnlyOverRaycastTargets) {
    UIScene scene;
    scene.image("hud", scene.root(), {200.f, 200.f});
    auto& events = scene.runtime.system<engine::ui::EventSystemUI>();
    Input::instance().pointerDown(0, kCentre);
    Input::instance().pointerDown(1, {50.f, 50.f});
    scene.runtime.step();
    EXPECT_TRUE(events.isPointerOverUI(0));
    EXPECT_FALSE(events.isPointerOverUI(1));
    // A pointer that never went down has no state, and the query answers false rather than
    // failing.
    EXPECT_FALSE(events.isPointerOverUI(7));
    EXPECT_TRUE(events.isPointerOverAnyUI());
}

TEST(PointerRouting, HandlerDestroyingItsObjectDuringAClickIsSafe) {
    std::vector<std::string> clicks;
    UIScene scene;
    Button& close = scene.button("close", scene.root(), {100.f, 100.f}, {}, clicks);
    // This handler runs after the one that records the name. The object goes away while its own
    // click is still being delivered, so the rest of the dispatch has to cope with a missing
    // target.
    close.onClick.add(&clicks, [&close] {
        close.object().setActive(false);
        Object::destroy(&close.object());
    });
    scene.tap(kCentre);
    // Nothing is left to hit, so the name is recorded only once. The reference to the button must
    // not be used after the first tap.
    scene.tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));
}

} // namespace
