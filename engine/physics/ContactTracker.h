#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class LayerCollisionMatrix;

// Where two colliders touched in the last step. The normal points from a to b.
struct ContactPoints {
    std::array<Vec2, 2> points{};
    int count = 0;
    Vec2 normal{};
};

// Turns Box2D's touching contacts into enter, stay and exit events for the colliders'
// objects. Each step delivers all exits, then all enters, then all stays, so a handler sees
// a pair end before anything new begins; stay starts the step after enter. A collider that
// leaves (disabled, deactivated, destroyed) ends its contacts at once, with the exits
// delivered while both colliders still exist. A collider whose destroy is pending
// (colliderDying) hears nothing more: its pairs end at once, and the other sides get their
// exits at the next step, or when the collider leaves if that comes first. Handlers may
// destroy, deactivate or disable anything: pairs are held by Ref and checked before every call.
class ContactTracker final {
public:
    // A step: beginStep takes Box2D's touching contacts, addTouch adds those found outside
    // Box2D, endStep delivers the events.
    void beginStep(b2World& world, const LayerCollisionMatrix& layers);
    // The normal points from a to b.
    void addTouch(Collider2D& a, Collider2D& b, bool trigger, ContactPoints contact);
    void endStep();
    void colliderLeaving(const Collider2D& collider);
    void colliderDying(const Collider2D& collider);

    std::size_t touchingCount() const;
    // visit(a, b, contact) for every touching solid pair.
    template <typename F>
    void forEachCollision(F&& visit) const {
        for (const Pair& p : pairs_) {
            Collider2D* a = p.a.get();
            Collider2D* b = p.b.get();
            if (p.alive && !p.trigger && a && b) visit(*a, *b, p.contact);
        }
    }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Key {
        std::int64_t a;
        std::int64_t b;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        ContactPoints contact;
    };
    // A touch's place in key order: sorting these moves a fraction of the bytes of the touches.
    struct Ordered {
        Key key;
        std::uint32_t touch;
    };
    struct Pair {
        Key key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger = false;
        bool alive = true;
        bool fresh = true;
        // Which sides have been told of the enter, and so are owed an exit.
        bool announcedA = false;
        bool announcedB = false;
        ContactPoints contact;
    };

    void merge();
    template <typename Valid>
    static void deliverTo(Phase phase, const Pair& pair, bool receiverIsA, Valid&& valid);

    // Sorted by key. Pairs that ended mid-step stay as dead entries until the next update,
    // so indices hold while handlers run.
    std::vector<Pair> pairs_;
    std::vector<Pair> next_;
    std::vector<Pair> exits_;
    // Exits owed to the partners of dying colliders, delivered with the next step's.
    std::vector<Pair> deferredExits_;
    std::vector<Touch> touching_;
    std::vector<Ordered> order_;
};

} // namespace engine
