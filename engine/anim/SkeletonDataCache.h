#pragma once

#include "engine/anim/SkeletonData.h"

#include <memory>
#include <string_view>

namespace engine {

// Skeleton assets by name, read once from assets/Skeletons/<name>.json and shared. A missing
// or broken file is logged once, naming it, and gives the fallback skeleton under that name.
// Main thread only.
class SkeletonDataCache final {
public:
    static std::shared_ptr<const SkeletonData> get(std::string_view name);
    static std::string path(std::string_view name);
    // Forgets everything read (tests, reloading assets).
    static void clear();
};

} // namespace engine
