/*
 * Rasterizes small shapes and checks chosen pixels against colours worked out by hand: fill,
 * outline, layers, soft edges, and the greying and whitening of raw pixels. Shape coordinates run
 * from 0 to 1 with y up, while image rows run top-down, so y has to be flipped when choosing a
 * pixel. The uniform cases tie isUniformShape() to rasterizeShape() by comparing a full raster
 * with a single-pixel one.
 */
#include "engine/render/ShapeRaster.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::RgbaImage;
using engine::SpriteShape;

namespace {

struct PixelCase {
    const char* name;
    SpriteShape::Kind kind;
    int x;
    int y;
    // Expected red and alpha bytes at the pixel.
    int red;
    int alpha;
};

class ShapePixels : public ::testing::TestWithParam<PixelCase> {};

// A 40x20 red shape with a 3 px green outline.
TEST_P(ShapePixels, FillOutlineAndOutside) {
    SpriteShape shape;
    shape.kind = GetParam().kind;
    shape.fill = {1, 0, 0, 1};
    shape.outline = {0, 1, 0, 1};
    shape.outlineWidth = 3;
    // Set for each kind, though the plain rectangle must ignore it: its corner is expected to be
    // opaque outline.
    shape.cornerRadius = 8;
    shape.points = {{0, 0}, {1, 0}, {0.5f, 1}};
    RgbaImage image = engine::rasterizeShape(shape, 40, 20);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 20);
    // Four bytes per pixel: red, green, blue, alpha. Red 0 with alpha 255 therefore means outline,
    // and alpha 0 means outside the shape.
    const auto* px = image.at(GetParam().x, GetParam().y);
    EXPECT_EQ(px[0], GetParam().red);
    EXPECT_EQ(px[3], GetParam().alpha);
}

// The triangle's filled pixel, in row 14 of 20, is about 5 px above the base, beyond the 3 px
// outline, so it shows the fill.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapePixels,
    ::testing::Values(PixelCase{"RectCentre", SpriteShape::Kind::Rectangle, 20, 10, 255, 255},
                      PixelCase{"RectCornerIsOutline", SpriteShape::Kind::Rectangle, 0, 0, 0, 255},
                      PixelCase{"RoundedCornerIsEmpty", SpriteShape::Kind::RoundedRectangle, 0, 0, 0, 0},
                      PixelCase{"RoundedEdgeIsOutline", SpriteShape::Kind::RoundedRectangle, 20, 1, 0, 255},
                      PixelCase{"CircleCentre", SpriteShape::Kind::Circle, 20, 10, 255, 255},
                      PixelCase{"CircleCornerIsEmpty", SpriteShape::Kind::Circle, 1, 1, 0, 0},
                      // The triangle's apex is at the top middle; rows run top-down.
                      PixelCase{"TriangleBelowApex", SpriteShape::Kind::Polygon, 20, 14, 255, 255},
                      PixelCase{"TriangleTopCornerIsEmpty", SpriteShape::Kind::Polygon, 2, 2, 0, 0}),
    [](const ::testing::TestParamInfo<PixelCase>& tp) { return std::string(tp.param.name); });

TEST(ShapeLayers, PaintOverTheBaseInsideTheirBox) {
    SpriteShape shape;
    shape.fill = {0, 0, 1, 1};
    SpriteShape& dot = shape.layers.emplace_back();
    dot.kind = SpriteShape::Kind::Circle;
    dot.fill = {1, 0, 0, 0.5f};
    dot.boxMin = {0.5f, 0.5f}; // the top-right quarter
    RgbaImage image = engine::rasterizeShape(shape, 40, 40);
    // Column 30 and row 10 of 40 is about (0.75, 0.75) with y up, the middle of the layer's box.
    const auto* inDot = image.at(30, 10);
    // Half-opaque red over opaque blue gives 0.5 * 255 = 127.5 in both channels, so either
    // rounding passes; alpha stays full because the base is opaque.
    EXPECT_NEAR(inDot[0], 128, 1) << "half of the layer over the base";
    EXPECT_NEAR(inDot[2], 128, 1);
    EXPECT_EQ(inDot[3], 255);
    const auto* outside = image.at(10, 30);
    EXPECT_EQ(outside[0], 0);
    EXPECT_EQ(outside[2], 255);
}

TEST(ShapeSoftness, FadesTheEdgeOverItsWidth) {
    SpriteShape shape;
    shape.kind = SpriteShape::Kind::RoundedRectangle;
    shape.cornerRadius = 20;
    shape.fill = {0, 0, 0, 1};
    shape.softness = 20;
    RgbaImage image = engine::rasterizeShape(shape, 80, 80);
    // Row 40 is half-way down, so only the left side is near and the alpha depends on the distance
    // from it; 20 px in, the fade is over.
    int edge = image.at(0, 40)[3];
    int inner = image.at(20, 40)[3];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    EXPECT_EQ(inner, 255);
    EXPECT_LT(image.at(1, 1)[3], edge) << "the corner fades more than the edge";
}

struct UniformCase {
    const char* name;
    void (*change)(SpriteShape&);
    bool uniform;
};

class UniformShapes : public ::testing::TestWithParam<UniformCase> {};

// The renderer stretches one pixel of a shape it calls uniform: that must be exactly what a
// full-size raster holds in every pixel, and anything else must not be called uniform.
TEST_P(UniformShapes, OnlyShapesWithEveryPixelAlike) {
    SpriteShape shape;
    shape.fill = {0.2f, 0.6f, 0.4f, 0.8f};
    GetParam().change(shape);
    EXPECT_EQ(engine::isUniformShape(shape), GetParam().uniform);

    RgbaImage full = engine::rasterizeShape(shape, 37, 23);
    RgbaImage one = engine::rasterizeShape(shape, 1, 1);
    bool alike = true;
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) alike = alike && std::equal(one.at(0, 0), one.at(0, 0) + 4, full.at(x, y));
    }
    // The predicate and the pixels are held to the same expected value, so a shape wrongly called
    // uniform fails as surely as one that is missed.
    EXPECT_EQ(alike, GetParam().uniform);
}

// An outline width alone keeps the shape uniform, since the outline colour is left at its default;
// the Outlined row sets a colour too.
INSTANTIATE_TEST_SUITE_P(
    Table, UniformShapes,
    ::testing::Values(UniformCase{"PlainRectangle", [](SpriteShape&) {}, true},
                      UniformCase{"ClearOutline", [](SpriteShape& s) { s.outlineWidth = 4; }, true},
                      UniformCase{"CrisperThanAPixel", [](SpriteShape& s) { s.softness = 0.5f; }, true},
                      UniformCase{"Outlined",
                                  [](SpriteShape& s) {
                                      s.outline = {0, 0, 0, 1};
                                      s.outlineWidth = 2;
                                  },
                                  false},
                      UniformCase{"SoftEdge", [](SpriteShape& s) { s.softness = 3; }, false},
                      UniformCase{"Rounded",
                                  [](SpriteShape& s) {
                                      s.kind = SpriteShape::Kind::RoundedRectangle;
                                      s.cornerRadius = 6;
                                  },
                                  false},
                      UniformCase{"Circle", [](SpriteShape& s) { s.kind = SpriteShape::Kind::Circle; }, false},
                      UniformCase{"Layered",
                                  [](SpriteShape& s) {
                                      SpriteShape& dot = s.layers.emplace_back();
                                      dot.fill = {1, 0, 0, 1};
                                      dot.boxMin = {0.5f, 0.5f};
                                  },
                                  false}),
    [](const ::testing::TestParamInfo<UniformCase>& tp) { return std::string(tp.param.name); });

TEST(PixelLooks, GreyKeepsAlphaAndWhiteKeepsShape) {
    // Two pixels: half-transparent red, and blue with alpha 0 to show that hidden colour is
    // changed without becoming visible.
    std::uint8_t px[8] = {255, 0, 0, 128, 0, 0, 255, 0};
    std::uint8_t white[8];
    // Both functions work in place, so whitening needs its own copy of the input.
    std::copy(px, px + 8, white);
    engine::desaturatePixels(px, 2);
    EXPECT_EQ(px[0], px[1]);
    EXPECT_EQ(px[0], 76); // 0.299 of full red
    EXPECT_EQ(px[3], 128);
    engine::whitenPixels(white, 2);
    EXPECT_EQ(white[4], 255);
    EXPECT_EQ(white[7], 0);
}

} // namespace
