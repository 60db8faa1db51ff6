/*
 * Compares the engine's easing functions with formulas kept in a table, and checks the mapping
 * between curves and their names. Each table row becomes one parameterised test that samples the
 * inside of the curve. Both ends are checked apart from the table, by a loop over the whole enum
 * that demands exact values. The last test captures the log to see which name lookups warn.
 */
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using engine::Ease;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// The textbook curves, written out independently of the library.
struct Curve {
    Ease ease;
    std::function<double(double)> f;
};
// GoogleTest finds this by argument-dependent lookup and prints the curve's name instead of the
// raw bytes of the struct.
void PrintTo(const Curve& c, std::ostream* os) { *os << engine::easeName(c.ease); }

// Some of these formulas miss their ends slightly: InExpo gives 2^-10, about 0.001, at t = 0. They
// therefore serve only for points between the ends.
const Curve kCurves[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3); }},
    {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, [](double t) { return (1 - std::cos(t * kPi)) / 2; }},
    {Ease::InExpo, [](double t) { return std::pow(2, 10 * (t - 1)); }},
    {Ease::OutExpo, [](double t) { return 1 - std::pow(2, -10 * t); }},
    {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InBack, [](double t) { return t * t * ((kBack + 1) * t - kBack); }},
    {Ease::OutBack, [](double t) { return 1 + (t - 1) * (t - 1) * ((kBack + 1) * (t - 1) + kBack); }},
    {Ease::InOutBack,
     [](double t) {
         // The two halves meet at t = 0.5 whatever s is: the first gives ((s + 1) - s) / 2 = 0.5
         // and the second gives (-(s + 1) + s + 2) / 2 = 0.5.
         const double s = kBack * 1.525;
         if (t < 0.5) return std::pow(2 * t, 2) * ((s + 1) * 2 * t - s) / 2;
         return (std::pow(2 * t - 2, 2) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
     }},
    {Ease::OutElastic,
     [](double t) { return std::pow(2, -10 * t) * std::sin((t - 0.075) * 2 * kPi / 0.3) + 1; }},
    {Ease::InBounce, [](double t) { return 1 - bounceOut(1 - t); }},
    {Ease::OutBounce, bounceOut},
    {Ease::InOutBounce, [](double t) { return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2; }},
};

class EaseCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EaseCurve, MatchesTheTextbookCurveInside) {
    const Curve& c = GetParam();
    // The sample 0.5 is where the in-out curves switch to their second half. The tolerance leaves
    // room for the engine working in float while the table works in double.
    for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
        EXPECT_NEAR(engine::evaluateEase(c.ease, static_cast<float>(t)), c.f(t), 2e-5)
            << engine::easeName(c.ease) << " at " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Named, EaseCurve, ::testing::ValuesIn(kCurves),
                         [](const ::testing::TestParamInfo<Curve>& tp) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, so easeName has to keep to that.
                             return std::string(engine::easeName(tp.param.ease));
                         });

TEST(Ease, EveryCurveEndsExactlyAndItsNameReadsBack) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        // Relies on the enum values running from 0 to kEaseCount - 1 without gaps.
        const auto ease = static_cast<Ease>(i);
        // Exact comparison on purpose: a tween that ends must land on its end value, not close to
        // it.
        EXPECT_EQ(engine::evaluateEase(ease, 0.f), 0.f) << engine::easeName(ease);
        EXPECT_EQ(engine::evaluateEase(ease, 1.f), 1.f) << engine::easeName(ease);
        EXPECT_EQ(engine::easeByName(engine::easeName(ease)), ease);
    }
}

TEST(Ease, NamesFromDataIgnoreCaseAndUnknownOnesFallBackWithAWarning) {
    engine::LogCapture log;
    EXPECT_EQ(engine::easeByName("outcubic"), Ease::OutCubic);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(engine::easeByName("OutWobble"), engine::kDefaultEase);
    // The second argument takes the place of kDefaultEase as the fallback, yet the miss still
    // warns, which brings the count to 2.
    EXPECT_EQ(engine::easeByName("", Ease::Linear), Ease::Linear);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "OutWobble"));
}

} // namespace
