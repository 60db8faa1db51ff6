#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class Scene;

// Progress of an asynchronous scene load. It climbs to 0.9 over a few frames, waits there
// until activation is allowed, then the scene is built at the end of that frame and the
// load reads done with progress 1.
class SceneLoad final {
public:
    const std::string& sceneName() const { return name_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0.f;
    int framesLeft_ = 0;
    bool done_ = false;
};

class SceneManager final {
public:
    using Builder = std::function<void(Scene&)>;

    // The game's scenes, registered once at start-up (one registry file per subsystem). A name
    // already registered is an error naming it: the first builder stays and this is false.
    static bool registerScene(std::string name, Builder builder);
    static bool isRegistered(const std::string& name);
    static void unregisterAll();
    // Frames an asynchronous load takes to reach 0.9.
    static constexpr int kAsyncLoadFrames = 6;

    static SceneManager& instance();

    SceneManager();
    ~SceneManager();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    const std::string& activeSceneName() const;
    std::vector<Scene*> loadedScenes() const;

    // Replaces the active scene at once: destroys its objects (persistent ones stay),
    // then builds the new one. Unknown names are logged and change nothing.
    bool loadNow(const std::string& name);
    // Replaces the active scene at the end of the current frame.
    bool load(const std::string& name);
    std::shared_ptr<SceneLoad> loadAsync(const std::string& name);

    // Moves the object's root to the persistent scene so that loads keep it.
    void dontDestroyOnLoad(Object& object);

    // Called after every load with the new scene.
    int addLoadedListener(std::function<void(Scene&)> listener);
    void removeLoadedListener(int id);

    // Runs the loads that are due; the runtime calls it at the end of each frame.
    void endOfFrame();
    // Destroys every scene object, persistent ones included (runtime shutdown).
    void unloadAll();

private:
    void destroySceneObjects(Scene& scene);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
    std::map<int, std::function<void(Scene&)>> loadedListeners_;
    int nextListener_ = 1;
};

} // namespace engine
