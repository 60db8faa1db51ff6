/*
 * Tables of patterns and numbers check the two text helpers of the screens: formatText, which
 * fills numbered placeholders, and generalText, which writes a number in its short form. They
 * cover the filled placeholders, the ones that must stay as written with a warning, and the
 * rounding of fractions.
 */
#include "engine/core/Log.h"
#include "foundation/core/enums/BattleEnums.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/TextFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextFormatTest, FillsPlaceholdersWithTextsNumbersAndNames) {
    struct Row {
        std::string actual;
        std::string expected;
    };
    // An argument may be used twice or out of order. An enum value without a name, such as 9,
    // falls back to its number, and doubled braces stand for one literal brace, so three around 0
    // give {5}.
    const Row table[] = {
        {formatText(GameString::LEVEL, 12), "Level 12"},
        {formatText(GameString::PercentString, 3, 7), "3/7"},
        {formatText(GameString::CRAFT_TIME_FORMAT_HOUR_AND_MIN, 2, 5), "2h5min"},
        {formatText("{1}-{0}-{1}", "a", std::string("b")), "b-a-b"},
        {formatText("number_star_{0}_{1}", 40, LEVEL_DIFFICULT::HELL), "number_star_40_HELL"},
        {formatText("{0}", static_cast<LEVEL_DIFFICULT>(9)), "9"},
        {formatText("{0} {1} {2}", 0.1f, 2.5, -3), "0.1 2.5 -3"},
        {formatText("{0}", true), "True"},
        {formatText("{{{0}}}", 5), "{5}"},
        {formatText("no placeholders"), "no placeholders"},
    };
    for (const auto& row : table) EXPECT_EQ(row.actual, row.expected);
}

TEST(TextFormatTest, PlaceholdersWithoutArgumentsStayAndAreLogged) {
    struct Row {
        const char* pattern;
        const char* expected;
    };
    const Row table[] = {
        {"Login and claim {0} {1} now", "Login and claim 7 {1} now"},
        {"{x} and {0}", "{x} and 7"},
        {"open {", "open {"},
        {"{-1}", "{-1}"},
        {"{0:N0}", "{0:N0}"},
    };
    // Each pattern gets the single argument 7, so only {0} can be filled. The capture is new for
    // each row, which makes the expected warning one per pattern.
    for (const auto& row : table) {
        engine::LogCapture log;
        EXPECT_EQ(formatText(row.pattern, 7), row.expected) << row.pattern;
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << row.pattern;
    }
}

} // namespace

TEST(TextFormatTest, TheScreensGeneralFormatHidesTheNoiseOfBinaryFractions) {
    struct Row {
        std::string actual;
        const char* expected;
    };
    // In binary, 12.5 - 10.1 comes out slightly above 2.4, and the text must hide that. Negative
    // zero loses its sign.
    const Row table[] = {
        {generalText(0.125f * 100.f), "12.5"},
        {generalText((0.05f + 0.105f) * 100.f), "15.5"},
        {generalText(4.9f), "4.9"},
        {generalText(50.f), "50"},
        {generalText(12.5 - 10.1), "2.4"},
        {generalText(7.3), "7.3"},
        {generalText(-5.0), "-5"},
        {generalText(-0.0), "0"},
    };
    for (const auto& row : table) EXPECT_EQ(row.actual, row.expected);
}
