/*
 * Loads skeleton data by name and keeps it for the life of the process or until clear(). A lookup
 * goes through get(), which on a miss calls load(), which hands the JSON to SkeletonJson.
 * Placeholders are stored like real data, so a missing file is not tried again before clear().
 */
#include "engine/anim/SkeletonDataCache.h"

#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <map>
#include <string>

namespace engine {

namespace {

// The transparent comparator lets get() search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> entries;
    return entries;
}

std::shared_ptr<const SkeletonData> load(std::string_view name) {
    const std::string file = SkeletonDataCache::path(name);
    if (name.empty()) {
        Log::error("Skeleton data: empty name; using a placeholder");
        return SkeletonJson::fallback("");
    }
    const auto json = Resources::loadJson(file);
    if (!json) {
        Log::error(file, ": skeleton missing or unreadable; using a placeholder");
        return SkeletonJson::fallback(std::string(name));
    }
    return SkeletonJson::parse(*json, std::string(name), file);
}

} // namespace

std::string SkeletonDataCache::path(std::string_view name) {
    return "Skeletons/" + std::string(name) + ".json";
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::get(std::string_view name) {
    auto& entries = cache();
    if (const auto it = entries.find(name); it != entries.end()) return it->second;
    // A string key is built just on this miss path. Callers share ownership, so data they hold
    // outlives clear(), while a later get() loads a separate object.
    auto data = load(name);
    entries.emplace(std::string(name), data);
    return data;
}

void SkeletonDataCache::clear() { cache().clear(); }

} // namespace engine
