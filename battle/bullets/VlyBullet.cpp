#include "battle/bullets/VlyBullet.h"

#include "battle/bullets/VlyBulletManager.h"
#include "battle/bullets/VlyTentacleBullet.h"
#include "battle/bullets/VlyTimer.h"
#include "battle/bullets/VlyUtil.h"

#include <cmath>

namespace {

engine::Vec2 rotated(engine::Vec2 v, engine::Vec2 cosSin) {
    return {v.x * cosSin.x - v.y * cosSin.y, v.x * cosSin.y + v.y * cosSin.x};
}

} // namespace

// The bullet's up axis in its parent's space, along which it flies.
engine::Vec2 VlyBullet::facingDirection(const engine::Transform& t) {
    const engine::Vec3 euler = t.localEulerAngles();
    if (euler == facingEuler_) return facing_;
    if (euler.x == 0.f && euler.y == 0.f) {
        const float r = euler.z * engine::kDeg2Rad;
        facing_ = {-std::sin(r), std::cos(r)};
    } else {
        facing_ = t.localMatrix().applyDirection({0.f, 1.f, 0.f}).xy().normalized();
    }
    facingEuler_ = euler;
    return facing_;
}

void VlyBullet::awake() {
    transform_ = &transform();
    m_tentacleBullet = getComponent<VlyTentacleBullet>();
}

void VlyBullet::onEnable() {
    ++life_;
    VlyBulletManager::instance().AddBullet(*this);
}

void VlyBullet::onDisable() {
    transform().setEulerAngles({});
    shooting_ = false;
    if (VlyBulletManager* manager = VlyBulletManager::existing()) manager->RemoveBullet(*this);
}

void VlyBullet::Shot(float speed, float angle, float accelTurn, bool homing, engine::Object* homingTarget,
                     float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize, bool pauseAndResume,
                     float pauseTime, float resumeTime) {
    if (shooting_) return;
    shooting_ = true;
    m_speed = speed;
    m_angle = angle;
    m_accelTurn = accelTurn;
    m_homing = homing;
    m_homingTarget = homingTarget;
    m_homingAngleSpeed = homingAngleSpeed;
    m_wave = wave;
    m_waveSpeed = waveSpeed;
    m_waveRangeSize = waveRangeSize;
    m_pauseAndResume = pauseAndResume;
    m_pauseTime = pauseTime;
    m_resumeTime = resumeTime;
    transform().setRotationZ(angle);
    m_selfFrameCnt = 0.f;
    m_selfTimeCount = 0.f;
}

void VlyBullet::UpdateMove() {
    if (!shooting_) return;
    const VlyTimer& timer = VlyTimer::instance();
    const float dt = timer.deltaTime();
    m_selfTimeCount += dt;

    if (m_pauseAndResume && m_pauseTime >= 0.f && m_resumeTime > m_pauseTime && m_pauseTime <= m_selfTimeCount &&
        m_selfTimeCount < m_resumeTime) {
        return;
    }

    engine::Transform& t = *transform_;
    if (m_homing) {
        engine::Object* target = m_homingTarget.get();
        if (target && target->activeInHierarchy() && m_homingAngleSpeed > 0.f) {
            const float aim = VlyUtil::GetAngleFromTwoPosition(&t, &target->transform());
            t.setLocalRotationZ(VlyUtil::MoveTowardsAngle(t.localRotationZ(), aim, dt * m_homingAngleSpeed));
        }
    } else if (m_wave) {
        m_angle += m_accelTurn * dt;
        if (m_waveSpeed > 0.f && m_waveRangeSize > 0.f) {
            t.setLocalRotationZ(m_angle + (m_waveRangeSize / 2.f) * std::sin(m_selfFrameCnt * m_waveSpeed / 100.f));
        }
        m_selfFrameCnt += timer.deltaFrameCount();
    } else if (m_accelTurn != 0.f) {
        const float step = m_accelTurn * dt;
        if (step != turnStep_) {
            turnStep_ = step;
            const float r = step * engine::kDeg2Rad;
            turnRotation_ = {std::cos(r), std::sin(r)};
        }
        const engine::Vec3 before = t.localEulerAngles();
        const float turned = before.z + step;
        t.setLocalRotationZ(turned);
        // The facing known for the old rotation turns by the same step; no trigonometry.
        if (before == facingEuler_ && before.x == 0.f && before.y == 0.f) {
            facing_ = rotated(facing_, turnRotation_);
            facingEuler_.z = turned;
        }
    }

    const engine::Vec2 direction = facingDirection(t);
    engine::Vec3 p = t.localPosition();
    p.x += direction.x * m_speed * dt;
    p.y += direction.y * m_speed * dt;
    t.setLocalPosition(p);

    if (VlyTentacleBullet* tentacle = m_tentacleBullet.get()) tentacle->Turn(dt);
}
