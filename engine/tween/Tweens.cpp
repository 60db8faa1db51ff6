/*
 * Builds the transform tweens and starts them. Moves and scales go through to() with a getter and
 * setter over the transform; rotations go through angle(), which can add a start rule first. Both
 * end in detail::launch, as sequences do, which binds the target and hands the tween to the
 * current TweenSystem. The kill and query functions keep no state here and forward to that system.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine::Tweens {
namespace {

// The start angle, moved by whole turns, from which `to` is at most 180 degrees away.
float shortestStart(float from, float to) {
    // The start moves and not the end, so the tween still finishes on the exact angle asked for.
    // From 350 to 10 the turn is 20 and the start becomes -10; from 10 to 350 the turn is -20 and
    // the start becomes 370.
    float turn = math::wrapDegrees(to - from);
    if (turn > 180.f) turn -= 360.f;
    return to - turn;
}

TweenHandle angle(TransformArg target, float degrees, float duration, RotateMode mode, bool local) {
    // The lambdas capture the Transform itself, because the by-value argument is gone by the time
    // they run.
    Transform* t = &target.get();
    auto tween = std::make_shared<PropertyTween<float>>(
        [t, local] { return local ? t->localRotationZ() : t->rotationZ(); },
        [t, local](float z) { local ? t->setLocalRotationZ(z) : t->setRotationZ(z); }, degrees,
        detail::validDuration(duration));
    // Without the rule the start stays as read, so Full takes 350 to 10 back through 340 degrees.
    if (mode == RotateMode::Shortest) tween->setStartRule(shortestStart);
    return detail::launch(std::move(tween), *t);
}

} // namespace

namespace detail {

TweenHandle launch(std::shared_ptr<Tween> tween, TweenTarget target) {
    // The target has to be set first, since add() is given the only reference held here.
    tween->setTarget(std::move(target));
    return TweenHandle(TweenSystem::current().add(std::move(tween)));
}

float validDuration(float seconds) {
    // Positive infinity passes the sign test, so isfinite is needed as well; NaN and negative
    // values also end up as 0.
    if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
    Log::warning("tween duration of ", seconds, " s; using 0");
    return 0.f;
}

} // namespace detail

TweenHandle move(TransformArg target, Vec3 end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->position(); }, [t](Vec3 p) { t->setPosition(p); }, end, duration, *t);
}

TweenHandle moveX(TransformArg target, float end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->position().x; },
              [t](float x) {
                  // The position is read again on each write, so only x changes and a moveY
                  // running at the same time keeps its y.
                  Vec3 p = t->position();
                  p.x = x;
                  t->setPosition(p);
              },
              end, duration, *t);
}

TweenHandle moveY(TransformArg target, float end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->position().y; },
              [t](float y) {
                  Vec3 p = t->position();
                  p.y = y;
                  t->setPosition(p);
              },
              end, duration, *t);
}

TweenHandle localMove(TransformArg target, Vec3 end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->localPosition(); }, [t](Vec3 p) { t->setLocalPosition(p); }, end, duration, *t);
}

TweenHandle localMoveX(TransformArg target, float end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->localPosition().x; },
              [t](float x) {
                  Vec3 p = t->localPosition();
                  p.x = x;
                  t->setLocalPosition(p);
              },
              end, duration, *t);
}

TweenHandle localMoveY(TransformArg target, float end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->localPosition().y; },
              [t](float y) {
                  Vec3 p = t->localPosition();
                  p.y = y;
                  t->setLocalPosition(p);
              },
              end, duration, *t);
}

TweenHandle scale(TransformArg target, Vec3 end, float duration) {
    Transform* t = &target.get();
    return to([t] { return t->localScale(); }, [t](Vec3 s) { t->setLocalScale(s); }, end, duration, *t);
}

TweenHandle scale(TransformArg target, float end, float duration) {
    return scale(target, Vec3(end, end, end), duration);
}

TweenHandle rotateZ(TransformArg target, float degrees, float duration, RotateMode mode) {
    return angle(target, degrees, duration, mode, false);
}

TweenHandle localRotateZ(TransformArg target, float degrees, float duration, RotateMode mode) {
    return angle(target, degrees, duration, mode, true);
}

Sequence sequence() {
    auto s = std::make_shared<SequenceTween>();
    // The pointer is copied because the Sequence returned below needs it too. The empty target
    // leaves the timeline unbound, so it has no target whose destruction could stop it.
    detail::launch(s, {});
    return Sequence(s);
}

int killAll(const TweenTarget& target, bool complete) {
    // A target made from a null pointer is bound but has id 0, which matches no tween, so it stops
    // nothing.
    if (!target.bound() || target.instanceId() == 0) return 0;
    return TweenSystem::current().killAll(target.instanceId(), complete);
}

int killAll(bool complete) { return TweenSystem::current().killAll(complete); }

int killById(std::string_view id, bool complete) { return TweenSystem::current().killById(id, complete); }

bool isTweening(const TweenTarget& target) {
    return target.bound() && TweenSystem::current().isTweening(target.instanceId());
}

} // namespace engine::Tweens
