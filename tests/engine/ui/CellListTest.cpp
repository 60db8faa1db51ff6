/*
 * Drives a pooled list of label cells inside a simulated UI scene. A scroll list supplies the
 * content object, init ties it to makeCell, and refill then sets how many cells show, making the
 * ones it lacks and deactivating the surplus instead of destroying it. The layout tests step the
 * runtime before reading positions, so the numbers they see are those of a finished layout.
 */
#include "engine/core/Object.h"
#include "engine/ui/CellList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "tests/engine/ui/UIScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ui::CellList;
using engine::ui::Text;

// A cell is a label; the list fills it with its index.
Text& makeCell(engine::Object& parent) {
    // The 200 by 80 size feeds the expected positions in the layout tests, so a change here means
    // reworking their numbers.
    return engine::ui::createText("Cell", parent, {200.f, 80.f}, 40.f, "");
}

TEST(CellList, MakesWhatItLacksReusesWhatItMadeAndHidesTheRest) {
    ui_test::UIScene scene;
    engine::Object& content = engine::ui::createScrollList("List", scene.root(), {{400.f, 300.f}});
    CellList<Text> cells;
    cells.init(content, makeCell);
    // The made count is a high-water mark: 3, still 3 when one cell shows, 5 once five are asked
    // for, and still 5 through zero and two.
    const struct {
        int count;
        int made;
    } steps[] = {{3, 3}, {1, 3}, {5, 5}, {0, 5}, {2, 5}};
    for (const auto& step : steps) {
        cells.refill(step.count, [](Text& cell, int i) { cell.setText("cell " + std::to_string(i)); });
        EXPECT_EQ(cells.made(), step.made) << step.count;
        EXPECT_EQ(cells.shown(), step.count);
        for (int i = 0; i < cells.made(); ++i) {
            EXPECT_EQ(cells.at(i)->object().activeSelf(), i < step.count) << step.count << " cell " << i;
            if (i < step.count) {
                EXPECT_EQ(cells.at(i)->text(), "cell " + std::to_string(i));
            }
        }
    }
    // Index 9 is past the five cells made and gives null.
    EXPECT_EQ(cells.at(9), nullptr);
}

TEST(CellList, AVerticalListStacksItsCellsFromTheTopAndScrolls) {
    ui_test::UIScene scene;
    engine::Object& content = engine::ui::createScrollList("List", scene.root(), {{400.f, 300.f}, true, 10.f, 0.f});
    CellList<Text> cells;
    cells.init(content, makeCell);
    cells.refill(6, {});
    scene.runtime.step();
    const float first = engine::ui::rectTransformOf(cells.at(0)->object()).anchoredPosition().y;
    const float second = engine::ui::rectTransformOf(cells.at(1)->object()).anchoredPosition().y;
    // The spacing of 10 is added to the cell height of 80, and the first cell has the larger y
    // because y grows upwards.
    EXPECT_NEAR(first - second, 90.f, 0.5f) << "a cell's height and the spacing apart";
    EXPECT_NEAR(engine::ui::rectTransformOf(content).sizeDelta().y, 6 * 80.f + 5 * 10.f, 0.5f) << "the content grows";
    EXPECT_NE(content.parent()->getComponent<engine::ui::ScrollRect>(), nullptr);
}

// A row asked to centre its short content sits in the view's middle; once it is longer than
// the view it starts at the view's left end, as every list does.
TEST(CellList, AShortCentredRowSitsInTheMiddleAndALongOneStartsAtTheLeft) {
    // One cell is 200 wide, so it starts 100 left of the middle. Two span 200 + 20 + 200 = 420, so
    // they start 210 left of it. Eight need 1740, more than the view's 1000, so the row starts at
    // the view's left edge, 960 - 500 = 460.
    const struct {
        int count;
        float firstLeft;  // screen x of the first cell's left edge
    } cases[] = {{1, 960.f - 100.f}, {2, 960.f - 210.f}, {8, 960.f - 500.f}};
    for (const auto& c : cases) {
        ui_test::UIScene scene;
        engine::Object& content =
            engine::ui::createScrollList("Row", scene.root(), {{1000.f, 120.f}, false, 20.f, 0.f, true});
        CellList<Text> cells;
        cells.init(content, makeCell);
        cells.refill(c.count, {});
        scene.runtime.step();
        scene.runtime.step();
        const float centre = engine::ui::screenCenterOf(engine::ui::rectTransformOf(cells.at(0)->object())).x;
        EXPECT_NEAR(centre - 100.f, c.firstLeft, 0.5f) << c.count << " cells";
    }
}

} // namespace

