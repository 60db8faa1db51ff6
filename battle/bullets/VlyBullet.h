#pragma once

#include "battle/bullets/VlyBulletShotDef.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

class VlyTentacleBullet;

// How a bullet looks: a sprite by name (engine/render) tinted with a colour; data of its
// template.
struct BulletLook {
    std::string spriteName;
    engine::Color color = engine::Color::white();
};

// A pooled projectile. Once shot it moves along its facing every physics step: turning at a
// steady rate, homing on a target, or swinging on a sine wave, with an optional pause window
// of its own time. Taken from the pool it is live (registered) but still; Shot starts it.
class VlyBullet : public engine::Component {
public:
    int id = 0;
    float damage = 0.f;
    float m_speed = 0.f;
    float m_angle = 0.f;
    float m_accelTurn = 0.f;
    bool m_homing = false;
    engine::Ref<engine::Object> m_homingTarget;
    float m_homingAngleSpeed = 0.f;
    bool m_wave = false;
    float m_waveSpeed = 0.f;
    float m_waveRangeSize = 0.f;
    bool m_pauseAndResume = false;
    float m_pauseTime = 0.f;
    float m_resumeTime = 0.f;
    VlyUtil::AXIS m_axisMove = VlyUtil::AXIS::X_AND_Y;
    float m_selfFrameCnt = 0.f;
    float m_selfTimeCount = 0.f;
    engine::Ref<engine::Component> character;
    BulletLook look;

    void onDisable() override;
    void onEnable() override;
    virtual void InitFisrt(int bulletId) { id = bulletId; }
    virtual void Init(engine::Component* owner) { character = owner; }
    virtual void UpdateMove();

    // Starts the bullet facing def.angle; ignored while it is already shooting.
    void Shot(const VlyBulletShotDef& def);

    bool shooting() const { return shooting_; }
    // Counts the bullet's lives: it grows each time the pool hands the bullet out again, so
    // work meant for one firing can tell when the bullet has moved on to another.
    std::uint32_t life() const { return life_; }

    void awake() override;

private:
    friend class VlyBulletManager;

    // The way the bullet faces as a unit vector, kept for the rotation it was worked out for:
    // most bullets never turn, and a steady turn is one fixed small rotation per step.
    engine::Vec2 facingDirection(const engine::Transform& t);
    engine::Vec2 refreshFacing(const engine::Transform& t, engine::Vec3 euler);
    // The facing angle in the bullet's plane, and setting it (about z, or about y negated).
    float facing(const engine::Transform& t) const;
    void setFacing(engine::Transform& t, float angle) const;
    // Turns by a steady step and returns the new facing direction.
    engine::Vec2 turnInPlane(engine::Transform& t, float step);
    void moveInPlane(engine::Transform& t, engine::Vec2 direction, float distance);
    void moveForward(engine::Transform& t, float distance);

    engine::Transform* transform_ = nullptr;
    engine::Vec3 facingEuler_{};
    engine::Vec2 facing_{0.f, 1.f};
    float turnStep_ = 0.f;
    engine::Vec2 turnRotation_{1.f, 0.f};
    bool shooting_ = false;
    std::uint32_t life_ = 0;
    int registrySlot_ = -1;
    engine::Ref<VlyTentacleBullet> m_tentacleBullet;
};
