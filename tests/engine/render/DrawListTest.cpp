/*
 * Checks the drawing order a DrawList gives: by pass, then layer, then order, with ties left as
 * they were submitted. SortedOrder() feeds entries through add() and sort() and reads back each
 * command's sequence, the number the list gave it, so an expected result is a list of submission
 * indices. A hand-written table covers the single rules, and a random test compares the list with
 * std::stable_sort.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>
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

// The entries submitted in order, sorted: their submission indices in drawing order.
std::vector<unsigned> SortedOrder(const std::vector<Entry>& entries) {
    DrawList list;
    for (const Entry& e : entries) {
        DrawCommand c;
        c.pass = e.pass;
        c.layer = e.layer;
        c.order = e.order;
        list.add(c);
    }
    list.sort();
    std::vector<unsigned> drawn;
    for (const DrawCommand& c : list.commands()) drawn.push_back(c.sequence);
    return drawn;
}

class DrawListSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(DrawListSort, DrawsInPassLayerOrderThenSubmission) {
    EXPECT_EQ(SortedOrder(GetParam().submitted), GetParam().expected);
}

// Mixed, traced: pass 0 holds entries 1, 2, 3 and 5; layer 0 goes first with 5 (order 1), then 2
// and 3 tied on order 2, then 1 on layer 1; pass 1 follows with 4 (order -1) and 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawListSort,
    ::testing::Values(
        SortCase{"OverlayAfterWorld", {{1, 0, 0}, {0, 5, 9}}, {1, 0}},
        SortCase{"LayerBeforeOrder", {{0, 2, -5}, {0, 1, 100}}, {1, 0}},
        SortCase{"OrderWithinLayer", {{0, 1, 3}, {0, 1, -1}, {0, 1, 0}}, {1, 2, 0}},
        SortCase{"TiesKeepSubmission", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 1, 2, 3}},
        SortCase{"Mixed", {{1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {0, 0, 2}, {1, 0, -1}, {0, 0, 1}}, {5, 2, 3, 1, 4, 0}}),
    [](const ::testing::TestParamInfo<SortCase>& tp) { return std::string(tp.param.name); });

// Lists shaped as the render system builds them (a sorted head, a shuffled middle, a sorted tail,
// any of them empty) come out as a stable sort by pass, layer and order puts them.
TEST(DrawList, SortsEveryShapeOfListAsAStableSortWould) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(7);
    const auto before = [](const Entry& a, const Entry& b) {
        return std::tie(a.pass, a.layer, a.order) < std::tie(b.pass, b.layer, b.order);
    };
    for (int round = 0; round < 2000; ++round) {
        const auto n = static_cast<std::ptrdiff_t>(random() % 24);
        std::vector<Entry> entries(static_cast<std::size_t>(n));
        // With 30 possible keys for up to 23 entries, ties are common, and those are what tell a
        // stable sort from an unstable one.
        for (Entry& e : entries) {
            e.pass = static_cast<int>(random() % 2);
            e.layer = static_cast<int>(random() % 3);
            e.order = static_cast<int>(random() % 5) - 2;
        }
        const std::ptrdiff_t head = n ? static_cast<std::ptrdiff_t>(random()) % (n + 1) : 0;
        const std::ptrdiff_t tail = head + (n - head ? static_cast<std::ptrdiff_t>(random()) % (n - head + 1) : 0);
        std::stable_sort(entries.begin(), entries.begin() + head, before);
        std::stable_sort(entries.begin() + tail, entries.end(), before);
        std::vector<unsigned> expected(entries.size());
        std::iota(expected.begin(), expected.end(), 0u);
        // Sorting the indices 0 to n - 1 by the entries they point at gives the same numbers the
        // list assigns, with equal entries in submission order.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](unsigned a, unsigned b) { return before(entries[a], entries[b]); });
        ASSERT_EQ(SortedOrder(entries), expected) << "round " << round;
    }
}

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
