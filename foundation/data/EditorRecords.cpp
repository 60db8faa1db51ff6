/*
 * Hands min and max to the engine's random source, keeping no state.
 */
#include "foundation/data/EditorRecords.h"

#include "engine/core/Random.h"

float RandomValue::GetValue() const {
    return engine::Random::range(min, max);
}
