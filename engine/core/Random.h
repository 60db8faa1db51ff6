#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one source of randomness, so that a seed replays a game, a test or a benchmark
// exactly. Unseeded it starts from the generator's standard seed; the game seeds it at start.
// Draws are made from the generator's raw output rather than std distributions, whose results
// differ between standard libraries, so a seed gives the same draws on desktop and Android.
// Main thread only.
class Random {
public:
    static void seed(std::uint32_t seed);

    // In [a, b); a when b <= a.
    static int range(int a, int b);
    // Between a and b with both ends included, in either order.
    static float range(float a, float b);
    // In [0, 1], both ends included.
    static float value();
    // True with probability p: never for p <= 0, always for p >= 1.
    static bool chance(float p);
};

// A generator of its own, for code that needs a private sequence (a level's layout from its
// number). Its seeded sequences are its own, not those of any other library's generator.
class Rng final {
public:
    // Seeded from Random, so tests that seed Random stay repeatable.
    Rng();
    explicit Rng(int seed);

    // In [0, INT_MAX).
    int next();
    // In [0, maxExclusive); 0 when maxExclusive <= 0.
    int next(int maxExclusive);
    // In [min, maxExclusive); min when maxExclusive <= min.
    int next(int min, int maxExclusive);
    // In [0, 1).
    double nextDouble();

private:
    std::mt19937 engine_;
};

} // namespace engine
