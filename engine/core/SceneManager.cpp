/*
 * Replaces the active scene while a persistent one keeps its objects across loads. load() and
 * loadAsync() only record a request; endOfFrame() counts asynchronous loads down, settles on one
 * name and passes it to loadNow(), which destroys, builds, wakes and then notifies. Builders live
 * in a registry shared by the whole process, while scenes, requests and listeners belong to one
 * manager.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

// Created on the first call, so scenes can be registered from static initialisers in any order.
std::map<std::string, SceneManager::Builder>& registry() {
    static std::map<std::string, SceneManager::Builder> scenes;
    return scenes;
}

} // namespace

bool SceneManager::registerScene(std::string name, Builder builder) {
    if (isRegistered(name)) {
        Log::error("scene registered twice: ", name, "; the first one stays");
        return false;
    }
    registry().emplace(std::move(name), std::move(builder));
    return true;
}

bool SceneManager::isRegistered(const std::string& name) { return registry().count(name) > 0; }

void SceneManager::unregisterAll() { registry().clear(); }

SceneManager& SceneManager::instance() { return Runtime::current().scenes(); }

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { unloadAll(); }

const std::string& SceneManager::activeSceneName() const { return active_->name(); }

std::vector<Scene*> SceneManager::loadedScenes() const { return {active_.get(), persistent_.get()}; }

void SceneManager::destroySceneObjects(Scene& scene) {
    // Roots last to first, so that later objects (usually dependents) go before earlier ones.
    while (!scene.roots_.empty()) {
        Object* root = scene.roots_.back().get();
        root->destroyNow();
        // destroyNow() may already have removed the root, so it is popped only if it is still
        // last.
        if (!scene.roots_.empty() && scene.roots_.back().get() == root) scene.roots_.pop_back();
    }
}

bool SceneManager::loadNow(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::error("scene not found: ", name);
        return false;
    }
    destroySceneObjects(*active_);
    active_ = std::make_unique<Scene>(name);
    Scene& scene = *active_;
    scene.building_ = true;
    // Copied so that a builder which unregisters scenes does not destroy the function being run.
    Builder builder = it->second;
    builder(scene);
    scene.building_ = false;
    // Waking one root may destroy others or add to roots_, so the pass uses its own list of
    // references and skips those that became null.
    std::vector<Ref<Object>> roots;
    for (auto& r : scene.roots_) roots.emplace_back(r.get());
    for (auto& r : roots) {
        if (Object* o = r.get()) o->refreshActive();
    }
    // A copy lets listeners add or remove listeners during the round; one removed midway is still
    // called this time.
    auto listeners = loadedListeners_;
    for (auto& [id, listener] : listeners) listener(scene);
    return true;
}

bool SceneManager::load(const std::string& name) {
    if (!isRegistered(name)) {
        Log::error("scene not found: ", name);
        return false;
    }
    // There is one pending name, so the last load() before the end of the frame wins.
    pending_ = name;
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    if (!isRegistered(name)) {
        Log::error("scene not found: ", name);
        load->done_ = true;
        return load;
    }
    load->framesLeft_ = kAsyncLoadFrames;
    asyncLoads_.push_back(load);
    return load;
}

// Works on the root, since a child is owned by its parent's hierarchy. If no ownership can be
// detached, nothing changes.
void SceneManager::dontDestroyOnLoad(Object& object) {
    Object& root = object.transform().root().object();
    if (root.scene_ == persistent_.get()) return;
    std::unique_ptr<Object> owned = root.detachFromOwner();
    if (!owned) return;
    root.setSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

int SceneManager::addLoadedListener(std::function<void(Scene&)> listener) {
    int id = nextListener_++;
    loadedListeners_.emplace(id, std::move(listener));
    return id;
}

void SceneManager::removeLoadedListener(int id) { loadedListeners_.erase(id); }

// With six frames, progress reads 0.15 after the first call and 0.9 after the sixth; the seventh
// activates if allowed. One load activates per call, and others that are ready wait for a later
// frame.
void SceneManager::endOfFrame() {
    std::string activate;
    for (auto& load : asyncLoads_) {
        if (load->framesLeft_ > 0) {
            --load->framesLeft_;
            load->progress_ = 0.9f * static_cast<float>(kAsyncLoadFrames - load->framesLeft_) / kAsyncLoadFrames;
        } else if (load->allowSceneActivation && activate.empty()) {
            activate = load->name_;
            load->progress_ = 1.f;
            load->done_ = true;
        }
    }
    std::erase_if(asyncLoads_, [](const auto& l) { return l->done_; });
    // An activating asynchronous load takes precedence over a name set by load() in the same
    // frame.
    if (!activate.empty()) pending_ = activate;
    if (!pending_.empty()) {
        // Emptied before loading, so a load() made by the builder or a listener is kept for the
        // next frame's end.
        std::string name = std::move(pending_);
        pending_.clear();
        loadNow(name);
    }
}

// Only the objects go; both Scene instances remain, so callbacks can still reach them and a second
// call finds nothing to do.
void SceneManager::unloadAll() {
    destroySceneObjects(*active_);
    destroySceneObjects(*persistent_);
}

} // namespace engine
