/*
 * Computes a fading, swinging offset and turn, and applies them itself when no rig does. advance
 * updates the offset, a rig may then claim it through drivenByRig, and settle writes it to the
 * transform only if none did. The rest pose is remembered while the shake moves the transform
 * itself, so it can be put back when the shake ends or a rig takes over.
 */
#include "engine/camera/CameraShake.h"

#include "engine/camera/CameraRigSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shakes draw from the engine's one seedable source, so a seeded battle repeats exactly.
float unitRandom() { return Random::value(); }

// Expresses a pose as a share of a strength; a strength of 0 gives 0 instead of a division by
// zero.
float ratio(float value, float strength) { return strength != 0.f ? std::clamp(value / strength, -1.f, 1.f) : 0.f; }

Vec2 directionOf(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

} // namespace

void CameraShake::shake(float duration, Vec2 strength, int vibrato, float randomness, float initialAngle, Vec3 rotation,
                        float smoothness, CameraTime time) {
    if (duration <= 0.f) return;
    duration_ = duration;
    strength_ = strength;
    rotationStrength_ = rotation.z;
    swingsPerSecond_ = static_cast<float>(std::max(vibrato, 1));
    randomness_ = std::clamp(randomness, 0.f, 180.f);
    smoothness_ = math::clamp01(smoothness);
    time_ = time;

    // A new shake starts from where the old one has got to, rescaled to the new strength: an
    // offset of 2 under strength 4 starts at 0.5. The clamp means that a weaker new shake can
    // still jump inwards.
    fromDirection_ = {ratio(offset_.x, strength.x), ratio(offset_.y, strength.y)};
    fromTurn_ = ratio(rotationOffset_, rotationStrength_);
    elapsed_ = 0.f;
    swing_ = 0;
    // A negative angle asks for a random one, which takes a draw from the shared source.
    angle_ = initialAngle < 0.f ? unitRandom() * 360.f : initialAngle;
    direction_ = directionOf(angle_);
    turn_ = 1.f;
    active_ = true;
}

void CameraShake::stop() {
    active_ = false;
    offset_ = {};
    rotationOffset_ = 0.f;
    putBack();
}

void CameraShake::onEnable() {
    if (Runtime::exists()) Runtime::current().system<CameraRigSystem>().add(*this);
}

void CameraShake::onDisable() {
    stop();
    if (!Runtime::exists()) return;
    if (auto* system = Runtime::current().findSystem<CameraRigSystem>()) system->remove(*this);
}

void CameraShake::advance() {
    if (!active_) return;
    elapsed_ += cameraDeltaTime(time_);
    if (elapsed_ >= duration_) {
        active_ = false;
        offset_ = {};
        rotationOffset_ = 0.f;
        return;
    }
    // Every swing is drawn in turn even when a long frame skips several, so a seed gives
    // the same directions at any frame rate.
    int swing = static_cast<int>(elapsed_ * swingsPerSecond_);
    while (swing_ < swing) nextSwing();

    // How far the current swing has got, from 0 to 1. At 10 swings per second, 0.25 s is 2.5, so
    // swing 2 is half done; smoothness 1 then glides halfway, and 0.5 or less has already arrived.
    float phase = elapsed_ * swingsPerSecond_ - static_cast<float>(swing_);
    float glide = smoothness_ > 0.f ? std::min(1.f, phase / smoothness_) : 1.f;
    Vec2 pose = Vec2::lerp(fromDirection_, direction_, glide);
    float turn = math::lerpUnclamped(fromTurn_, turn_, glide);
    // Falls in a straight line to 0 at the end: 0.25 s into a 1 s shake leaves 0.75 of the
    // strength.
    float fade = 1.f - elapsed_ / duration_;
    offset_ = {strength_.x * pose.x * fade, strength_.y * pose.y * fade};
    rotationOffset_ = rotationStrength_ * turn * fade;
}

void CameraShake::nextSwing() {
    ++swing_;
    // A swing always ends on its direction (smoothness is at most one swing long).
    fromDirection_ = direction_;
    fromTurn_ = turn_;
    // Swings to the opposite side, give or take the randomness: with randomness 40, a draw of 0.75
    // adds 180 + 20 degrees. The draw for the turn follows, and changing that order would change
    // what a seed produces.
    angle_ = math::wrapDegrees(angle_ + 180.f + (unitRandom() * 2.f - 1.f) * randomness_);
    direction_ = directionOf(angle_);
    float sign = swing_ % 2 == 0 ? 1.f : -1.f;
    // The sign alternates from swing to swing, and randomness only shrinks the turn: at 180, a
    // draw of 0.5 halves it.
    turn_ = sign * (1.f - unitRandom() * randomness_ / 180.f);
}

void CameraShake::drivenByRig() {
    driven_ = true;
    putBack();
}

// The driven mark lasts for one frame, so a shake whose rig stops ticking starts moving its own
// transform on the next pass.
void CameraShake::settle() {
    if (driven_) {
        driven_ = false;
        return;
    }
    if (!active_) {
        putBack();
        return;
    }
    Transform& t = transform();
    // On the first write, or after other code has moved the transform, the present position is the
    // one to shake around.
    if (!selfApplied_ || pose_.positionMoved(t)) restPosition_ = t.position().xy();
    pose_.writePosition(t, restPosition_ + offset_);
    selfApplied_ = true;
    // A shake without rotation leaves the angle alone, unless an earlier one has turned it and it
    // must still be brought back.
    if (rotationStrength_ == 0.f && !selfRotated_) return;
    if (!selfRotated_ || pose_.rotationMoved(t)) restRotation_ = t.rotationZ();
    pose_.writeRotation(t, restRotation_ + rotationOffset_);
    selfRotated_ = true;
}

void CameraShake::putBack() {
    Transform& t = transform();
    // Someone else placed the camera since our last write: theirs is the rest pose now.
    if (selfApplied_ && !pose_.positionMoved(t)) pose_.writePosition(t, restPosition_);
    if (selfRotated_ && !pose_.rotationMoved(t)) pose_.writeRotation(t, restRotation_);
    selfApplied_ = false;
    selfRotated_ = false;
}

} // namespace engine
