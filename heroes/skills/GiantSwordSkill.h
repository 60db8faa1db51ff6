#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CameraShake;
class Object;
class SkeletonAnimation;
} // namespace engine

// A giant sword that falls point first along its own down axis for timeMove seconds, strikes
// (sound, camera shake, ground effect), fades out over the last timeFade seconds of its
// timeDestroy and goes back to its pool. It hangs still from its spawn until Init. The hero's
// sword rain and single sword place it themselves; an enemy's skill places it with
// SetStartPos and arms its own hit box. Game time, stepped with physics.
class GiantSwordSkill final : public engine::Component {
public:
    float speed = 14.f;        // units per second along the sword's own down axis
    float timeMove = 0.46f;    // seconds of flight before the strike
    float timeFade = 0.3f;     // seconds of fading before the end
    float timeDestroy = 1.2f;  // seconds of the sword's whole life from Init
    float shakeDuration = 0.3f;
    engine::Vec2 shakeStrength{0.4f, 0.4f};
    int vibrato = 20;
    engine::Ref<engine::SkeletonAnimation> sprite; // the sword's look, faded by its tint
    engine::Ref<engine::Object> effectStart;       // shown while flying
    engine::Ref<engine::Object> effectTouchGround; // shown from the strike on

    bool isInit = false;
    float timeStart = 0.f;
    bool isEnableEffect = false; // the strike has happened
    engine::Ref<engine::CameraShake> camShake;

    // Places the sword on its own up axis so that its flight of timeMove seconds ends at endPos.
    void SetStartPos(engine::Vec3 endPos);
    void Init();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    void Strike();
    void Release();
    bool fading_ = false;
};
