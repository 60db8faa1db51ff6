#pragma once

#include "engine/camera/CameraPoseWriter.h"
#include "engine/camera/CameraTime.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// Shakes the camera object it sits on. The offset swings to a new direction `vibrato`
// times a second, each one the opposite of the last turned by up to `randomness` degrees,
// while the amplitude falls linearly from `strength` to nothing over the duration.
// Next to a CameraRig2D that drives this camera, the rig adds the offset on top of its
// follow position each frame; on its own, the shake offsets its object's transform and
// puts it back exactly when done. Game code finds it with findFirstObjectOfType.
class CameraShake final : public Component {
public:
    // A new shake replaces the running one and glides on from the current offset:
    // overlapping strikes (a sword rain) keep the camera busy without piling their
    // strengths up past what any one of them asked for.
    // initialAngle < 0 picks a random first direction (degrees, 0 = +x). Only rotation.z is
    // used: a 2D camera turns about its view axis. smoothness, clamped to [0, 1], is the
    // share of each swing spent gliding from the previous offset (0 jumps).
    // A duration <= 0 does nothing.
    void shake(float duration, Vec2 strength, int vibrato = 10, float randomness = 90.f, float initialAngle = -1.f,
               Vec3 rotation = {}, float smoothness = 0.1f, CameraTime time = CameraTime::Scaled);
    // Ends the shake at once; the camera is back at rest by the end of the frame.
    void stop();

    bool isShaking() const { return active_; }
    Vec2 offset() const { return offset_; }
    float rotationOffset() const { return rotationOffset_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class CameraRigSystem;
    friend class CameraRig2D;

    // Moves the shake on by this frame's time; called once a frame by CameraRigSystem.
    void advance();
    // A rig applies the offset this frame: the shake gives back any pose it wrote itself.
    void drivenByRig();
    // After the rigs: a shake no rig drove moves its own transform.
    void settle();
    void nextSwing();
    void putBack();

    float duration_ = 0.f;
    Vec2 strength_{};
    float rotationStrength_ = 0.f;
    float swingsPerSecond_ = 10.f;
    float randomness_ = 0.f;
    float smoothness_ = 0.f;
    CameraTime time_ = CameraTime::Scaled;

    float elapsed_ = 0.f;
    int swing_ = 0;
    float angle_ = 0.f;
    // Unit-strength poses: where the current swing glides from and to.
    Vec2 fromDirection_{};
    Vec2 direction_{};
    float fromTurn_ = 0.f;
    float turn_ = 0.f;

    Vec2 offset_{};
    float rotationOffset_ = 0.f;
    bool active_ = false;

    bool driven_ = false;
    bool selfApplied_ = false;
    bool selfRotated_ = false;
    Vec2 restPosition_{};
    float restRotation_ = 0.f;
    CameraPoseWriter pose_;
};

} // namespace engine
