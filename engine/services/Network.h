#pragma once

namespace engine::services {

// Internet reachability. The desktop has no carrier to ask, so the answer comes from the
// "internetReachable" service setting; tests switch it. Safe to read from any thread.
class Network final {
public:
    static bool internetReachable();
    static void setInternetReachable(bool reachable);
};

} // namespace engine::services
