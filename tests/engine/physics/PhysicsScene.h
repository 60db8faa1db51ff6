/*
 * Shared fixture that runs physics in a small runtime and records contact events as text. Spawning
 * gives an object a collider and a ContactLog; each step raises the tick and runs one frame,
 * during which the logs append to the scene's single journal in the order events arrive. Objects
 * are later looked up by name through those logs.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace physics_test {

// Writes "<tick> <object>.<event>(<other object>)" for every contact its object receives.
class ContactLog final : public engine::Component, public engine::ContactListener2D {
public:
    // Keeps references, not copies, so the journal and tick must outlive the component.
    ContactLog(std::vector<std::string>& journal, const int& tick) : journal_(journal), tick_(tick) {}

    // Optional hook for trigger and collision enters, not for stays or exits.
    std::function<void(engine::Collider2D& other)> onEnter;
    // Copies of the collision enters only, in order of arrival.
    std::vector<engine::Collision2D> collisions;

    void onTriggerEnter2D(engine::Collider2D& other) override { note("triggerEnter", other, true); }
    void onTriggerStay2D(engine::Collider2D& other) override { note("triggerStay", other); }
    void onTriggerExit2D(engine::Collider2D& other) override { note("triggerExit", other); }
    void onCollisionEnter2D(engine::Collision2D& c) override {
        collisions.push_back(c);
        note("collisionEnter", *c.collider, true);
    }
    void onCollisionStay2D(engine::Collision2D& c) override { note("collisionStay", *c.collider); }
    void onCollisionExit2D(engine::Collision2D& c) override { note("collisionExit", *c.collider); }

private:
    void note(const char* event, engine::Collider2D& other, bool enter = false) {
        journal_.push_back(std::to_string(tick_) + " " + object().name() + "." + event + "(" + other.object().name() + ")");
        // The line is journalled first, so events caused by the hook come after it.
        if (enter && onEnter) onEnter(other);
    }
    std::vector<std::string>& journal_;
    const int& tick_;
};

enum class Shape { Box, Circle };

// The defaults make {"A", {0, 0}} a solid unit box on layer 0.
struct Spawn {
    const char* name;
    engine::Vec2 position;
    bool trigger = false;
    Shape shape = Shape::Box;
    int layer = 0;
};

// A headless runtime of unit boxes and circles, each with a ContactLog, one physics step a tick.
struct PhysicsScene {
    // Declared with tick ahead of runtime, so both are destroyed after it and the logs' references
    // stay valid during its teardown.
    std::vector<std::string> journal;
    int tick = 0;
    engine::Runtime runtime;

    engine::Object& spawn(const Spawn& s) {
        engine::Object& o = engine::Object::create(s.name);
        o.setLayer(s.layer);
        o.transform().setPosition({s.position.x, s.position.y, 0.f});
        engine::Collider2D* c = nullptr;
        if (s.shape == Shape::Box) {
            c = &o.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 1.f});
        } else {
            c = &o.addComponent<engine::CircleCollider2D>(0.5f);
        }
        c->setTrigger(s.trigger);
        o.addComponent<ContactLog>(journal, tick);
        return o;
    }
    // Finds only objects that carry a ContactLog, inactive ones included. With duplicate names the
    // first match wins; an unknown name throws, so the helpers below never dereference a missing
    // object.
    engine::Object& object(const char* name) {
        for (auto* log : logs()) {
            if (log->object().name() == name) return log->object();
        }
        throw std::runtime_error(std::string("no object ") + name);
    }
    ContactLog& log(const char* name) { return *object(name).getComponent<ContactLog>(); }
    engine::Collider2D& collider(const char* name) { return *object(name).getComponent<engine::Collider2D>(); }
    void moveTo(const char* name, engine::Vec2 p) { object(name).transform().setPosition({p.x, p.y, 0.f}); }
    // One frame of exactly one physics step.
    void step() {
        // Raised before the frame, so events of the first step are written with tick 1.
        ++tick;
        runtime.stepFrame(0.02);
    }

private:
    std::vector<ContactLog*> logs() {
        std::vector<ContactLog*> out;
        for (auto* scene : runtime.scenes().loadedScenes()) {
            for (const auto& root : scene->roots()) {
                for (auto* l : root->getComponentsInChildren<ContactLog>(true)) out.push_back(l);
            }
        }
        return out;
    }
};

} // namespace physics_test
