/*
 * Turns pointer events into click callbacks on the colliders under them. route() handles the
 * events in order, picks one collider per event and remembers each pointer's press in presses_,
 * which outlives the call, so a release may come in a later batch.
 */
#include "engine/physics/ColliderClicks.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PointerClickListener2D.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

void notify(Collider2D& collider, void (PointerClickListener2D::*hook)()) {
    // Snapshot first: a handler may add, remove or destroy components.
    std::vector<std::pair<Ref<Component>, PointerClickListener2D*>> targets;
    for (const auto& c : collider.object().components()) {
        if (auto* listener = dynamic_cast<PointerClickListener2D*>(c.get())) targets.emplace_back(c.get(), listener);
    }
    for (auto& [component, listener] : targets) {
        // Looked up again because an earlier handler may have destroyed or disabled this
        // component.
        if (Component* c = component.get(); c && c->isActiveAndEnabled()) (listener->*hook)();
    }
}

} // namespace

Collider2D* ColliderClicks::colliderAt(Vec2 world) {
    Collider2D* best = nullptr;
    for (Collider2D* c : Physics2D::overlapPointAll(world)) {
        if (!best) {
            best = c;
            continue;
        }
        float z = c->transform().position().z, bestZ = best->transform().position().z;
        if (z < bestZ || (z == bestZ && c->instanceId() > best->instanceId())) best = c;
    }
    return best;
}

void ColliderClicks::route(const std::vector<InputEvent>& events, const std::function<Vec2(Vec2)>& screenToWorld) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The copy and the index keep the loop valid if a handler makes the event vector grow.
        const InputEvent e = events[i];
        if (e.type != InputEventType::PointerDown && e.type != InputEventType::PointerUp) continue;
        auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointer == e.pointer; });
        Collider2D* hit = colliderAt(screenToWorld(e.position));
        if (e.type == InputEventType::PointerDown) {
            if (press != presses_.end()) {
                press->collider = Ref<Collider2D>(hit);
            } else {
                // A press over nothing is stored too, with an empty Ref, so releasing it over a
                // collider is no click.
                presses_.push_back({e.pointer, Ref<Collider2D>(hit)});
            }
            if (hit) notify(*hit, &PointerClickListener2D::onMouseDown);
            continue;
        }
        if (press == presses_.end()) continue;
        Collider2D* pressed = press->collider.get();
        presses_.erase(press);
        // Without the null test, a press and release both over nothing would compare equal.
        if (hit && hit == pressed) notify(*hit, &PointerClickListener2D::onMouseUpAsButton);
    }
}

} // namespace engine
