/*
 * Checks where row, column and grid layout groups put their children, and how content size fitters
 * resize an object from what it holds. The table cases build a 400x300 box, configure one group on
 * it, create the children, step the runtime once and compare screen rectangles. The later tests
 * change the hierarchy between steps, mix in layout elements, and fit a list and a text label.
 * Changes are followed by a step before any rectangle is read. Screen y grows upwards, so a child
 * at the top of the box has the larger y.
 */
#include "UIScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using engine::TextAlign;
using engine::Vec2;
using engine::ui::GridAxis;
using engine::ui::GridConstraint;
using engine::ui::GridCorner;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::Padding;
using engine::ui::Rect;
using engine::ui::RectTransform;
using engine::ui::VerticalLayoutGroup;
using ui_test::UIScene;

namespace {

// A 400x300 container whose bottom-left corner is the screen origin, so child rectangles read
// in container coordinates.
RectTransform& container(UIScene& scene) {
    RectTransform& box = engine::ui::createUIObject("Box", scene.root(), {400.f, 300.f});
    box.setAnchors({0, 0}, {0, 0});
    box.setPivot({0, 0});
    return box;
}

// Creates one child per size, in list order, so an index into the result is also the sibling order
// the groups place by. The vector holds plain pointers and owns nothing.
std::vector<RectTransform*> children(RectTransform& parent, const std::vector<Vec2>& sizes) {
    std::vector<RectTransform*> out;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        out.push_back(&engine::ui::createUIObject("c" + std::to_string(i), parent.object(), sizes[i]));
    }
    return out;
}

// One row of the table. The configure step runs before any child exists, and expected lists x, y,
// width and height in the same order as childSizes.
struct LayoutCase {
    const char* name;
    std::function<void(RectTransform& box)> configure;
    std::vector<Vec2> childSizes;
    std::vector<Rect> expected;
};

// Lets GoogleTest print a failing case by its name instead of dumping the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

class LayoutPositions : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutPositions, PlacesChildren) {
    const LayoutCase& c = GetParam();
    UIScene scene;
    RectTransform& box = container(scene);
    c.configure(box);
    auto kids = children(box, c.childSizes);
    scene.runtime.step();
    // Fatal on purpose: the loop below indexes expected by child, so a row with too few rectangles
    // must stop here.
    ASSERT_EQ(kids.size(), c.expected.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        Rect r = kids[i]->screenRect();
        EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected[i].y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f);
    }
}

// Each call to one of these helpers adds a component, so a case calls it once and keeps the
// reference when it has several settings to make.
HorizontalLayoutGroup& row(RectTransform& box) { return box.object().addComponent<HorizontalLayoutGroup>(); }
VerticalLayoutGroup& column(RectTransform& box) { return box.object().addComponent<VerticalLayoutGroup>(); }
GridLayoutGroup& grid(RectTransform& box) {
    auto& g = box.object().addComponent<GridLayoutGroup>();
    // The cell size replaces the children's own 1x1 size. It also decides wrapping when no column
    // count is set: with 10 between cells, three cells take 320 of the 400 width and a fourth
    // would need 430, so it starts the second row at y = 300 - 50 - 5 - 50 = 195.
    g.setCellSize({100.f, 50.f});
    return g;
}

const LayoutCase kLayoutCases[] = {
    {"RowUpperLeft", [](RectTransform& b) { row(b); }, {{100, 50}, {60, 40}}, {{0, 250, 100, 50}, {100, 260, 60, 40}}},
    {"RowPaddingSpacing",
     [](RectTransform& b) {
         auto& g = row(b);
         // The order is left, right, top, bottom. The first child lands at x = 10 and y = 300 - 5
         // - 50 = 245, and the second at x = 10 + 100 + 8 = 118.
         g.setPadding({10, 20, 5, 15});
         g.setSpacing(8);
     },
     {{100, 50}, {60, 40}},
     {{10, 245, 100, 50}, {118, 255, 60, 40}}},
    {"RowMiddleCenter",
     [](RectTransform& b) { row(b).setChildAlignment(TextAlign::MiddleCenter); },
     {{100, 50}, {60, 40}},
     {{120, 125, 100, 50}, {220, 130, 60, 40}}},
    {"RowLowerRight",
     [](RectTransform& b) { row(b).setChildAlignment(TextAlign::LowerRight); },
     {{100, 50}, {60, 40}},
     {{240, 0, 100, 50}, {340, 0, 60, 40}}},
    {"RowControlsAndExpands",
     [](RectTransform& b) {
         auto& g = row(b);
         // With control and expansion on, the children's own sizes no longer count: the width left
         // after spacing is split evenly, (400 - 10) / 2 = 195, and both take the full height of
         // 300.
         g.setChildControlWidth(true);
         g.setChildControlHeight(true);
         g.setChildForceExpandWidth(true);
         g.setChildForceExpandHeight(true);
         g.setSpacing(10);
     },
     {{100, 50}, {60, 40}},
     {{0, 0, 195, 300}, {205, 0, 195, 300}}},
    {"ColumnUpperRight",
     [](RectTransform& b) {
         auto& g = column(b);
         // Right alignment works per child in a column, so the left edges differ: 400 - 100 = 300
         // and 400 - 60 = 340.
         g.setChildAlignment(TextAlign::UpperRight);
         g.setSpacing(5);
     },
     {{100, 50}, {60, 40}},
     {{300, 250, 100, 50}, {340, 205, 60, 40}}},
    {"ColumnLowerLeftPadded",
     [](RectTransform& b) {
         auto& g = column(b);
         // Lower alignment moves the whole stack down but keeps its order. The second child rests
         // on the bottom padding at y = 6 and the first sits on top of it at 6 + 40 = 46.
         g.setChildAlignment(TextAlign::LowerLeft);
         g.setPadding({4, 0, 0, 6});
     },
     {{100, 50}, {60, 40}},
     {{4, 46, 100, 50}, {4, 6, 60, 40}}},
    {"ColumnControlsWidth",
     [](RectTransform& b) {
         auto& g = column(b);
         g.setChildControlWidth(true);
         g.setChildForceExpandWidth(true);
         // Only the width is controlled: 400 - 10 - 10 = 380 for both children, while their
         // heights stay 50 and 40.
         g.setPadding({10, 10, 0, 0});
     },
     {{100, 50}, {60, 40}},
     {{10, 250, 380, 50}, {10, 210, 380, 40}}},
    {"GridFlexibleRows",
     [](RectTransform& b) { grid(b).setSpacing({10, 5}); },
     {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
     {{0, 250, 100, 50}, {110, 250, 100, 50}, {220, 250, 100, 50}, {0, 195, 100, 50}}},
    {"GridFixedColumnsPadded",
     [](RectTransform& b) {
         auto& g = grid(b);
         g.setConstraint(GridConstraint::FixedColumnCount);
         g.setConstraintCount(2);
         g.setPadding({5, 0, 10, 0});
     },
     {{1, 1}, {1, 1}, {1, 1}},
     {{5, 240, 100, 50}, {105, 240, 100, 50}, {5, 190, 100, 50}}},
    {"GridLowerRightCorner",
     [](RectTransform& b) {
         auto& g = grid(b);
         g.setConstraint(GridConstraint::FixedColumnCount);
         g.setConstraintCount(2);
         // The start corner changes the filling order inside the 200x100 block of cells, not where
         // the block sits. The block stays at the upper left of the box, so the first cell is at
         // (100, 200) and the third wraps upwards to (100, 250).
         g.setStartCorner(GridCorner::LowerRight);
     },
     {{1, 1}, {1, 1}, {1, 1}},
     {{100, 200, 100, 50}, {0, 200, 100, 50}, {100, 250, 100, 50}}},
    {"GridVerticalAxisFixedRows",
     [](RectTransform& b) {
         auto& g = grid(b);
         // Cells fill downwards first, so with two rows the third child opens a second column at x
         // = 100.
         g.setStartAxis(GridAxis::Vertical);
         g.setConstraint(GridConstraint::FixedRowCount);
         g.setConstraintCount(2);
     },
     {{1, 1}, {1, 1}, {1, 1}},
     {{0, 250, 100, 50}, {0, 200, 100, 50}, {100, 250, 100, 50}}},
    {"GridCentred",
     [](RectTransform& b) {
         auto& g = grid(b);
         g.setConstraint(GridConstraint::FixedColumnCount);
         g.setConstraintCount(2);
         // The block of cells is centred as a whole: (400 - 200) / 2 = 100 and (300 - 50) / 2 =
         // 125.
         g.setChildAlignment(TextAlign::MiddleCenter);
     },
     {{1, 1}, {1, 1}},
     {{100, 125, 100, 50}, {200, 125, 100, 50}}},
};

// GoogleTest needs these names to be unique and made of letters and digits, so a new case must
// follow the same style.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutPositions, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(Layout, RebuildsWhenChildrenAreAddedActivatedOrReordered) {
    UIScene scene;
    RectTransform& box = container(scene);
    row(box);
    auto kids = children(box, {{100, 50}, {60, 40}});
    scene.runtime.step();
    EXPECT_FLOAT_EQ(kids[1]->screenRect().x, 100.f);

    // An inactive child gives up its slot, so the second child slides to the start of the row.
    kids[0]->object().setActive(false);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(kids[1]->screenRect().x, 0.f);

    kids[0]->object().setActive(true);
    // Sibling order drives placement: the 60 wide child now comes first and pushes the other to x
    // = 60.
    kids[1]->transform().setAsFirstSibling();
    scene.runtime.step();
    EXPECT_FLOAT_EQ(kids[1]->screenRect().x, 0.f);
    EXPECT_FLOAT_EQ(kids[0]->screenRect().x, 60.f);

    RectTransform& third = engine::ui::createUIObject("c2", box.object(), {30.f, 30.f});
    // A new child and a resized one are picked up by the same step: 60 + 10 = 70.
    kids[0]->setSizeDelta({10.f, 50.f});
    scene.runtime.step();
    EXPECT_FLOAT_EQ(third.screenRect().x, 70.f);
}

TEST(Layout, IgnoreLayoutAndPreferredSizes) {
    UIScene scene;
    RectTransform& box = container(scene);
    auto& g = row(box);
    g.setChildControlWidth(true);
    auto kids = children(box, {{100, 50}, {60, 40}, {10, 10}});
    // The preferred width of 120 wins over the size of 100 the child was created with, because the
    // group controls widths.
    kids[0]->object().addComponent<engine::ui::LayoutElement>().setPreferredWidth(120.f);
    kids[1]->object().addComponent<engine::ui::LayoutElement>().setIgnoreLayout(true);
    auto& flexible = kids[2]->object().addComponent<engine::ui::LayoutElement>();
    // This child is the only flexible one, so it grows past its minimum of 20 to take all that is
    // left: 400 - 120 = 280. The ignored child between them uses up no width.
    flexible.setMinWidth(20.f);
    flexible.setFlexibleWidth(1.f);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(kids[0]->width(), 120.f);
    EXPECT_FLOAT_EQ(kids[2]->screenRect().x, 120.f);
    EXPECT_FLOAT_EQ(kids[2]->width(), 280.f);
    // Left where it was put.
    EXPECT_FLOAT_EQ(kids[1]->width(), 60.f);
}

TEST(Layout, ContentSizeFitterWrapsAColumnOfChildren) {
    UIScene scene;
    RectTransform& list = engine::ui::createUIObject("List", scene.root(), {10.f, 10.f});
    list.setAnchors({0, 1}, {0, 1});
    list.setPivot({0, 1});
    auto& column = list.object().addComponent<VerticalLayoutGroup>();
    column.setPadding({5, 5, 5, 5});
    column.setSpacing(10);
    auto& fitter = list.object().addComponent<engine::ui::ContentSizeFitter>();
    // The fitter takes its size from the group on the same object: the widest child plus padding
    // is 100 + 10 = 110, and the height is 50 + 10 + 40 + 10 = 110.
    fitter.setHorizontalFit(engine::ui::FitMode::PreferredSize);
    fitter.setVerticalFit(engine::ui::FitMode::PreferredSize);
    auto kids = children(list, {{100, 50}, {60, 40}});
    scene.runtime.step();
    EXPECT_FLOAT_EQ(list.width(), 110.f);
    EXPECT_FLOAT_EQ(list.height(), 110.f);
    // The top-left pivot keeps the top edge on the screen's top while the list grows, so the
    // second child is found by counting down from 1080.
    EXPECT_FLOAT_EQ(kids[1]->screenRect().y, 1080.f - 5.f - 50.f - 10.f - 40.f);
}

TEST(Layout, ContentSizeFitterSizesTextWithTheMeasurer) {
    UIScene scene;
    scene.ui().setTextMeasurer([](const std::vector<engine::TextRun>& runs, float fontSize, float wrapWidth) {
        std::size_t chars = 0;
        for (const auto& r : runs) chars += r.text.size();
        float width = static_cast<float>(chars) * fontSize * 0.5f;
        float lines = wrapWidth > 0.f ? std::ceil(width / wrapWidth) : 1.f;
        return Vec2{wrapWidth > 0.f ? std::min(width, wrapWidth) : width, lines * fontSize};
    });
    RectTransform& label = engine::ui::createUIObject("Label", scene.root(), {60.f, 10.f});
    auto& text = label.object().addComponent<engine::ui::Text>();
    text.setFontSize(20.f);
    // The tags must not be measured. Ten visible characters at size 20 are 100 wide, which wraps
    // to two lines in the 60 wide label and gives a height of 40.
    text.setText("<color=red>12345</color>67890");
    auto& fitter = label.object().addComponent<engine::ui::ContentSizeFitter>();
    fitter.setVerticalFit(engine::ui::FitMode::PreferredSize);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(label.height(), 40.f);
    // Once the width is fitted too, the text no longer wraps at the old 60, so the label becomes
    // 100 wide and one line high.
    fitter.setHorizontalFit(engine::ui::FitMode::PreferredSize);
    scene.runtime.step();
    EXPECT_FLOAT_EQ(label.width(), 100.f);
    EXPECT_FLOAT_EQ(label.height(), 20.f);
    // A text change alone must trigger a new fit: 25 characters * 20 * 0.5 = 250.
    text.setText("1234567890123456789012345");
    scene.runtime.step();
    EXPECT_FLOAT_EQ(label.width(), 250.f);
}

} // namespace
