/*
 * Flies one pooled bullet. Enabling begins a new life and registers it with the manager, Shot
 * copies the firing's settings and sets the first facing, and each UpdateMove turns and moves it
 * until disabling stops and unregisters it. The transform's rotation is the source of the facing;
 * outside the X_AND_Z plane its unit vector is cached with the euler angles it belongs to, so a
 * rotation changed elsewhere is noticed.
 */
#include "battle/bullets/VlyBullet.h"

#include "battle/bullets/VlyBulletManager.h"
#include "battle/bullets/VlyTentacleBullet.h"
#include "battle/bullets/VlyTimer.h"
#include "battle/bullets/VlyTransformExtention.h"
#include "battle/bullets/VlyUtil.h"

#include <cmath>

namespace {

// cosSin holds the cosine and sine of the turn: {0, 1} turned by {0, 1}, which is 90 degrees,
// gives {-1, 0}.
engine::Vec2 rotated(engine::Vec2 v, engine::Vec2 cosSin) {
    return {v.x * cosSin.x - v.y * cosSin.y, v.x * cosSin.y + v.y * cosSin.x};
}

} // namespace

// The bullet's up axis in its parent's space, along which it flies.
engine::Vec2 VlyBullet::facingDirection(const engine::Transform& t) {
    const engine::Vec3 euler = t.localEulerAngles();
    // The initial members, no rotation and {0, 1}, already agree, so the cache is valid from the
    // start.
    if (euler == facingEuler_) return facing_;
    return refreshFacing(t, euler);
}

// Apart from the every-step path above: inlined, its matrix gives every step a large stack
// frame and slow reloads of what it spills there.
[[gnu::noinline]] engine::Vec2 VlyBullet::refreshFacing(const engine::Transform& t, engine::Vec3 euler) {
    if (euler.x == 0.f && euler.y == 0.f) {
        const float r = euler.z * engine::kDeg2Rad;
        facing_ = {-std::sin(r), std::cos(r)};
    } else {
        // A tilt about x or y needs the whole matrix. Normalising what is left in the plane keeps
        // the tilt from slowing the bullet.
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
    // Any re-enabling counts as a new life, so waits begun before it give up.
    ++life_;
    VlyBulletManager::instance().AddBullet(*this);
}

void VlyBullet::onDisable() {
    VlyTransformExtention::ResetRotation(transform());
    // Shot ignores a bullet that is still shooting, so a reused one would fly on with its old
    // settings if this stayed set.
    shooting_ = false;
    if (VlyBulletManager* manager = VlyBulletManager::existing()) manager->RemoveBullet(*this);
}

void VlyBullet::Shot(const VlyBulletShotDef& def) {
    if (shooting_) return;
    shooting_ = true;
    m_speed = def.speed;
    m_angle = def.angle;
    m_accelTurn = def.accelTurn;
    m_homing = def.homing;
    m_homingTarget = def.homingTarget;
    m_homingAngleSpeed = def.homingAngleSpeed;
    m_wave = def.wave;
    m_waveSpeed = def.waveSpeed;
    m_waveRangeSize = def.waveRangeSize;
    m_pauseAndResume = def.pauseAndResume;
    m_pauseTime = def.pauseTime;
    m_resumeTime = def.resumeTime;
    m_axisMove = def.axisMove;
    if (m_axisMove == VlyUtil::AXIS::X_AND_Z) {
        VlyTransformExtention::SetEulerAnglesY(transform(), -def.angle);
    } else {
        transform().setRotationZ(def.angle);
    }
    // The bullet's own counters restart, so a reused bullet gets its full pause window and begins
    // its wave at the centre.
    m_selfFrameCnt = 0.f;
    m_selfTimeCount = 0.f;
}

float VlyBullet::facing(const engine::Transform& t) const {
    return m_axisMove == VlyUtil::AXIS::X_AND_Z ? -t.localEulerAngles().y : t.localRotationZ();
}

void VlyBullet::setFacing(engine::Transform& t, float angle) const {
    if (m_axisMove == VlyUtil::AXIS::X_AND_Z) {
        VlyTransformExtention::SetLocalEulerAnglesY(t, -angle);
    } else {
        t.setLocalRotationZ(angle);
    }
}

engine::Vec2 VlyBullet::turnInPlane(engine::Transform& t, float step) {
    // A steady turn at a fixed time step repeats the same angle, so its sine and cosine are worked
    // out once.
    if (step != turnStep_) {
        turnStep_ = step;
        const float r = step * engine::kDeg2Rad;
        turnRotation_ = {std::cos(r), std::sin(r)};
    }
    const engine::Vec3 before = t.localEulerAngles();
    const float turned = before.z + step;
    t.setLocalRotationZ(turned);
    // The shortcut needs a cached facing that matched the rotation before the turn, and no tilt;
    // otherwise the facing comes from the new rotation.
    if (before != facingEuler_ || before.x != 0.f || before.y != 0.f) return facingDirection(t);
    // The facing known for the old rotation turns by the same step; no trigonometry. Handed
    // straight to the move: read back from memory it would wait on its own store.
    const engine::Vec2 next = rotated(facing_, turnRotation_);
    facing_ = next;
    // Should the transform read back a different angle, the next comparison fails and the facing
    // is worked out afresh.
    facingEuler_.z = turned;
    return next;
}

void VlyBullet::moveInPlane(engine::Transform& t, engine::Vec2 direction, float distance) {
    engine::Vec3 p = t.localPosition();
    p.x += direction.x * distance;
    p.y += direction.y * distance;
    t.setLocalPosition(p);
}

// Apart from the game's plane, for the same reason as refreshFacing.
[[gnu::noinline]] void VlyBullet::moveForward(engine::Transform& t, float distance) {
    const engine::Vec3 forward = t.localMatrix().applyDirection({0.f, 0.f, 1.f});
    const float length = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
    // Dividing by the length makes the step exactly `distance` long whatever scale the matrix
    // carries.
    if (length > 0.f) t.setLocalPosition(t.localPosition() + forward * (distance / length));
}

void VlyBullet::UpdateMove() {
    if (!shooting_) return;
    const VlyTimer& timer = VlyTimer::instance();
    const float dt = timer.deltaTime();
    // Time also counts during the pause, or the window would never end. With pause 1 and resume 3
    // the bullet stands still from 1 up to, but not including, 3.
    m_selfTimeCount += dt;

    if (m_pauseAndResume && m_pauseTime >= 0.f && m_resumeTime > m_pauseTime && m_pauseTime <= m_selfTimeCount &&
        m_selfTimeCount < m_resumeTime) {
        return;
    }

    engine::Transform& t = *transform_;
    bool moved = false;
    // Homing comes before the wave, and the wave before the steady turn; they do not combine.
    // Without an active target a homing bullet keeps its last facing and flies straight on.
    if (m_homing) {
        engine::Object* target = m_homingTarget.get();
        if (target && target->activeInHierarchy() && m_homingAngleSpeed > 0.f) {
            const float aim = VlyUtil::GetAngleFromTwoPosition(&t, &target->transform(), m_axisMove);
            setFacing(t, VlyUtil::MoveTowardsAngle(facing(t), aim, dt * m_homingAngleSpeed));
        }
    } else if (m_wave) {
        m_angle += m_accelTurn * dt;
        if (m_waveSpeed > 0.f && m_waveRangeSize > 0.f) {
            // The facing is set from m_angle, not added to the last one, so the swing cannot
            // drift: a range of 40 stays within 20 degrees either side.
            setFacing(t, m_angle + (m_waveRangeSize / 2.f) * std::sin(m_selfFrameCnt * m_waveSpeed / 100.f));
        }
        m_selfFrameCnt += timer.deltaFrameCount();
    } else if (m_accelTurn != 0.f) {
        if (m_axisMove == VlyUtil::AXIS::X_AND_Z) {
            setFacing(t, facing(t) + m_accelTurn * dt);
        } else {
            moveInPlane(t, turnInPlane(t, m_accelTurn * dt), m_speed * dt);
            // Keeps the general move below from carrying the bullet a second time in this step.
            moved = true;
        }
    }

    if (m_axisMove == VlyUtil::AXIS::X_AND_Z) {
        moveForward(t, m_speed * dt);
    } else if (!moved) {
        moveInPlane(t, facingDirection(t), m_speed * dt);
    }

    if (VlyTentacleBullet* tentacle = m_tentacleBullet.get()) tentacle->Turn(dt, m_axisMove);
}
