#pragma once

#include "engine/core/Random.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

// Random helpers.
namespace MzU {

// A random integer in [start, end) other than `except`, drawn from the engine's source. A range
// that holds no other value is the caller's mistake: it is logged and start is returned,
// rather than drawing for ever.
int RandomExcept(int start, int end, int except);

// Shuffles a random-access list in place, with the engine's source like every game draw, so a
// seeded runtime shuffles the same way each time.
template <typename List>
void Shuffle(List& list) {
    auto n = static_cast<int>(std::size(list));
    while (n > 1) {
        const int k = engine::Random::range(0, n);
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        --n;
    }
}

// One element drawn with the engine's source, or a default value for an empty collection.
template <typename Collection>
auto GetRandom(const Collection& collection) -> std::decay_t<decltype(*std::begin(collection))> {
    using Value = std::decay_t<decltype(*std::begin(collection))>;
    const int index = engine::Random::range(0, static_cast<int>(std::size(collection)));
    auto it = std::begin(collection);
    for (int i = 0; i < index && it != std::end(collection); ++i) ++it;
    return it == std::end(collection) ? Value{} : *it;
}

// The same for a collection that may be absent.
template <typename Collection>
auto GetRandom(const Collection* collection) -> std::decay_t<decltype(*std::begin(*collection))> {
    if (!collection) return {};
    return GetRandom(*collection);
}

} // namespace MzU
