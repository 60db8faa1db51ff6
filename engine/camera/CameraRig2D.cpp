/*
 * Places a camera once per tick from three layers: a base position that follows the targets, the
 * view limits applied to that base, and a shake offset added last. Only the base is carried over
 * to the next tick, so the shake never builds up in it. The pose writer tells the rig whether
 * other code has moved the camera since its last write; if so, the new place becomes the base.
 * Enabling the rig registers it with CameraRigSystem, which calls tick.
 */
#include "engine/camera/CameraRig2D.h"

#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float smoothstep(float t) { return t * t * (3.f - 2.f * t); }

// Where a target pulls the camera: from where the camera was when it joined towards the
// target itself, over its blend time.
Vec2 blendedPoint(CameraTarget& entry, Vec2 current, float dt) {
    Vec2 point = entry.target->transform().position().xy() + entry.offset;
    // The start is taken on the first pass after the target joined, not in addTarget, so it is the
    // base position of that pass.
    if (!entry.blendFromKnown) {
        entry.blendFrom = current;
        entry.blendFromKnown = true;
    }
    // Testing before and after adding dt lets a blend of 0 duration go straight to the target and
    // keeps the division below away from 0.
    if (entry.blendElapsed >= entry.blendDuration) return point;
    entry.blendElapsed += dt;
    if (entry.blendElapsed >= entry.blendDuration) return point;
    return Vec2::lerp(entry.blendFrom, point, smoothstep(entry.blendElapsed / entry.blendDuration));
}

} // namespace

Camera* CameraRig2D::camera() const {
    if (Camera* explicitCamera = camera_.get()) return explicitCamera;
    return getComponent<Camera>();
}

// A target already in the list has its whole entry replaced, so no blend progress carries over.
// Negative influences become 0, which keeps the weights in followGoal from cancelling out.
void CameraRig2D::addTarget(Ref<Object> target, float influenceH, float influenceV, float blendDuration, Vec2 offset) {
    if (!target) return;
    auto it = std::find_if(targets_.begin(), targets_.end(), [&](const CameraTarget& t) { return t.target == target; });
    CameraTarget& entry = it != targets_.end() ? *it : targets_.emplace_back();
    entry = CameraTarget{std::move(target), std::max(influenceH, 0.f), std::max(influenceV, 0.f),
                         std::max(blendDuration, 0.f), offset};
}

bool CameraRig2D::removeTarget(const Ref<Object>& target) {
    return std::erase_if(targets_, [&](const CameraTarget& t) { return t.target == target; }) > 0;
}

void CameraRig2D::zoomTo(float size, float duration, std::function<void()> onComplete, CameraTime time) {
    Camera* cam = camera();
    if (!cam) {
        Log::warning("CameraRig2D on '", object().name(), "': no camera to zoom");
        return;
    }
    // Written as a negation so that NaN is refused too.
    if (!(size > 0.f)) {
        Log::warning("CameraRig2D on '", object().name(), "': zoom size ", size, " ignored (must be above 0)");
        return;
    }
    if (duration <= 0.f) {
        // A running zoom has to go first, or the next tick would overwrite the size set here. The
        // callback comes last, so a zoom it starts is kept.
        zoom_.cancel();
        cam->orthographicSize = size;
        if (onComplete) onComplete();
        return;
    }
    zoom_.start(cam->orthographicSize, size, duration, std::move(onComplete), time);
}

void CameraRig2D::addMovedListener(Ref<Component> owner, std::function<void()> call) {
    movedListeners_.emplace_back(std::move(owner), std::move(call));
}

void CameraRig2D::removeMovedListeners(const Component* owner) {
    std::erase_if(movedListeners_, [&](const auto& entry) { return entry.first.get() == owner; });
}

void CameraRig2D::onEnable() {
    if (Runtime::exists()) Runtime::current().system<CameraRigSystem>().add(*this);
}

void CameraRig2D::onDisable() {
    // A rig switched off leaves its camera at the follow position, not mid-shake.
    if (Camera* cam = camera()) {
        Transform& t = cam->transform();
        // The base is written back only if the camera still stands where the rig last put it; a
        // position set by other code, or a camera the rig has not yet placed, is left alone.
        if (!pose_.positionMoved(t)) pose_.writePosition(t, base_);
        if (rotated_ && !pose_.rotationMoved(t)) pose_.writeRotation(t, baseRotation_);
        rotated_ = false;
    }
    if (!Runtime::exists()) return;
    if (auto* system = Runtime::current().findSystem<CameraRigSystem>()) system->remove(*this);
}

NumericBoundaries* CameraRig2D::boundaries() const {
    auto* found = getComponent<NumericBoundaries>();
    return found && found->isActiveAndEnabled() ? found : nullptr;
}

CameraShake* CameraRig2D::shake(Camera& cam) const {
    auto* found = cam.object().getComponent<CameraShake>();
    return found && found->isActiveAndEnabled() ? found : nullptr;
}

// Averages each axis on its own. Targets at x 0 and 10 with horizontal influences 1 and 3 give (0
// + 30) / 4 = 7.5; if the influences on an axis add up to 0, that axis keeps its current value.
Vec2 CameraRig2D::followGoal(Vec2 current, float dt) {
    std::erase_if(targets_, [](const CameraTarget& t) { return !t.target; });
    Vec2 weighted{};
    float totalH = 0.f;
    float totalV = 0.f;
    for (CameraTarget& entry : targets_) {
        Vec2 point = blendedPoint(entry, current, dt);
        weighted.x += entry.influenceH * point.x;
        weighted.y += entry.influenceV * point.y;
        totalH += entry.influenceH;
        totalV += entry.influenceV;
    }
    return {totalH > 0.f ? weighted.x / totalH : current.x, totalV > 0.f ? weighted.y / totalV : current.y};
}

void CameraRig2D::tick() {
    Camera* cam = camera();
    if (!cam) {
        if (!warnedNoCamera_) Log::warning("CameraRig2D on '", object().name(), "': no camera to move");
        warnedNoCamera_ = true;
        return;
    }
    Transform& t = cam->transform();
    CameraShake* camShake = shake(*cam);
    // Must come before the pose checks: it takes back any offset the shake wrote by itself, which
    // would otherwise be read as a move and end up in the base.
    if (camShake) camShake->drivenByRig();
    if (pose_.positionMoved(t)) base_ = t.position().xy();
    if (pose_.rotationMoved(t)) baseRotation_ = t.rotationZ();

    float dt = Time::deltaTime();
    Vec2 goal = followGoal(base_, dt);
    // Covers a share of the remaining way that depends on elapsed time, so for a still goal two
    // short frames get as far as one long one. With smoothness 0.1 and dt 0.1 the share is 1 -
    // 1/e, about 0.63.
    if (followSmoothness_ > 0.f) base_ = Vec2::lerp(base_, goal, 1.f - std::exp(-dt / followSmoothness_));
    else base_ = goal;

    std::function<void()> zoomDone;
    // The zoom moves on before the clamp, so the limits fit the view size of this frame. Its
    // callback is held in zoomDone until the camera is placed and the listeners have run.
    if (zoom_.active()) cam->orthographicSize = zoom_.advance(zoomDone);
    // The clamped value is stored in the base, so following resumes from the edge; the shake is
    // added afterwards and may reach past the limits.
    if (NumericBoundaries* limits = boundaries()) base_ = limits->clamp(base_, cam->halfWidth(), cam->orthographicSize);

    Vec2 shakeOffset = camShake ? camShake->offset() : Vec2{};
    float shakeTurn = camShake ? camShake->rotationOffset() : 0.f;
    pose_.writePosition(t, base_ + shakeOffset);
    // While rotated_ is set, one more write happens after the turn returns to 0, which restores
    // the base rotation. After that the rotation is left to other code.
    if (shakeTurn != 0.f || rotated_) {
        pose_.writeRotation(t, baseRotation_ + shakeTurn);
        rotated_ = shakeTurn != 0.f;
    }
    notifyMoved();
    if (zoomDone) zoomDone();
}

void CameraRig2D::notifyMoved() {
    std::erase_if(movedListeners_, [](const auto& entry) { return !entry.first; });
    // Works on a copy because a call may add or remove listeners. One removed during the pass is
    // still called if its owner lives, while one whose owner died is skipped.
    auto listeners = movedListeners_;
    for (const auto& [owner, call] : listeners) {
        if (owner && call) call();
    }
}

} // namespace engine
