/*
 * Redraws until the value differs from the excluded one, after ruling out the ranges where that
 * would never end.
 */
#include "foundation/core/helpers/MzU.h"

#include "engine/core/Log.h"

#include <cstdint>

namespace MzU {

int RandomExcept(int start, int end, int except) {
    // Widened to 64 bits because end - start can overflow an int, as from -2000000000 to
    // 2000000000.
    const std::int64_t span = static_cast<std::int64_t>(end) - start;
    const bool onlyExcept = span == 1 && start == except;
    if (span <= 0 || onlyExcept) {
        engine::Log::error("MzU::RandomExcept: no value in [", start, ", ", end, ") other than ", except);
        return start;
    }
    int value = engine::Random::range(start, end);
    while (value == except) value = engine::Random::range(start, end);
    return value;
}

} // namespace MzU
