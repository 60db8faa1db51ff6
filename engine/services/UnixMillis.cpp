/*
 * Reads the system's wall clock in whole milliseconds, so successive readings can jump when that
 * clock is adjusted.
 */
#include "engine/services/UnixMillis.h"

#include <chrono>

namespace engine::services {

std::int64_t systemUnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine::services
