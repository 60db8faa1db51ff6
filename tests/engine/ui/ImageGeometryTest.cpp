/*
 * Tests the pure geometry behind filled and sliced images, with no scene involved. Linear fills
 * are compared exactly, as a cropped rectangle with its texture region. Radial fills are judged by
 * the area they cover, by how points map to texture coordinates, and by the side they lie on.
 * Tables of named cases feed the parameterised tests, and sliced images are checked piece by
 * piece.
 */
#include "engine/ui/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::Rect;

namespace {

// Centred on the origin, so the sign of x tells left from right and the area of 10000 turns easily
// into a share.
const Rect kSquare{-50.f, -50.f, 100.f, 100.f};

struct LinearCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Rect rect;
    Vec2 uvMin;
    Vec2 uvMax;
};

// Lets the test framework print the case's name when a check fails.
std::ostream& operator<<(std::ostream& out, const LinearCase& c) { return out << c.name; }

class LinearFill : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearFill, CropsTheQuadAndItsRegion) {
    const LinearCase& c = GetParam();
    auto q = engine::ui::linearFill(kSquare, c.method, c.origin, c.amount);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->rect, c.rect);
    EXPECT_EQ(q->uvMin, c.uvMin);
    EXPECT_EQ(q->uvMax, c.uvMax);
}

// A fill from the far side moves the start of both the rectangle and the region: a quarter from
// the right starts at x = 50 - 25 = 25 and at texture 0.75. An amount above 1 gives the same
// result as 1.
const LinearCase kLinearCases[] = {
    {"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.25f, {-50, -50, 25, 100}, {0, 0}, {0.25f, 1}},
    {"HorizontalFromRight", FillMethod::Horizontal, 1, 0.25f, {25, -50, 25, 100}, {0.75f, 0}, {1, 1}},
    {"VerticalFromBottom", FillMethod::Vertical, 0, 0.5f, {-50, -50, 100, 50}, {0, 0}, {1, 0.5f}},
    {"VerticalFromTop", FillMethod::Vertical, 1, 0.5f, {-50, 0, 100, 50}, {0, 0.5f}, {1, 1}},
    {"Full", FillMethod::Horizontal, 0, 1.f, kSquare, {0, 0}, {1, 1}},
    {"OverFullIsClamped", FillMethod::Vertical, 0, 3.f, kSquare, {0, 0}, {1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinearFill, ::testing::ValuesIn(kLinearCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(LinearFill, EmptyDrawsNothing) {
    EXPECT_FALSE(engine::ui::linearFill(kSquare, FillMethod::Horizontal, 0, 0.f));
    EXPECT_FALSE(engine::ui::linearFill(kSquare, FillMethod::Horizontal, 0, -1.f));
}

// Area of a triangle fan.
float fanArea(const std::vector<Vec2>& p) {
    float area = 0.f;
    // Sums half the cross product of each triangle that shares point 0. Writing i + 1 < size keeps
    // the unsigned arithmetic from wrapping on an empty list, and the final fabs makes the result
    // the same for either winding.
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        Vec2 a = p[i] - p[0], b = p[i + 1] - p[0];
        area += 0.5f * (a.x * b.y - a.y * b.x);
    }
    return std::fabs(area);
}

struct RadialCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // The share is measured against the whole square, whatever angle the method sweeps. In this
    // table it equals the amount.
    float expectedShare;
    // Every point of the fill lies on this side: -1 left of the centre line, +1 right, 0 any.
    int side;
};

std::ostream& operator<<(std::ostream& out, const RadialCase& c) { return out << c.name; }

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, CoversTheSweptShare) {
    const RadialCase& c = GetParam();
    auto polygon = engine::ui::radialFill(kSquare, c.method, c.origin, c.clockwise, c.amount);
    ASSERT_TRUE(polygon);
    ASSERT_EQ(polygon->points.size(), polygon->uvs.size());
    EXPECT_NEAR(fanArea(polygon->points) / (100.f * 100.f), c.expectedShare, 1e-4f);
    for (std::size_t i = 0; i < polygon->points.size(); ++i) {
        Vec2 p = polygon->points[i];
        Vec2 uv = polygon->uvs[i];
        // Each texture coordinate must be the point's relative place in the square, x = -50 + u *
        // 100, so the picture is cut and never warped by the fill.
        EXPECT_NEAR(p.x, -50.f + uv.x * 100.f, 1e-3f);
        EXPECT_NEAR(p.y, -50.f + uv.y * 100.f, 1e-3f);
        if (c.side < 0) {
            EXPECT_LE(p.x, 1e-3f);
        }
        if (c.side > 0) {
            EXPECT_GE(p.x, -1e-3f);
        }
    }
}

// The eighth sweeps 45 degrees from the middle of the bottom edge to a corner, a triangle of 50 *
// 50 / 2 = 1250, or 0.125 of the square. Half of a Radial90 stops at the diagonal, which has
// points on both sides of the centre line, hence side 0.
const RadialCase kRadialCases[] = {
    {"Quarter360ClockwiseFromBottom", FillMethod::Radial360, 0, true, 0.25f, 0.25f, -1},
    {"Half360ClockwiseFromBottom", FillMethod::Radial360, 0, true, 0.5f, 0.5f, -1},
    {"Half360CounterClockwiseFromBottom", FillMethod::Radial360, 0, false, 0.5f, 0.5f, +1},
    {"Full360", FillMethod::Radial360, 2, true, 1.f, 1.f, 0},
    {"EighthReachesACorner", FillMethod::Radial360, 0, true, 0.125f, 0.125f, -1},
    {"Half180FromBottom", FillMethod::Radial180, 0, true, 0.5f, 0.5f, -1},
    {"Full180FromLeft", FillMethod::Radial180, 1, false, 1.f, 1.f, 0},
    {"Half90FromBottomLeft", FillMethod::Radial90, 0, true, 0.5f, 0.5f, 0},
    {"Full90FromTopRight", FillMethod::Radial90, 2, true, 1.f, 1.f, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, RadialFill, ::testing::ValuesIn(kRadialCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(RadialFill, EmptyDrawsNothing) {
    EXPECT_FALSE(engine::ui::radialFill(kSquare, FillMethod::Radial360, 0, true, 0.f));
}

TEST(RadialFill, QuarterFromBottomClockwiseIsTheLowerLeftQuadrant) {
    auto polygon = engine::ui::radialFill(kSquare, FillMethod::Radial360, 0, true, 0.25f);
    ASSERT_TRUE(polygon);
    // The order matters too: the centre, the middle of the bottom edge, the corner, then the
    // middle of the left edge.
    const std::vector<Vec2> expected{{0, 0}, {0, -50}, {-50, -50}, {-50, 0}};
    ASSERT_EQ(polygon->points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(polygon->points[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(polygon->points[i].y, expected[i].y, 1e-3f);
    }
}

TEST(SlicedImage, KeepsBordersAndStretchesTheMiddle) {
    // The order is left, bottom, right, top, as the corner pieces below show: 10 by 20 at the
    // lower left and 30 by 40 at the upper right.
    const float border[4] = {10.f, 20.f, 30.f, 40.f};
    auto quads = engine::ui::slicedQuads({0, 0, 200, 100}, {100.f, 100.f}, border, 1.f);
    ASSERT_EQ(quads.size(), 9u);
    auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f; };
    EXPECT_EQ(quads[0].rect, (Rect{0, 0, 10, 20}));
    EXPECT_TRUE(near(quads[0].uvMax, {0.1f, 0.2f}));
    // The quads run in rows from the bottom left, so index 4 is the middle: 200 - 10 - 30 = 160
    // wide and 100 - 20 - 40 = 40 high. Its region ends at 1 - 0.3 = 0.7 and 1 - 0.4 = 0.6.
    EXPECT_EQ(quads[4].rect, (Rect{10, 20, 160, 40}));
    EXPECT_TRUE(near(quads[4].uvMin, {0.1f, 0.2f}));
    EXPECT_TRUE(near(quads[4].uvMax, {0.7f, 0.6f}));
    EXPECT_EQ(quads[8].rect, (Rect{170, 60, 30, 40}));

    // Too small for its borders: they shrink together and the middle disappears.
    auto small = engine::ui::slicedQuads({0, 0, 20, 30}, {100.f, 100.f}, border, 1.f);
    // The borders need 40 by 60 but have 20 by 30, so they are halved: left 10 becomes 5 and
    // bottom 20 becomes 10. Pieces without area are dropped, which leaves the four corners.
    ASSERT_EQ(small.size(), 4u);
    EXPECT_FLOAT_EQ(small[0].rect.width, 5.f);
    EXPECT_FLOAT_EQ(small[0].rect.height, 10.f);
}

} // namespace
