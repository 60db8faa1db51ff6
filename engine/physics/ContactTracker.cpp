/*
 * Turns each physics step's touches into contact events by comparing them with the pairs kept from
 * the step before. beginStep refills the touch list, addTouch appends to it, and endStep sorts it,
 * merges it into pairs_ and delivers, so they must run in that order. The merge relies on both
 * lists being in key order, smaller instance id first in each key. colliderLeaving and
 * colliderDying may be called from inside a handler, so they mark pairs dead instead of erasing
 * them.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Object.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Copies just the points the manifold counts; flip negates the normal when the caller has swapped
// the colliders.
ContactPoints pointsOf(b2Contact& contact, bool flip) {
    ContactPoints out;
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    out.count = contact.GetManifold()->pointCount;
    for (int i = 0; i < out.count; ++i) out.points[static_cast<std::size_t>(i)] = fromB2(world.points[i]);
    out.normal = flip ? -fromB2(world.normal) : fromB2(world.normal);
    return out;
}

} // namespace

void ContactTracker::endStep() {
    sortTouches();
    // Exits queued by colliderDying go ahead of those merge() finds. The deferred list is left
    // empty, so a collider dying in a handler below queues its partners' exits for the next step.
    exits_.swap(deferredExits_);
    deferredExits_.clear();
    merge();
    for (std::size_t i = 0; i < exits_.size(); ++i) {
        auto valid = [this, i] { return exits_[i].a && exits_[i].b; };
        if (exits_[i].announcedA) deliverTo(Phase::Exit, exits_[i], true, valid);
        if (exits_[i].announcedB) deliverTo(Phase::Exit, exits_[i], false, valid);
    }
    exits_.clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        if (!pairs_[i].fresh) continue;
        auto valid = [this, i] { return pairs_[i].alive && pairs_[i].a && pairs_[i].b; };
        if (!valid()) continue;
        // Set before the call: if this handler disables a collider, colliderLeaving sees that side
        // a is owed an exit. Side b, not yet told, gets neither event.
        pairs_[i].announcedA = true;
        deliverTo(Phase::Enter, pairs_[i], true, valid);
        if (!valid()) continue;
        pairs_[i].announcedB = true;
        deliverTo(Phase::Enter, pairs_[i], false, valid);
    }
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].fresh) continue;
        auto valid = [this, i] { return pairs_[i].alive && pairs_[i].a && pairs_[i].b; };
        deliverTo(Phase::Stay, pairs_[i], true, valid);
        deliverTo(Phase::Stay, pairs_[i], false, valid);
    }
}

// Instance ids count up from one, so while a pair's stay under 2^32 they make one 64-bit number
// ordered as the key. A radix sort of those, a byte a pass and skipping the bytes they all share,
// takes a fraction of a comparison sort's time on the thousands of touches of a crowded step.
void ContactTracker::sortTouches() {
    order_.clear();
    std::uint64_t bits = 0;
    for (std::uint32_t i = 0; i < touching_.size(); ++i) {
        const Key& key = touching_[i].key;
        order_.push_back({key, i});
        bits |= static_cast<std::uint64_t>(key.a) | static_cast<std::uint64_t>(key.b);
    }
    // A few dozen touches sort faster by comparison than by eight counting passes.
    constexpr std::size_t kRadixFrom = 256;
    if (bits >> 32 != 0 || order_.size() < kRadixFrom) {
        std::sort(order_.begin(), order_.end(), [](const Ordered& x, const Ordered& y) { return x.key < y.key; });
        return;
    }
    const auto packed = [](const Ordered& o) { return static_cast<std::uint64_t>(o.key.a) << 32 | static_cast<std::uint64_t>(o.key.b); };
    scratch_.resize(order_.size());
    for (int shift = 0; shift < 64; shift += 8) {
        // Counts sit one slot up, so the running sum gives each byte value's first position. With
        // 300 touches, 100 of byte 0 and 200 of byte 1, start begins 0, 100, 300: byte 0 fills
        // from 0, byte 1 from 100. Equal bytes keep their order, which the passes over higher
        // bytes depend on.
        std::array<std::size_t, 257> start{};
        for (const Ordered& o : order_) ++start[((packed(o) >> shift) & 0xff) + 1];
        if (std::find(start.begin() + 1, start.end(), order_.size()) != start.end()) continue;
        for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        for (const Ordered& o : order_) scratch_[start[(packed(o) >> shift) & 0xff]++] = o;
        order_.swap(scratch_);
    }
}

void ContactTracker::beginStep(b2World& world, const LayerCollisionMatrix& layers) {
    touching_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* a = colliderOf(*fa);
        Collider2D* b = colliderOf(*fb);
        // The filter saw the layers when the contact began; they may have changed since.
        if (!layers.collides(a->object().layer(), b->object().layer())) continue;
        // Keys put the smaller id first, whichever way Box2D ordered the fixtures: ids 9 and 4
        // become (4, 9), with the normal negated to match.
        bool flip = a->instanceId() > b->instanceId();
        if (flip) std::swap(a, b);
        bool trigger = fa->IsSensor() || fb->IsSensor();
        touching_.push_back({{a->instanceId(), b->instanceId()}, a, b, trigger, trigger ? ContactPoints{} : pointsOf(*c, flip)});
    }
}

void ContactTracker::addTouch(Collider2D& a, Collider2D& b, bool trigger, ContactPoints contact) {
    Collider2D* first = &a;
    Collider2D* second = &b;
    if (first->instanceId() > second->instanceId()) {
        std::swap(first, second);
        contact.normal = -contact.normal;
    }
    touching_.push_back({{first->instanceId(), second->instanceId()}, first, second, trigger, contact});
}

// Walks the old pairs and the sorted touches side by side, comparing the lowest key left in each.
// Pairs (1,2), (1,5) against touches (1,5), (2,3) give an exit, a kept pair and an enter. The
// result comes out in key order, as the next merge needs.
void ContactTracker::merge() {
    next_.clear();
    std::size_t i = 0, j = 0;
    auto enter = [this](const Touch& t) {
        Pair p;
        p.key = t.key;
        p.a = Ref<Collider2D>(t.a);
        p.b = Ref<Collider2D>(t.b);
        p.trigger = t.trigger;
        p.contact = t.contact;
        next_.push_back(std::move(p));
    };
    while (i < pairs_.size() || j < order_.size()) {
        // A dead pair's exits were dealt with when it ended, so it is dropped without using up a
        // touch. If the two touch again, that touch makes a new pair with its own enter.
        if (i < pairs_.size() && !pairs_[i].alive) {
            ++i;
        } else if (j == order_.size() || (i < pairs_.size() && pairs_[i].key < order_[j].key)) {
            exits_.push_back(std::move(pairs_[i++]));
        } else if (i == pairs_.size() || order_[j].key < pairs_[i].key) {
            enter(touching_[order_[j++].touch]);
        } else {
            Pair& p = pairs_[i++];
            const Touch& t = touching_[order_[j++].touch];
            p.fresh = false;
            p.trigger = t.trigger;
            p.contact = t.contact;
            next_.push_back(std::move(p));
        }
    }
    pairs_.swap(next_);
}

// Marks the pairs dead and copies them out before any handler runs, since a handler may call back
// in here and change these lists. A nested call then skips the dead pairs, so no exit goes out
// twice.
void ContactTracker::colliderLeaving(const Collider2D& collider) {
    std::int64_t id = collider.instanceId();
    std::vector<Pair> ended;
    for (Pair& p : pairs_) {
        if (!p.alive || (p.key.a != id && p.key.b != id)) continue;
        p.alive = false;
        if (p.announcedA || p.announcedB) ended.push_back(p);
    }
    // Exits still owed for it go now, while it exists.
    std::erase_if(deferredExits_, [&ended, id](const Pair& p) {
        if (p.key.a != id && p.key.b != id) return false;
        ended.push_back(p);
        return true;
    });
    for (std::size_t i = 0; i < ended.size(); ++i) {
        auto valid = [&ended, i] { return ended[i].a && ended[i].b; };
        if (ended[i].announcedA) deliverTo(Phase::Exit, ended[i], true, valid);
        if (ended[i].announcedB) deliverTo(Phase::Exit, ended[i], false, valid);
    }
}

// Calls no handler: it clears the dying side's flag and queues the pair only if the other side is
// still owed an exit.
void ContactTracker::colliderDying(const Collider2D& collider) {
    std::int64_t id = collider.instanceId();
    for (Pair& p : pairs_) {
        if (!p.alive || (p.key.a != id && p.key.b != id)) continue;
        p.alive = false;
        if (p.key.a == id) p.announcedA = false;
        if (p.key.b == id) p.announcedB = false;
        if (p.announcedA || p.announcedB) deferredExits_.push_back(p);
    }
    // An entry queued earlier may owe its exit to this collider. If 3 dies and then 8, pair (3,8)
    // ends with both flags clear and nobody is called.
    for (Pair& p : deferredExits_) {
        if (p.key.a == id) p.announcedA = false;
        if (p.key.b == id) p.announcedB = false;
    }
}

std::size_t ContactTracker::touchingCount() const {
    return static_cast<std::size_t>(std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.alive; }));
}

// Calls one side's listeners in component order, asking valid() before each because the previous
// handler may have ended the pair. The pair must stay in place throughout.
template <typename Valid>
void ContactTracker::deliverTo(Phase phase, const Pair& pair, bool receiverIsA, Valid&& valid) {
    if (!valid()) return;
    Collider2D& receiver = *(receiverIsA ? pair.a : pair.b);
    // An object being deactivated or destroyed hears nothing more; the other side does.
    if (!receiver.object().activeInHierarchy() || receiver.destroyPending()) return;
    const ContactListenerCache::List& cached = receiver.listeners_.get(receiver.object());
    if (cached->empty()) return;
    // Kept for the loop: a handler may change the object's components, and so the cache.
    const ContactListenerCache::List listeners = cached;
    for (const auto& entry : *listeners) {
        if (!valid()) return;
        Component* component = entry.component.get();
        if (!component || !component->isActiveAndEnabled() || component->destroyPending()) continue;
        // Re-read each time: a handler may have destroyed either side.
        Collider2D& self = *(receiverIsA ? pair.a : pair.b);
        Collider2D& other = *(receiverIsA ? pair.b : pair.a);
        ContactListener2D& listener = *entry.listener;
        if (pair.trigger) {
            switch (phase) {
            case Phase::Enter: listener.onTriggerEnter2D(other); break;
            case Phase::Stay: listener.onTriggerStay2D(other); break;
            case Phase::Exit: listener.onTriggerExit2D(other); break;
            }
            continue;
        }
        Collision2D collision;
        collision.collider = &other;
        collision.object = &other.object();
        collision.ownCollider = &self;
        if (phase != Phase::Exit) {
            collision.pointCount = pair.contact.count;
            collision.points = pair.contact.points;
            // The stored normal points from a to b, while a receiver gets it pointing towards
            // itself: for (1, 0), a receives (-1, 0) and b receives (1, 0).
            collision.normal = receiverIsA ? -pair.contact.normal : pair.contact.normal;
        }
        switch (phase) {
        case Phase::Enter: listener.onCollisionEnter2D(collision); break;
        case Phase::Stay: listener.onCollisionStay2D(collision); break;
        case Phase::Exit: listener.onCollisionExit2D(collision); break;
        }
    }
}

} // namespace engine
