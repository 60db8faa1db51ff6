/*
 * Runs one table of texts through four ways of reading a colour and checks each for a match or a
 * refusal. The wrappers give the readers, two of which need a HexForms argument, one signature, so
 * a row can carry its reader beside the text and the expected colour. A row expecting std::nullopt
 * says the text must be refused, not read as some fallback colour.
 */
#include "engine/render/ParseColor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using engine::Color;

namespace {

// The readers share their digits and differ in forms and names; each row pins one difference.
struct ReaderCase {
    const char* name;
    std::function<std::optional<Color>(std::string_view)> read;
    const char* text;
    std::optional<Color> expected;
};

const auto kData = [](std::string_view t) { return engine::parseColor(t); };
const auto kTag = [](std::string_view t) { return engine::parseTagColor(t); };
const auto kStrict = [](std::string_view t) { return engine::parseHexColor(t, engine::HexForms::Strict); };
const auto kLoose = [](std::string_view t) { return engine::parseHexColor(t, engine::HexForms::Loose); };

// Short hex doubles each digit: #F80 is FF, 88, 00, so 255, 136 and 0, and the fourth digit of
// #F808 gives an alpha of 136 / 255. Long hex takes pairs, so 80 at the end is 128 / 255.
const ReaderCase kReaders[] = {
    {"DataGreenIsTheEngineGreen", kData, "green", Color{0, 1, 0, 1}},
    {"TagGreenIsTheWebGreen", kTag, "green", Color{0, 128.f / 255, 0, 1}},
    {"DataNamesAreCaseSensitive", kData, "Red", std::nullopt},
    {"TagNamesAreNot", kTag, "Red", Color{1, 0, 0, 1}},
    {"DataHasNoShortHex", kData, "#F80", std::nullopt},
    {"TagTakesShortHex", kTag, "#F80", Color{1, 136.f / 255, 0, 1}},
    {"TagShortHexWithAlpha", kTag, "#F808", Color{1, 136.f / 255, 0, 136.f / 255}},
    {"TagNeedsTheHashForHex", kTag, "FF8800", std::nullopt},
    {"StrictNeedsTheHash", kStrict, "FF8800", std::nullopt},
    {"StrictHasNoShortHex", kStrict, "#FFF", std::nullopt},
    {"StrictKnowsNoNames", kStrict, "red", std::nullopt},
    {"StrictLongHex", kStrict, "#FF880080", Color{1, 136.f / 255, 0, 128.f / 255}},
    {"LooseWithoutTheHash", kLoose, "fff", Color{1, 1, 1, 1}},
    {"LooseLoneHash", kLoose, "#", std::nullopt},
    {"LooseFiveDigits", kLoose, "#12345", std::nullopt},
};

class ColorReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ColorReaders, ReadTheirOwnForms) {
    const ReaderCase& c = GetParam();
    std::optional<Color> parsed = c.read(c.text);
    // A mismatch stops the test here, so past the next line both values exist and may be
    // dereferenced.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (!parsed) return;
    EXPECT_NEAR(parsed->r, c.expected->r, 1e-6f);
    EXPECT_NEAR(parsed->g, c.expected->g, 1e-6f);
    EXPECT_NEAR(parsed->b, c.expected->b, 1e-6f);
    EXPECT_NEAR(parsed->a, c.expected->a, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, ColorReaders, ::testing::ValuesIn(kReaders),
                         [](const auto& tp) { return std::string(tp.param.name); });

} // namespace
