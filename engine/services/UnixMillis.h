#pragma once

#include <cstdint>
#include <functional>

namespace engine::services {

// Where a service reads the time: milliseconds since the Unix epoch. Tests give their own.
using UnixMillisSource = std::function<std::int64_t()>;

// The system clock, the services' default source.
std::int64_t systemUnixMillis();

} // namespace engine::services
