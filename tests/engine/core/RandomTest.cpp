/*
 * Tests the global Random and the separate Rng generator: replay from a seed, bounds, spread and
 * the results of odd arguments. The fixture gives Random a fixed seed before each test, so the
 * statistical checks come out the same on every run. An Rng made without a seed follows the global
 * one, while one made with a seed depends on that alone.
 */
#include "engine/core/Random.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace engine {
namespace {

// Enough draws to tell a wrong spread from chance: at a probability of 0.5 the standard error over
// 4000 draws is about 0.008, well inside the tolerance of 0.03 used below.
constexpr int kDraws = 4000;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::seed(20240601); }
};

// Mixes the kinds of draw so that one ignoring the seed would show up when two lists are compared.
// A double holds every int and float exactly, so nothing is lost by storing them together.
std::vector<double> mixedDraws() {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::range(-1000, 1000));
        out.push_back(Random::range(-2.0f, 3.0f));
        out.push_back(Random::value());
        out.push_back(Random::chance(0.3f) ? 1 : 0);
        out.push_back(Rng().next());
    }
    return out;
}

TEST_F(RandomTest, SameSeedReplaysTheSameDraws) {
    Random::seed(77);
    const auto first = mixedDraws();
    Random::seed(77);
    EXPECT_EQ(mixedDraws(), first);
    Random::seed(78);
    EXPECT_NE(mixedDraws(), first);
}

// Pinned so that the draws stay the same on every standard library and build: saved replays
// and benchmark baselines depend on them.
TEST_F(RandomTest, DrawsDoNotDependOnTheStandardLibrary) {
    Random::seed(5489);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(Random::range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{81, 13, 90, 83, 12}));
}

TEST_F(RandomTest, IntRangeStaysInBoundsAndReachesEveryValue) {
    struct Case {
        int a;
        int b;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {-10, -3}, {7, 8}, {3, 3}, {10, 2}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range(" << c.a << ", " << c.b << ")");
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int v = Random::range(c.a, c.b);
            // An empty or reversed range gives its first argument, so (3, 3) gives 3 and (10, 2)
            // gives 10. Otherwise the upper bound is left out: (7, 8) gives just 7.
            if (c.b <= c.a) {
                ASSERT_EQ(v, c.a);
            } else {
                ASSERT_GE(v, c.a);
                ASSERT_LT(v, c.b);
            }
            seen.insert(v);
        }
        // The span is taken in 64 bits because INT_MAX - INT_MIN does not fit an int. Only narrow
        // ranges are checked for completeness: ten values get about 400 draws each, while a wide
        // range can't be covered by 4000.
        if (c.b > c.a && std::int64_t{c.b} - c.a <= 20) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a));
        }
    }
}

// A span of three quarters of 2^32: reducing by modulo would put half of all draws in the
// lowest third of it.
TEST_F(RandomTest, IntRangeHasNoModuloBias) {
    const int low = INT_MIN;
    const int high = 1 << 30; // INT_MIN + 3 * 2^30
    const int lowestThirdEnd = INT_MIN + (1 << 30);
    int inLowestThird = 0;
    for (int i = 0; i < kDraws; ++i) inLowestThird += Random::range(low, high) < lowestThirdEnd ? 1 : 0;
    // By modulo, the 4 * 2^30 raw values would fold onto 3 * 2^30 with the last quarter landing on
    // the lowest third again, making its share 2/4 instead of 1/3. A tolerance of 0.04 keeps the
    // two well apart.
    EXPECT_NEAR(static_cast<double>(inLowestThird) / kDraws, 1.0 / 3.0, 0.04);
}

TEST_F(RandomTest, FloatRangeStaysBetweenItsEndsInEitherOrder) {
    struct Case {
        float a;
        float b;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {5.0f, -5.0f}, {3.0f, 3.0f}, {0.001f, 0.002f}, {-FLT_MAX, FLT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range(" << c.a << "f, " << c.b << "f)");
        const float lo = std::min(c.a, c.b);
        const float hi = std::max(c.a, c.b);
        // Each starts at the opposite end, so the first draw in range replaces both.
        float smallest = hi;
        float largest = lo;
        for (int i = 0; i < kDraws; ++i) {
            const float v = Random::range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        // Spread over the whole span, not bunched at one end.
        const double span = double{hi} - lo;
        // span is a double because 2 * FLT_MAX would overflow a float. That 4000 even draws all
        // miss an outer twentieth is practically impossible. With equal ends the span is 0, and
        // both checks compare with that one value.
        EXPECT_LE(smallest, lo + span * 0.05);
        EXPECT_GE(largest, hi - span * 0.05);
    }
}

TEST_F(RandomTest, ValueStaysInUnitInterval) {
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        // 1 itself is allowed here, unlike in Rng::nextDouble(), which is checked to stay below
        // it.
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, ChanceMatchesItsProbability) {
    struct Case {
        float p;
        double expected;
        double tolerance;
    };
    // Probabilities outside 0 to 1 act like the nearer end: -1 never hits and 2 always does. There
    // and at the ends the tolerance is 0, so a single wrong draw fails; 0.25 and 0.5 leave room
    // for chance.
    const Case cases[] = {{-1.0f, 0.0, 0.0}, {0.0f, 0.0, 0.0}, {0.25f, 0.25, 0.03}, {0.5f, 0.5, 0.03}, {1.0f, 1.0, 0.0}, {2.0f, 1.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chance(" << c.p << ")");
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) hits += Random::chance(c.p) ? 1 : 0;
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.expected, c.tolerance);
    }
}

TEST_F(RandomTest, RngWithSameSeedRepeatsAndDefaultOnesFollowTheEngineSeed) {
    Rng a(-12345);
    Rng b(-12345);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());

    Random::seed(9);
    Rng first;
    // Puts Random back to where it was before first was made, so that again starts from the same
    // state.
    Random::seed(9);
    Rng again;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(first.nextDouble(), again.nextDouble());
}

TEST_F(RandomTest, RngStaysInBounds) {
    struct Case {
        std::optional<int> min; // none: the one-argument next(max)
        int max;
        int expectedLow;
        int expectedHigh; // inclusive
        bool logsError;
    };
    // The lower bound is included and the upper is not, so (-20, -10) gives -20 to -11. Equal
    // bounds give that value without an error, while the reversed (8, 3) gives 8 and logs one.
    // With a single argument 0 gives 0 quietly, and -4 gives 0 with an error.
    const Case cases[] = {
        {{}, 10, 0, 9, false},     {{}, 1, 0, 0, false},      {{}, 0, 0, 0, false},
        {{}, -4, 0, 0, true},      {-20, -10, -20, -11, false}, {5, 6, 5, 5, false},
        {5, 5, 5, 5, false},       {8, 3, 8, 8, true},        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
    };
    Rng rng(1);
    // Bad bounds log on every draw; keep that off the test output.
    struct QuietStderr {
        // Done through a constructor and destructor so that stderr comes back on even when a
        // failed ASSERT leaves the test early.
        QuietStderr() { Log::setStderrEnabled(false); }
        ~QuietStderr() { Log::setStderrEnabled(true); }
    } quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "next(" << c.min.value_or(0) << ", " << c.max << ")");
        // A new capture for each case keeps the errors of one out of the count of the next.
        LogCapture log;
        for (int i = 0; i < 500; ++i) {
            const int v = c.min ? rng.next(*c.min, c.max) : rng.next(c.max);
            ASSERT_GE(v, c.expectedLow);
            ASSERT_LE(v, c.expectedHigh);
        }
        EXPECT_EQ(log.count(LogLevel::Error) > 0, c.logsError);
    }
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_GE(rng.next(), 0);
        // Without arguments the result runs from 0 to INT_MAX - 1. This is a second draw, not the
        // one checked above.
        ASSERT_LT(rng.next(), INT_MAX);
        const double d = rng.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

} // namespace
} // namespace engine
