/*
 * Chooses the data and assets folders, trying an override, then environment variables, then
 * fallbacks, and caches each answer until its setter or reset() clears it. One mutex guards the
 * four strings shared by all callers; the resolve functions read the overrides without locking, so
 * they must run with it held. A variable changed after the first lookup goes unnoticed while the
 * cache is filled.
 */
#include "engine/core/Paths.h"


#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::mutex mutex;
std::string dataOverride;
std::string assetsOverride;
std::string dataCached;
std::string assetsCached;

std::string env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give "", so the resolvers move on to their next
    // choice.
    return value ? std::string(value) : std::string();
}

std::string resolveDataDir() {
    if (!dataOverride.empty()) return dataOverride;
    if (auto dir = env("ZORVEX_DATA_DIR"); !dir.empty()) return dir;
    if (auto xdg = env("XDG_DATA_HOME"); !xdg.empty()) return (fs::path(xdg) / "zorvex-heroes").string();
    if (auto home = env("HOME"); !home.empty()) return (fs::path(home) / ".local/share/zorvex-heroes").string();
    return (fs::temp_directory_path() / "zorvex-heroes").string();
}

std::string resolveAssetsDir() {
    if (!assetsOverride.empty()) return assetsOverride;
    if (auto dir = env("ZORVEX_ASSETS_DIR"); !dir.empty()) return dir;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder and stops before the root: /opt/game/bin/app tries
        // /opt/game/bin, /opt/game, then /opt.
        for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
            if (fs::is_directory(p / "assets" / "Data", ec)) return (p / "assets").string();
        }
    }
    if (fs::is_directory("assets", ec)) return fs::absolute("assets").string();
    return ZH_SOURCE_ASSETS_DIR;
}

} // namespace

std::string Paths::dataDir() {
    std::lock_guard lock(mutex);
    if (dataCached.empty()) {
        dataCached = resolveDataDir();
        std::error_code ec;
        fs::create_directories(dataCached, ec);
        if (ec) {
            // Plain stderr: the log itself may be about to open its file in this folder.
            std::fprintf(stderr, "[error] cannot create the data folder %s: %s\n", dataCached.c_str(),
                         ec.message().c_str());
        }
    }
    return dataCached;
}

std::string Paths::dataDirChoice() {
    std::lock_guard lock(mutex);
    // The result is not cached, because a filled cache would make dataDir() skip creating the
    // folder.
    return dataCached.empty() ? resolveDataDir() : dataCached;
}

void Paths::setDataDir(const std::string& dir) {
    std::lock_guard lock(mutex);
    dataOverride = dir;
    dataCached.clear();
}

std::string Paths::assetsDir() {
    std::lock_guard lock(mutex);
    if (assetsCached.empty()) assetsCached = resolveAssetsDir();
    return assetsCached;
}

void Paths::setAssetsDir(const std::string& dir) {
    std::lock_guard lock(mutex);
    assetsOverride = dir;
    assetsCached.clear();
}

void Paths::reset() {
    std::lock_guard lock(mutex);
    dataOverride.clear();
    assetsOverride.clear();
    dataCached.clear();
    assetsCached.clear();
}

} // namespace engine
