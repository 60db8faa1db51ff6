/*
 * Feeds argument lists to the command line parser and checks what it reads, what it refuses and
 * how it words the refusal. One option table serves both the parser and the usage text, so the
 * placeholders in it turn up in error messages as well as in the help. A bad line does not throw
 * here: the object is still built, ok() turns false and error() holds the message. Window sizes go
 * through a separate static parser that returns an empty optional for bad text.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Kind = CommandLine::Kind;
// Each row gives the name, the kind of value, the placeholder shown for that value and the help
// text. A flag takes no value, so its placeholder is empty.
constexpr CommandLine::Option kOptions[] = {
    {"--headless", Kind::Flag, "", "no window"},
    {"--data-dir", Kind::Text, "PATH", "the data folder"},
    {"--frames", Kind::Count, "N", "frames to run"},
};

CommandLine parse(std::vector<const char*> args) {
    // Parsing skips the first argument as the program's name, so one is put in front; without it
    // the first real option would be lost. The list is taken by value to allow this.
    args.insert(args.begin(), "game");
    return CommandLine(static_cast<int>(args.size()), args.data(), kOptions);
}

TEST(CommandLine, ReadsFlagsAndValuesInEitherForm) {
    const auto line = parse({"--headless", "--data-dir", "/tmp/save", "--frames=120"});
    ASSERT_TRUE(line.ok()) << line.error();
    EXPECT_TRUE(line.has("--headless"));
    EXPECT_EQ(line.value("--data-dir"), "/tmp/save");
    EXPECT_EQ(line.intValue("--frames"), 120);
    // Asking for a name that is not in the table is allowed and reads as absent.
    EXPECT_FALSE(line.has("--fullscreen"));
    EXPECT_FALSE(line.value("--screenshot"));
}

TEST(CommandLine, BadLinesAreErrorsThatSayWhatIsExpected) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // The error is a fragment to be found in the message, not the whole of it. Counts accept plain
    // digits alone: a sign, a leading space or an exponent is refused, and 99999999999 is refused
    // because it does not fit a 32-bit int.
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames needs a whole number N"},
        {{"--frames", "abc"}, "got 'abc'"},
        {{"--frames", "1e3"}, "got '1e3'"},
        {{"--frames", "99999999999"}, "got '99999999999'"},
        {{"--frames", "+5"}, "got '+5'"},
        {{"--frames", " 5"}, "got ' 5'"},
        {{"--frames"}, "--frames needs a whole number N"},
        {{"--frames="}, "got an empty one"},
        // A value never swallows the next option.
        {{"--data-dir", "--frames", "10"}, "--data-dir needs a value PATH"},
        {{"--data-dir", ""}, "got an empty one"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"-x"}, "unknown option -x"},
        {{"save"}, "unexpected argument 'save'"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const auto line = parse(c.args);
        EXPECT_FALSE(line.ok());
        EXPECT_NE(line.error().find(c.error), std::string::npos) << line.error();
    }
}

TEST(CommandLine, HelpIsAskedForAndTheUsageListsEveryOption) {
    EXPECT_TRUE(parse({"--help"}).helpRequested());
    EXPECT_TRUE(parse({"-h"}).helpRequested());
    EXPECT_FALSE(parse({"--headless"}).helpRequested());
    const std::string usage = CommandLine::usage("game", kOptions);
    for (const char* part : {"--headless", "--data-dir PATH", "--frames N", "frames to run", "--help"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
}

TEST(CommandLine, WindowSizesAreStrict) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    // The separator may be x or X, and both sides must be positive. Rows marked false carry zeros
    // that are not compared, since there is no size to look at.
    const Case cases[] = {
        {"640x480", true, 640, 480},   {"800X600", true, 800, 600}, {"1x1", true, 1, 1},
        {"0x0", false, 0, 0},          {"-5x100", false, 0, 0},     {"640x480junk", false, 0, 0},
        {"640x", false, 0, 0},         {"x480", false, 0, 0},       {"640*480", false, 0, 0},
        {"99999x480", false, 0, 0},    {"", false, 0, 0},           {"640x480x2", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto size = CommandLine::parseSize(c.text);
        // An ASSERT here leaves the whole test at the first wrong row, so later rows are not
        // tried.
        ASSERT_EQ(size.has_value(), c.valid);
        if (size) {
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}

} // namespace
} // namespace engine
