#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DrawCommand;
using engine::DrawList;

namespace {

struct Entry {
    int pass;
    int layer;
    int order;
};

struct SortCase {
    const char* name;
    std::vector<Entry> submitted;
    // Submission indices in drawing order.
    std::vector<unsigned> expected;
};

class DrawListSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(DrawListSort, DrawsInPassLayerOrderThenSubmission) {
    DrawList list;
    for (const Entry& e : GetParam().submitted) {
        DrawCommand c;
        c.pass = e.pass;
        c.layer = e.layer;
        c.order = e.order;
        list.add(c);
    }
    list.sort();
    std::vector<unsigned> drawn;
    for (const DrawCommand& c : list.commands()) drawn.push_back(c.sequence);
    EXPECT_EQ(drawn, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawListSort,
    ::testing::Values(
        SortCase{"OverlayAfterWorld", {{1, 0, 0}, {0, 5, 9}}, {1, 0}},
        SortCase{"LayerBeforeOrder", {{0, 2, -5}, {0, 1, 100}}, {1, 0}},
        SortCase{"OrderWithinLayer", {{0, 1, 3}, {0, 1, -1}, {0, 1, 0}}, {1, 2, 0}},
        SortCase{"TiesKeepSubmission", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 1, 2, 3}},
        SortCase{"Mixed", {{1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {0, 0, 2}, {1, 0, -1}, {0, 0, 1}}, {5, 2, 3, 1, 4, 0}}),
    [](const ::testing::TestParamInfo<SortCase>& tp) { return std::string(tp.param.name); });

TEST(DrawList, ClearRestartsSubmissionNumbers) {
    DrawList list;
    list.add({});
    list.add({});
    list.clear();
    list.add({});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].sequence, 0u);
}

} // namespace
