#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, a transform, components and children.
// Its scene owns it (or its parent does); game code holds Ref<Object> across frames.
class Object final : public Lifetime {
public:
    // Creates an empty object in the active scene, or under a parent (in the parent's scene).
    static Object& create(std::string name = "Object", Object* parent = nullptr);
    // Destroys the object (and its children) at the end of the frame. Idempotent.
    static void destroy(Object* object);
    static void destroy(Component* component);

    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Destroy has been requested (the object still exists until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }

    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = as<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = as<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only on request.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // The first T in getComponentsInChildren's order that `accept` takes; the walk stops there.
    template <typename T, typename Accept>
    T* firstInChildren(bool includeInactive, Accept&& accept) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = as<T>(c.get()); t && accept(*t)) return t;
        }
        for (const auto& child : children_) {
            if (T* t = child->firstInChildren<T>(includeInactive, accept)) return t;
        }
        return nullptr;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const Object* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants, parents before children.
    template <typename F>
    void forEachInHierarchy(F&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInHierarchy(visit);
    }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Templates;
    friend class Runtime;
    friend class Component;

    Object(std::string name, Scene* scene);

    // The component as a T, or null. A final class has no subclass, so its exact type decides
    // without the cast's walk of the class graph.
    template <typename T>
    static T* as(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = as<T>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) child->collectInChildren<T>(out, includeInactive);
    }

    void attach(std::unique_ptr<Component> component);
    bool shouldBeActive() const;
    // Brings activeInHierarchy of this subtree up to date, calling awake/onEnable/onDisable.
    void refreshActive();
    void becameActive();
    void becameInactive();
    void setSceneRecursive(Scene* scene);
    // Runs onDisable/onDestroy for the subtree and detaches it from its owner.
    void destroyNow();
    // Marks the subtree's components, so that the frame's remaining callbacks pass them by.
    void markDestroyPending();
    std::unique_ptr<Object> detachFromOwner();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Set while a template builder runs: the hierarchy wakes only when the build is done.
    bool building_ = false;
    bool destroyRequested_ = false;
    // This object or an ancestor waits for its destroy.
    bool destroyPending_ = false;
    bool destroying_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

} // namespace engine
