#include "engine/prefs/Prefs.h"

#include "engine/core/FrameProfiler.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/PrefsStore.h"

#include <filesystem>
#include <utility>

namespace engine {
namespace {

std::unique_ptr<Prefs>& gameStore() {
    // Statics go at exit in the reverse order they were made: the log's is made first, so that a
    // store still open then (a test's) can log while its thread saves the last writes.
    static std::unique_ptr<Prefs> store = [] {
        Log::removeSink(0);  // sink ids start at 1: this only makes the log's state
        return std::unique_ptr<Prefs>();
    }();
    return store;
}

} // namespace

Prefs::Prefs(std::string filePath)
    : path_(std::move(filePath)), store_(std::make_unique<PrefsStore>(path_)), cache_(store_->takeLoaded()) {
    if (store_->isPersistent()) Log::info("Prefs: opened ", path_, " with ", cache_.size(), " keys");
}

Prefs::~Prefs() { flush(); }

Prefs& Prefs::instance() {
    auto& store = gameStore();
    if (!store) store = std::make_unique<Prefs>((std::filesystem::path(Paths::dataDir()) / "prefs.sqlite").string());
    return *store;
}

void Prefs::resetInstance() { gameStore().reset(); }

bool Prefs::hasKey(const std::string& key) const { return cache_.contains(key); }

template <typename T>
T Prefs::get(const std::string& key, const T& def) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

int Prefs::getInt(const std::string& key, int def) const { return get(key, def); }

float Prefs::getFloat(const std::string& key, float def) const { return get(key, def); }

std::string Prefs::getString(const std::string& key, const std::string& def) const { return get(key, def); }

void Prefs::set(const std::string& key, PrefsValue value) {
    FrameProfiler::Scope timed(FramePhase::Store);
    store_->put(key, value);
    // Kept even when the write failed, so the session goes on with what the game set.
    cache_.insert_or_assign(key, std::move(value));
}

void Prefs::setInt(const std::string& key, int v) { set(key, v); }

void Prefs::setFloat(const std::string& key, float v) { set(key, v); }

void Prefs::setString(const std::string& key, const std::string& v) { set(key, v); }

void Prefs::deleteKey(const std::string& key) {
    FrameProfiler::Scope timed(FramePhase::Store);
    store_->erase(key);
    cache_.erase(key);
}

void Prefs::deleteAll() {
    FrameProfiler::Scope timed(FramePhase::Store);
    store_->eraseAll();
    cache_.clear();
}

Prefs::Group::Group(Prefs& prefs) : prefs_(prefs) {
    if (prefs_.groupDepth_++ == 0) prefs_.store_->begin();
}

Prefs::Group::~Group() {
    FrameProfiler::Scope timed(FramePhase::Store);
    if (--prefs_.groupDepth_ == 0) prefs_.store_->commit();
}

void Prefs::flush() {
    FrameProfiler::Scope timed(FramePhase::Store);
    store_->flush();
}

void Prefs::waitForWrites() { store_->waitForCheckpoints(); }

bool Prefs::isPersistent() const { return store_->isPersistent(); }

} // namespace engine
