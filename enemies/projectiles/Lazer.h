#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>

namespace engine {
class LineRenderer;
class SkeletonAnimation;
class Object;
class TrackEntry;
struct Event;
} // namespace engine
class AbsEnemyController;

// A ray swept from a boss's eye to the ground, on its own object: armed by Init at the start
// of each laser attack, shown from the "attack" to the "end_attack" event of the boss's
// "skill4". While shown, each frame it draws the line from the eye to where the eye's angle
// meets the ground and tests a ray for the hero: the first frame of contact hurts at once,
// unbroken contact again after every further m_RateFire seconds, and losing contact re-arms
// the immediate hit. Disabling the object disarms it.
class Lazer final : public engine::Component {
public:
    static constexpr float OFFSET_ANGLE = 15.f;
    // A sweep angle at or past this leaves the ray where it was (it would meet the ground
    // far away or never).
    static constexpr float kMaxSweep = 87.5f;
    static constexpr float kRayLength = 50.f;

    engine::Ref<engine::LineRenderer> lineRen;
    // Layers the hit test sees: the hero's. Whatever else the ray meets is passed over.
    std::uint32_t plasaLayer = ~std::uint32_t{0};
    // The eye bone's follower: its world rotation sweeps the ray.
    engine::Ref<engine::Object> tranEye;
    float x_eye = 0.f;
    float y_eye = 0.f;
    engine::Vec3 v3_PosStart{};
    engine::Vec3 v3_PosEnd{};
    int directionShoot = 1;
    engine::RaycastHit2D hit{};
    int m_Damage = 0;
    float m_RateFire = 4.f;
    AbsEnemyController* enemyController = nullptr;
    // The burn where the ray meets the ground.
    engine::Ref<engine::Object> effectGround;
    bool isInit = false;
    float f_TempTimeCountDown = 0.f;

    // Once, from the boss's set-up: listens to its skeleton's events until destroyed.
    void InitFirst(AbsEnemyController& controller);
    // Each laser attack: damage per tick and seconds of contact per tick.
    void Init(int damage, float rate);
    void OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event);
    void SetEffectColliderGround(engine::Vec3 position);
    void UpdateLineRender();
    void UpdateCollider();
    // One frame of contact with `object`; a hit on something that is no hero is logged and
    // does nothing.
    void EnemyHPMinus(engine::Object& object);
    // The two per-frame steps without the armed test.
    void UpdateFrame();

    void update() override;
    void onDisable() override { isInit = false; }
    void onDestroy() override;

    // The ground x the ray reaches for an eye at (xEye, yEye) turned zEye degrees, shooting
    // toward `direction` (+1 right, -1 left); false at or past the sweep limit.
    static bool SweepX(float zEye, float xEye, float yEye, int direction, float& x);

private:
    // The skeleton listened to, held weakly: it may go first when the scene closes.
    engine::Ref<engine::SkeletonAnimation> listened_;
};
