/*
 * Checks text on its way to the screen: how layoutText breaks coloured runs into lines, where
 * alignment puts a line or a block, what colour strings parse to, and which draw command a
 * TextMesh produces. Layout gets its measuring function as an argument, so its tests pass a
 * made-up fixed-width metric and need no font. The TextMesh test alone builds a scene object and
 * reads the draw list of a frame from the render fixture.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParseColor.h"
#include "engine/render/TextMesh.h"
#include "support/RenderFixture.h"

#include <optional>

using engine::Color;
using engine::TextRun;
using engine::Vec2;
using render_test::near;
using render_test::RenderFixture;

namespace {

// Every character is 10 pixels wide; lines are 20 tall.
const engine::TextMetrics kMono{[](std::string_view s) { return 10.f * static_cast<float>(engine::utf8Length(s)); },
                                20.f, 0.f, {}};

// Joins the segments of a line, so the wrap tests compare plain text however a line was cut up. A
// blank line still gives an empty string, which keeps the line count right.
std::vector<std::string> lineTexts(const engine::TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& s : line.segments) text += s.text;
        out.push_back(text);
    }
    return out;
}

// A wrap of 0 means no limit. The size is the widest line by the number of lines: "hello big" has
// 9 characters, so 90, and two lines of 20 make 40.
struct WrapCase {
    const char* name;
    std::string text;
    float wrap;
    std::vector<std::string> lines;
    Vec2 size;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksIntoLines) {
    auto layout = engine::layoutText({{GetParam().text, Color::white()}}, GetParam().wrap, kMono);
    EXPECT_EQ(lineTexts(layout), GetParam().lines);
    EXPECT_TRUE(near(layout.size, GetParam().size));
}

// In Fits the limit equals the width, 11 characters of 10, so a line may fill it exactly. The
// space at a break belongs to neither line. A word longer than the limit stays whole, so the block
// can come out wider than asked: 80 against 50. The last row has five bytes but three characters,
// hence 30.
INSTANTIATE_TEST_SUITE_P(
    Table, TextWrap,
    ::testing::Values(WrapCase{"NoWrap", "hello world", 0, {"hello world"}, {110, 20}},
                      WrapCase{"Fits", "hello world", 110, {"hello world"}, {110, 20}},
                      WrapCase{"WrapsBetweenWords", "hello big world", 100, {"hello big", "world"}, {90, 40}},
                      WrapCase{"LongWordAlone", "a enormous b", 50, {"a", "enormous", "b"}, {80, 60}},
                      WrapCase{"Newlines", "one\n\ntwo", 0, {"one", "", "two"}, {30, 60}},
                      WrapCase{"Utf8CountsCodePoints", "\xc3\xa9t\xc3\xa9", 0, {"\xc3\xa9t\xc3\xa9"}, {30, 20}}),
    [](const ::testing::TestParamInfo<WrapCase>& tp) { return std::string(tp.param.name); });

TEST(TextLayout, RunsKeepTheirColours) {
    Color red{1, 0, 0, 1};
    auto layout = engine::layoutText({{"Deal ", Color::white()}, {"50", red}, {" damage", Color::white()}}, 0, kMono);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& segments = layout.lines[0].segments;
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[1].text, "50");
    EXPECT_EQ(segments[1].color, red);
    // x counts from the start of the line, trailing spaces of earlier runs included: "Deal " takes
    // 5 × 10 = 50, then "50" adds 20 and puts the next run at 70.
    EXPECT_FLOAT_EQ(segments[1].x, 50.f);
    EXPECT_FLOAT_EQ(segments[2].x, 70.f);
}

// A line of 50 in a box from 100 to 300 starts at 100, at 100 + (200 - 50) / 2 = 175, or at 300 -
// 50 = 250. With y upward, the top of a block of 40 in a box from 0 to 100 is 100, 70 or 40.
TEST(TextLayout, Alignment) {
    EXPECT_FLOAT_EQ(engine::alignedLineX(engine::TextAlign::UpperLeft, 100, 200, 50), 100);
    EXPECT_FLOAT_EQ(engine::alignedLineX(engine::TextAlign::MiddleCenter, 100, 200, 50), 175);
    EXPECT_FLOAT_EQ(engine::alignedLineX(engine::TextAlign::LowerRight, 100, 200, 50), 250);
    EXPECT_FLOAT_EQ(engine::alignedBlockTop(engine::TextAlign::UpperLeft, 0, 100, 40), 100);
    EXPECT_FLOAT_EQ(engine::alignedBlockTop(engine::TextAlign::MiddleLeft, 0, 100, 40), 70);
    EXPECT_FLOAT_EQ(engine::alignedBlockTop(engine::TextAlign::LowerLeft, 0, 100, 40), 40);
}

TEST(NullRenderBackend, MeasuresWithItsDocumentedMetric) {
    engine::NullRenderBackend backend;
    // The longer line sets the width, 4 × 0.55 × 20 = 44, and two lines of 1.2 × 20 give a height
    // of 48.
    Vec2 size = backend.measureText("abcd\nab", 20.f);
    EXPECT_TRUE(near(size, {4 * 0.55f * 20.f, 2 * 1.2f * 20.f}));
}

// An empty expected means the text must be refused.
struct ColorCase {
    const char* text;
    std::optional<Color> expected;
};

class ColorParsing : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorParsing, HexAndNames) {
    auto parsed = engine::parseColor(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value()) << GetParam().text;
    // Both sides are empty here, as the ASSERT above made sure they agree, and there is no colour
    // to compare.
    if (!parsed) return;
    EXPECT_NEAR(parsed->r, GetParam().expected->r, 1e-6f);
    EXPECT_NEAR(parsed->g, GetParam().expected->g, 1e-6f);
    EXPECT_NEAR(parsed->b, GetParam().expected->b, 1e-6f);
    EXPECT_NEAR(parsed->a, GetParam().expected->a, 1e-6f);
}

// Six digits give an opaque colour, eight put alpha last (40 is 64). Hex digits may be of either
// case, but "White" with a capital is refused, as are the three-digit form and digits without the
// #.
INSTANTIATE_TEST_SUITE_P(Table, ColorParsing,
                         ::testing::Values(ColorCase{"#FF8000", Color{1, 128.f / 255, 0, 1}},
                                           ColorCase{"#ff800040", Color{1, 128.f / 255, 0, 64.f / 255}},
                                           ColorCase{"white", Color{1, 1, 1, 1}},
                                           ColorCase{"cyan", Color{0, 1, 1, 1}}, ColorCase{"#FFF", std::nullopt},
                                           ColorCase{"#12345G", std::nullopt}, ColorCase{"FF8000", std::nullopt},
                                           ColorCase{"", std::nullopt}, ColorCase{"White", std::nullopt}));

TEST_F(RenderFixture, TextMeshSizeFollowsFontSizeCharacterSizeAndScale) {
    engine::Object& o = engine::Object::create("damage");
    o.transform().setPosition({1, 0, 0});
    o.transform().setLocalScale({2, 2, 1});
    auto& t = o.addComponent<engine::TextMesh>();
    t.text = "120";
    t.fontSize = 20;
    t.characterSize = 0.25f;
    t.color = Color{1, 0, 0, 0.5f};
    t.alignment = engine::TextAlign::LowerCenter;
    const auto& list = frame();
    ASSERT_EQ(list.size(), 1u);
    const auto& d = list.commands()[0];
    EXPECT_EQ(d.kind, engine::DrawCommand::Kind::Text);
    // 20 * 0.25 / 10 = 0.5 units, doubled by the scale: one unit, 72 pixels.
    EXPECT_NEAR(d.fontSize, 72.f, 1e-3f);
    // At 72 pixels per unit, x = 1 lies 72 pixels right of the screen centre: 640 + 72 = 712.
    EXPECT_TRUE(near(d.center, {712, 360}));
    EXPECT_EQ(d.align, engine::TextAlign::LowerCenter);
    EXPECT_EQ(d.color, t.color);
    ASSERT_EQ(d.runs.size(), 1u);
    EXPECT_EQ(d.runs[0].text, "120");
}

} // namespace
