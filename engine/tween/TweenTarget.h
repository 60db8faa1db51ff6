#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <cstdint>
#include <memory>

namespace engine {

// What a tween animates, by identity and liveness only: an Object (a transform counts as
// its object) or a Component. Once the target is destroyed the tween stops without touching
// it. A target handed over already dead (a null Ref or pointer) stops the tween at once.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Lifetime& target) : token_(target.lifeToken()), id_(target.instanceId()), bound_(true) {}
    TweenTarget(const Transform& transform) : TweenTarget(transform.object()) {}
    template <std::derived_from<Lifetime> T>
    TweenTarget(const T* target) : bound_(true) {
        if (target) *this = TweenTarget(*target);
    }
    template <typename T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.get()) {}

    // Set for tweens made on a target; Tweens::value and sequences have none unless given one.
    bool bound() const { return bound_; }
    bool alive() const { return !bound_ || !token_.expired(); }
    bool is(std::int64_t instanceId) const { return bound_ && id_ != 0 && id_ == instanceId; }
    std::int64_t instanceId() const { return id_; }

private:
    std::weak_ptr<char> token_;
    std::int64_t id_ = 0;
    bool bound_ = false;
};

} // namespace engine
