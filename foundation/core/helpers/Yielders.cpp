#include "foundation/core/helpers/Yielders.h"

#include "engine/core/World.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace {

// Keyed by the float's bits, so that every value (NaN included) has one entry; -0 is 0.
struct WaitCache {
    std::unordered_map<std::uint32_t, engine::WaitAwaiter> waits{10};
};

std::unordered_map<std::uint32_t, engine::WaitAwaiter>& cache() { return engine::World::get<WaitCache>().waits; }

} // namespace

engine::WaitAwaiter Yielders::Get(float seconds) {
    const std::uint32_t key = std::bit_cast<std::uint32_t>(seconds == 0.f ? 0.f : seconds);
    auto it = cache().find(key);
    if (it == cache().end()) it = cache().emplace(key, engine::Wait::seconds(seconds)).first;
    return it->second;
}

std::size_t Yielders::CachedCount() { return cache().size(); }
