#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// A loaded scene: it owns its root objects. The runtime keeps the active scene and the
// persistent one that holds the objects kept across loads.
class Scene final {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    // True while the scene's builder runs; its objects wake once it is done.
    bool building() const { return building_; }

private:
    friend class Object;
    friend class Transform;
    friend class SceneManager;

    std::string name_;
    bool building_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
};

} // namespace engine
