#include "engine/core/Random.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

std::mt19937& shared() {
    static std::mt19937 engine;
    return engine;
}

std::uint32_t bits(std::mt19937& g) { return static_cast<std::uint32_t>(g()); }

// Uniform in [0, n) for n > 0, by Lemire's multiply-and-reject: no modulo bias and rarely a
// second draw.
std::uint32_t below(std::mt19937& g, std::uint32_t n) {
    std::uint64_t m = std::uint64_t{bits(g)} * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        const std::uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = std::uint64_t{bits(g)} * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int between(std::mt19937& g, int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(std::int64_t{b} - a);
    return static_cast<int>(std::int64_t{a} + below(g, span));
}

} // namespace

void Random::seed(std::uint32_t seed) { shared().seed(seed); }

int Random::range(int a, int b) { return between(shared(), a, b); }

float Random::range(float a, float b) {
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    // In double, so that the span of two far-apart floats does not overflow.
    const double x = double{lo} + (double{hi} - double{lo}) * double{value()};
    return std::clamp(static_cast<float>(x), lo, hi);
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, and dividing by the largest makes 1 reachable.
    return static_cast<float>(bits(shared()) >> 8) / 16777215.0f;
}

bool Random::chance(float p) {
    // A draw in [0, 1) below p: p = 1 always passes, p = 0 never does.
    return bits(shared()) < double{p} * 4294967296.0;
}

Rng::Rng() : Rng(Random::range(0, INT_MAX)) {}

Rng::Rng(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

int Rng::next() { return between(engine_, 0, INT_MAX); }

int Rng::next(int maxExclusive) {
    if (maxExclusive < 0) Log::error("Rng::next: negative bound ", maxExclusive);
    return between(engine_, 0, maxExclusive);
}

int Rng::next(int min, int maxExclusive) {
    if (maxExclusive < min) Log::error("Rng::next: bound ", maxExclusive, " below minimum ", min);
    return between(engine_, min, maxExclusive);
}

double Rng::nextDouble() {
    // 53 random bits, the full precision of a double.
    const std::uint32_t high = bits(engine_) >> 5;
    const std::uint32_t low = bits(engine_) >> 6;
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

} // namespace engine
