/*
 * Feeds marked-up strings to the rich text parser and checks the runs that come back. A table of
 * cases drives one parameterised test, which compares the runs in order by text, colour and face.
 * Markup that is unknown, malformed or unpaired is expected to survive as literal text. Two plain
 * tests below the table cover stripping the tags and reading hex colours.
 */
#include "engine/render/ParseColor.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using engine::Color;
using engine::TextFace;
using engine::TextRun;

namespace {

constexpr Color kBase{0.5f, 0.5f, 0.5f, 1.f};
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
// The alpha is 0x80 / 0xFF, which is 128 / 255, to match the #0000ff80 in the table.
constexpr Color kHalfBlue{0.f, 0.f, 1.f, 128.f / 255.f};
// The fields are bold, italic and size; a size of 0 marks a run that no size tag covers.
constexpr TextFace kBold{true, false, 0.f};
constexpr TextFace kItalic{false, true, 0.f};
constexpr TextFace kBoldItalic{true, true, 0.f};

struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextRun> expected;
};

// GoogleTest prints a failing parameter through this operator, so the report shows the case name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const RichCase& c) { return out << c.name; }

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, SplitsIntoColourAndFaceRuns) {
    std::vector<TextRun> runs = engine::ui::parseRichText(GetParam().text, kBase);
    // This has to be fatal, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(runs.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runs[i].text, GetParam().expected[i].text);
        const Color& got = runs[i].color;
        const Color& want = GetParam().expected[i].color;
        // The tolerance is finer than one 8-bit colour step (1/255, about 0.004), so a channel
        // that is off by one still fails.
        EXPECT_NEAR(got.r, want.r, 1e-3f);
        EXPECT_NEAR(got.g, want.g, 1e-3f);
        EXPECT_NEAR(got.b, want.b, 1e-3f);
        EXPECT_NEAR(got.a, want.a, 1e-3f);
        EXPECT_EQ(runs[i].face, GetParam().expected[i].face);
    }
}

// In "Nested", closing the green tag brings back the enclosing red for "c", and closing the red
// brings back kBase for "d". In "RepeatedBoldStaysBoldInside", the inner close leaves the outer
// bold in force, so "a" and "b" share a face and come out as the single run "ab". In the crossed
// case the colour pair wins, and both bold tags stay as text on either side of its end.
const RichCase kRichCases[] = {
    {"Plain", "Killed 3/10", {{"Killed 3/10", kBase}}},
    {"Empty", "", {}},
    {"HexColour", "<color=#FF0000>Killed</color>\n3/10", {{"Killed", kRed}, {"\n3/10", kBase}}},
    {"HexWithAlpha", "a<color=#0000ff80>b</color>", {{"a", kBase}, {"b", kHalfBlue}}},
    {"ShortHex", "<color=#0f0>go</color>", {{"go", kGreen}}},
    {"NamedColour", "<color=white>Killed</color> 5", {{"Killed", kWhite}, {" 5", kBase}}},
    {"QuotedValue", "<color=\"red\">x</color>", {{"x", kRed}}},
    {"Nested",
     "<color=red>a<color=#00FF00>b</color>c</color>d",
     {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
    {"StyleTags",
     "<b>bold</b> <i>it</i> <size=30>big</size>",
     {{"bold", kBase, kBold}, {" ", kBase}, {"it", kBase, kItalic}, {" ", kBase}, {"big", kBase, {false, false, 30.f}}}},
    {"StyleInsideColour", "<color=red><b>x</b>y</color>", {{"x", kRed, kBold}, {"y", kRed}}},
    {"NestedStyles",
     "<b>a<i>b<size=20>c</size></i></b>",
     {{"a", kBase, kBold}, {"b", kBase, kBoldItalic}, {"c", kBase, {true, true, 20.f}}}},
    {"NestedSizesRestoreTheOuter",
     "<size=40>a<size=20>b</size>c</size>",
     {{"a", kBase, {false, false, 40.f}}, {"b", kBase, {false, false, 20.f}}, {"c", kBase, {false, false, 40.f}}}},
    {"RepeatedBoldStaysBoldInside", "<b><b>a</b>b</b>c", {{"ab", kBase, kBold}, {"c", kBase}}},
    {"ValueOnBoldIsText", "<b=1>x</b>", {{"<b=1>x</b>", kBase}}},
    {"ZeroSizeIsText", "<size=0>x</size>", {{"<size=0>x</size>", kBase}}},
    {"UnclosedBoldIsText", "<b>x", {{"<b>x", kBase}}},
    {"FractionalSize", "<size=22.5>x</size>", {{"x", kBase, {false, false, 22.5f}}}},
    {"UnknownTagIsText", "<u>under</u>", {{"<u>under</u>", kBase}}},
    {"BadColourIsText", "<color=#zzzzzz>x</color>", {{"<color=#zzzzzz>x</color>", kBase}}},
    {"MissingColourValueIsText", "<color>x</color>", {{"<color>x</color>", kBase}}},
    {"BadSizeIsText", "<size=big>x</size>", {{"<size=big>x</size>", kBase}}},
    {"UnclosedIsText", "<color=red>open", {{"<color=red>open", kBase}}},
    {"StrayCloseIsText", "done</color>", {{"done</color>", kBase}}},
    {"CrossedTagsKeepTheOuterPair",
     "<color=red><b>x</color></b>",
     {{"<b>x", kRed}, {"</b>", kBase}}},
    {"LoneAngleBrackets", "a < b > c", {{"a < b > c", kBase}}},
    {"NoClosingBracket", "5 <color=red", {{"5 <color=red", kBase}}},
    {"AngleBeforeTag", "1<<color=red>2</color>", {{"1<", kBase}, {"2", kRed}}},
    {"UpperCaseTag", "<COLOR=red>x</COLOR>", {{"x", kRed}}},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextParsing, ::testing::ValuesIn(kRichCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(RichText, StripKeepsWhatIsShown) {
    // The two closed pairs vanish, while the unclosed italic tag stays because it would also be
    // shown as text.
    EXPECT_EQ(engine::ui::stripRichText("<color=red>Stage</color> <b>2-3</b> <i>HARD"), "Stage 2-3 <i>HARD");
}

TEST(HexColor, ParsesTheUsualForms) {
    auto c = engine::parseHexColor("#336699CC");
    // Fatal, since the optional is dereferenced on the next lines.
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->r, 0x33 / 255.f, 1e-6f);
    EXPECT_NEAR(c->g, 0x66 / 255.f, 1e-6f);
    EXPECT_NEAR(c->b, 0x99 / 255.f, 1e-6f);
    EXPECT_NEAR(c->a, 0xCC / 255.f, 1e-6f);
    // The leading # may be left out, but five digits or a digit beyond F give no colour.
    EXPECT_TRUE(engine::parseHexColor("336699"));
    EXPECT_FALSE(engine::parseHexColor("#33669"));
    EXPECT_FALSE(engine::parseHexColor("#33669G"));
    EXPECT_FALSE(engine::parseHexColor(""));
    EXPECT_FALSE(engine::parseTagColor("notacolour"));
}

} // namespace
