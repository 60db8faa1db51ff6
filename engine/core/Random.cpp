#include "engine/core/Random.h"
namespace engine { void Random::seed(std::uint32_t) {} }
