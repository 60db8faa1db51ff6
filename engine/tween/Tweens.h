#pragma once

#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Accepts an Object or its Transform wherever a transform tween is made; the tween's target
// is the object either way.
class TransformArg {
public:
    TransformArg(Transform& transform) : transform_(&transform) {}
    TransformArg(Object& object) : transform_(&object.transform()) {}
    Transform& get() const { return *transform_; }

private:
    Transform* transform_;
};

// Shortest turns the short way round (350 -> 10 goes through 0); Full takes the angle as given.
enum class RotateMode { Shortest, Full };

// Tween factories. Each tween starts on the next tween update, runs on scaled time unless
// setUpdate(TimeBase::Unscaled) says otherwise, eases with kDefaultEase, and reads its start
// value when it starts (after its delay). A tween on a target stops silently, without
// touching it or calling back, once the target is destroyed. Deactivating the target (a pool
// despawn) does not stop it: kill its tweens when despawning.
//
// Other modules add their own factories as one line over to() or alpha(), with the component
// as the target (engine/ui/UITweens.h, engine/render/RenderTweens.h,
// engine/anim/SkeletonTweens.h). Those take the time base as an argument, so every caller
// says which clock its tween runs on. The captured reference is safe: the tween only calls
// the lambdas while the target lives.
namespace Tweens {

namespace detail {
TweenHandle launch(std::shared_ptr<Tween> tween, TweenTarget target);
// A bad duration from data is logged and becomes 0 (the tween completes on its first update).
float validDuration(float seconds);

template <Tweenable T, typename V>
T toValue(const V& v) {
    if constexpr (std::same_as<T, int> && std::floating_point<V>) {
        return static_cast<int>(std::lround(v));
    } else {
        return static_cast<T>(v);
    }
}
} // namespace detail

// Drives getter/setter from the current value to `end`; T (float, int, Vec2, Vec3, Color)
// is the getter's type. Int values are rounded, so a count-up lands exactly on its end.
template <typename Getter, typename Setter, typename V>
TweenHandle to(Getter getter, Setter setter, const V& end, float duration, TweenTarget target) {
    using T = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
    static_assert(Tweenable<T>, "tweens drive float, int, Vec2, Vec3 or Color values");
    auto tween = std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), detail::toValue<T>(end),
                                                    detail::validDuration(duration));
    return detail::launch(std::move(tween), std::move(target));
}

// The alpha of a colour property alone, its other channels left as they are when each step
// writes (a fade while something else tints).
template <typename Getter, typename Setter>
TweenHandle alpha(Getter getter, Setter setter, float end, float duration, TweenTarget target) {
    return to([getter] { return getter().a; }, [getter, setter](float a) { setter(getter().withAlpha(a)); }, end,
              duration, std::move(target));
}

// A value with no target: onValue(T) gets each step's value, the last being `end` exactly.
// Give it a target with setTarget when the callback reaches into an object.
template <Tweenable T, typename F>
TweenHandle value(T from, std::type_identity_t<T> end, float duration, F onValue) {
    auto tween = std::make_shared<PropertyTween<T>>(nullptr, std::function<void(T)>(std::move(onValue)), end,
                                                    detail::validDuration(duration));
    tween->setFromValue(from);
    return detail::launch(std::move(tween), {});
}

// World position.
TweenHandle move(TransformArg target, Vec3 end, float duration);
TweenHandle moveX(TransformArg target, float end, float duration);
TweenHandle moveY(TransformArg target, float end, float duration);
TweenHandle localMove(TransformArg target, Vec3 end, float duration);
TweenHandle localMoveX(TransformArg target, float end, float duration);
TweenHandle localMoveY(TransformArg target, float end, float duration);
// Local scale; a float scales all three axes alike.
TweenHandle scale(TransformArg target, Vec3 end, float duration);
TweenHandle scale(TransformArg target, float end, float duration);
// Rotation about z in degrees, world or local.
TweenHandle rotateZ(TransformArg target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle localRotateZ(TransformArg target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// An empty timeline; see Sequence.
Sequence sequence();

// Stop every tween of the target, tweens inside sequences too. Targets go by identity: an
// object's tweens are those made on it or its transform; a component's are its own. With
// complete they jump to their ends and call onComplete. Returns how many were stopped.
int killAll(const TweenTarget& target, bool complete = false);
int killAll(bool complete = false);
// A pointer would otherwise convert to bool and kill every tween.
template <std::derived_from<Lifetime> T>
int killAll(const T* target, bool complete = false) {
    return killAll(TweenTarget(target), complete);
}
inline int killAll(const Transform* target, bool complete = false) {
    return target ? killAll(TweenTarget(*target), complete) : 0;
}
int killById(std::string_view id, bool complete = false);
bool isTweening(const TweenTarget& target);

} // namespace Tweens
} // namespace engine
