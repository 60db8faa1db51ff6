/*
 * Runs the life of scene objects: creation, activation, and destruction in two stages. Whenever an
 * object's own flag or place in the tree changes, refreshActive recomputes whether it is active,
 * wakes or quiets its components, then goes down to its children. Object::destroy only marks the
 * subtree and hands the request to the Runtime; destroyNow later deactivates it, calls onDestroy
 * and frees it. Callbacks may change the tree at almost any step, so the walks use Refs or re-read
 * sizes and flags after each call.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), transform_(*this), scene_(scene) {}

Object::~Object() {
    // Children go first, then components; each handle to them dies with its token.
    children_.clear();
    // Every component has its life ended before the first one is freed, so a component's
    // destructor never finds a sibling that still counts as alive.
    for (auto& c : components_) {
        c->destroyed_ = true;
        c->stopAllRoutines();
        c->endLife();
    }
    components_.clear();
    endLife();
}

Object& Object::create(std::string name, Object* parent) {
    Scene* scene = parent ? parent->scene_ : &Runtime::current().scenes().activeScene();
    std::unique_ptr<Object> owned(new Object(std::move(name), scene));
    Object& object = *owned;
    if (parent) {
        object.parent_ = parent;
        // A child made under a parent awaiting destruction is doomed with it, so it starts out
        // marked; attach does the same for components.
        object.destroyPending_ = parent->destroyPending_;
        parent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    // Must come after linking, since the result depends on the parent's state.
    object.refreshActive();
    return object;
}

void Object::destroy(Object* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    Runtime::current().requestDestroy(*object);
    object->markDestroyPending();
}

void Object::destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    Runtime::current().requestDestroy(*component);
    component->markDestroyPending();
}

void Object::markDestroyPending() {
    // Held as Refs because one component's hook may free another that is still in the list.
    std::vector<Ref<Component>> marked;
    forEachInHierarchy([&marked](Object& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_) marked.emplace_back(c.get());
    });
    // The hooks run after the walk: they may add or remove objects and components.
    for (auto& ref : marked) {
        if (Component* c = ref.get()) c->markDestroyPending();
    }
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void Object::attach(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    component.object_ = this;
    component.destroyPending_ = destroyPending_;
    components_.push_back(std::move(owned));
    // On an inactive object awake is put off until becameActive.
    if (!activeInHierarchy_) return;
    component.awoken_ = true;
    component.awake();
    // Checked again because awake may have switched the object off, disabled the component or
    // already made it live.
    if (activeInHierarchy_ && component.enabled_ && !component.live_ && !component.destroyed_) component.goLive();
}

bool Object::shouldBeActive() const {
    if (!activeSelf_ || building_ || destroying_) return false;
    // The parent's flag already accounts for all its ancestors, so one level is enough, provided
    // parents are refreshed before children.
    if (parent_) return parent_->activeInHierarchy_;
    return scene_ && !scene_->building_;
}

void Object::refreshActive() {
    bool should = shouldBeActive();
    if (should != activeInHierarchy_) {
        // Set before the callbacks, so a setActive call made inside one compares against the new
        // state.
        activeInHierarchy_ = should;
        if (should) {
            becameActive();
        } else {
            becameInactive();
        }
    }
    // The children are listed only after this object's callbacks ran, so objects those
    // callbacks placed under it are brought along; handles guard against ones destroyed or
    // moved away meanwhile.
    std::vector<Ref<Object>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& ref : kids) {
        Object* child = ref.get();
        if (child && child->parent_ == this) child->refreshActive();
    }
}

void Object::becameActive() {
    // Indexed, with the size read each time, because awake may add components and reallocate the
    // vector. The loop stops once a callback turns the object off.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (activeInHierarchy_ && c.enabled_ && !c.live_ && !c.destroyed_) c.goLive();
    }
}

void Object::becameInactive() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Routines stop even on components that aren't live; goDead is only for those that are.
        c.stopAllRoutines();
        if (c.live_) c.goDead();
    }
}

void Object::setSceneRecursive(Scene* scene) {
    forEachInHierarchy([scene](Object& o) { o.scene_ = scene; });
}

std::unique_ptr<Object> Object::detachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<Object> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void Object::destroyNow() {
    if (destroying_) return;
    destroying_ = true;
    destroyRequested_ = true;
    // With destroying_ set, shouldBeActive is false, so the whole subtree goes inactive before the
    // first onDestroy.
    refreshActive();
    // onDestroy runs children first, so a child can still reach its parent.
    std::vector<Ref<Object>> order;
    forEachInHierarchy([&](Object& o) { order.emplace_back(&o); });
    // The walk lists parents first, so going backwards reaches children first: A, B, C is handled
    // as C, B, A.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object* o = it->get();
        if (!o) continue;
        o->destroying_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            // Set before onDestroy, so getComponent no longer returns this component while its
            // callback runs.
            c.destroyed_ = true;
            c.stopAllRoutines();
            // A component that never woke gets no onDestroy.
            if (c.awoken_) c.onDestroy();
        }
    }
    // This object may be freed when owned goes out of scope, so no member may be used after that.
    std::unique_ptr<Object> owned = detachFromOwner();
    // owned's destructor frees the subtree here.
}

} // namespace engine
