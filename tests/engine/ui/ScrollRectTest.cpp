/*
 * Drives a vertical scroll list with simulated finger and wheel input and checks where its content
 * ends up. ListScene builds the list and turns a path of points or a count of wheel steps into
 * input calls and runtime steps. The drag and wheel tables set a start position, play the input
 * and compare the final offset, which stays between 0 and 700. Separate tests cover the normalized
 * position, inertia after release and content shorter than the view.
 */
#include "UIScene.h"

#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Input;
using engine::Vec2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using ui_test::UIScene;

namespace {

// The centre of the default 1920x1080 screen, which lies inside the view, so presses and wheel
// steps made here land on the list.
constexpr Vec2 kCentre{960.f, 540.f};

// A 400x300 vertical list at the screen centre with 1000 units of content pinned to its top:
// the content can move up by 700.
struct ListScene {
    UIScene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    ListScene() {
        auto& view = scene.image("View", scene.root(), {400.f, 300.f});
        scroll = &view.object().addComponent<ScrollRect>();
        scroll->setHorizontal(false);
        // Without inertia the content rests where the drag left it, so the tables can expect exact
        // positions.
        scroll->setInertia(false);
        content = &engine::ui::createUIObject("Content", view.object());
        // Both anchors lie on the top edge and span the width, so a size delta of 0 across means
        // as wide as the view. With the pivot on the top edge too, an anchored y of 0 shows the
        // start of the content and 1000 - 300 = 700 shows its end.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1.f});
        content->setSizeDelta({0.f, 1000.f});
        scroll->setContent(content);
    }

    // Steps the runtime after the press, after each move and after the release, so each is handled
    // in a frame of its own. The path must hold at least one point, because front() and back() are
    // read unconditionally.
    void drag(const std::vector<Vec2>& path) {
        Input::instance().pointerDown(0, path.front());
        scene.runtime.step();
        for (std::size_t i = 1; i < path.size(); ++i) {
            Input::instance().pointerMove(0, path[i]);
            scene.runtime.step();
        }
        Input::instance().pointerUp(0, path.back());
        scene.runtime.step();
    }

    // Makes all the wheel calls before a single step, so several notches have to add up within one
    // frame.
    void wheel(float amount, int times) {
        for (int i = 0; i < times; ++i) Input::instance().wheel(amount, kCentre);
        scene.runtime.step();
    }

    float y() const { return content->anchoredPosition().y; }
};

struct DragCase {
    const char* name;
    float startY;
    std::vector<Vec2> finger; // offsets from the press at the centre
    float expectedY;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

class ScrollDrag : public ::testing::TestWithParam<DragCase> {};

// The first offset of a case usually just crosses the threshold, and the distance is counted from
// there. For "UpByAHundred" the finger goes to 20 and then 120, so the content moves 120 - 20 =
// 100. In the sideways case the 20 across starts the drag, and only the 30 upwards is added to the
// start of 100.
TEST_P(ScrollDrag, MovesTheContentWithinItsEnds) {
    ListScene list;
    list.content->setAnchoredPositionY(GetParam().startY);
    std::vector<Vec2> path{kCentre};
    for (Vec2 offset : GetParam().finger) path.push_back(kCentre + offset);
    list.drag(path);
    EXPECT_NEAR(list.y(), GetParam().expectedY, 1e-3f);
}

// The drag counts from where it started, past the 10 pixel threshold.
const DragCase kDragCases[] = {
    {"UpByAHundred", 0.f, {{0, 20}, {0, 120}}, 100.f},
    {"ClampedAtTheBottomEnd", 0.f, {{0, 20}, {0, 2000}}, 700.f},
    {"ClampedAtTheTopEnd", 300.f, {{0, -20}, {0, -900}}, 0.f},
    {"BelowTheThresholdDoesNothing", 0.f, {{0, 6}}, 0.f},
    {"SidewaysIgnoredForAVerticalList", 100.f, {{20, 0}, {150, 30}}, 130.f},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScrollDrag, ::testing::ValuesIn(kDragCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

struct WheelCase {
    const char* name;
    float startY;
    float amount;
    int times;
    float expectedY;
};

std::ostream& operator<<(std::ostream& out, const WheelCase& c) { return out << c.name; }

class ScrollWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(ScrollWheel, StepsTheContentWithinItsEnds) {
    ListScene list;
    list.content->setAnchoredPositionY(GetParam().startY);
    list.wheel(GetParam().amount, GetParam().times);
    EXPECT_NEAR(list.y(), GetParam().expectedY, 1e-3f);
}

// One notch moves the content 40 units, and a negative amount raises y. From 100 an amount of 1
// gives 100 - 40 = 60, while 30 notches would ask for 1200 and stop at 700.
const WheelCase kWheelCases[] = {
    {"TowardsTheUserShowsWhatIsBelow", 0.f, -1.f, 1, 40.f},
    {"AwayShowsWhatIsAbove", 100.f, 1.f, 1, 60.f},
    {"AwayAtTheTopStays", 0.f, 1.f, 3, 0.f},
    {"ManyStepsStopAtTheEnd", 0.f, -1.f, 30, 700.f},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScrollWheel, ::testing::ValuesIn(kWheelCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(ScrollRect, NormalizedPositionRunsFromBottomToTop) {
    // Declared before the scene so that it is destroyed after it, since the listener holds a
    // reference to it.
    std::vector<Vec2> changes;
    ListScene list;
    list.scroll->onValueChanged.add(&changes, [&](Vec2 p) { changes.push_back(p); });
    list.scene.runtime.step();
    // The normalized value is 1 - y / 700: the untouched list at y = 0 reads 1, and 0.5
    // corresponds to y = 350.
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1.f);
    list.scroll->setVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(list.y(), 700.f, 1e-3f);
    list.scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(list.y(), 350.f, 1e-3f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    // Just the two setter calls are reported; the first step, with nothing moved, raises no event.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0].y, 0.f, 1e-5f);
    EXPECT_NEAR(changes[1].y, 0.5f, 1e-5f);
}

TEST(ScrollRect, InertiaCarriesOnAfterAFlingAndStopsAtTheEnd) {
    ListScene list;
    list.scroll->setInertia(true);
    // The finger moves on in every frame up to the release, which leaves the list with a speed to
    // carry on with.
    list.drag({kCentre, kCentre + Vec2{0.f, 20.f}, kCentre + Vec2{0.f, 60.f}, kCentre + Vec2{0.f, 100.f}});
    float released = list.y();
    EXPECT_GT(list.scroll->velocity().y, 0.f);
    list.scene.runtime.runFrames(5);
    EXPECT_GT(list.y(), released);
    list.scene.runtime.runFrames(600);
    EXPECT_LE(list.y(), 700.f + 1e-3f);
    // An exact comparison: after 600 frames the velocity must have been brought to zero, not
    // merely have become small.
    EXPECT_EQ(list.scroll->velocity(), (Vec2{0.f, 0.f}));
}

// With 100 units of content in a 300 unit view there is no distance to travel, so neither input
// may move it.
TEST(ScrollRect, ContentSmallerThanTheViewStaysPinned) {
    ListScene list;
    list.content->setSizeDelta({0.f, 100.f});
    list.drag({kCentre, kCentre + Vec2{0.f, 20.f}, kCentre + Vec2{0.f, 200.f}});
    EXPECT_NEAR(list.y(), 0.f, 1e-3f);
    list.wheel(-1.f, 3);
    EXPECT_NEAR(list.y(), 0.f, 1e-3f);
}

} // namespace
