#include "battle/bullets/VlyBaseShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyCoroutine.h"
#include "battle/bullets/VlyObjectPool.h"
#include "battle/bullets/VlyTimer.h"
#include "engine/core/Log.h"

#include <cstdint>

namespace {

// Waits for one bullet's firing only: a bullet released and taken again meanwhile is in
// its next life, which this wait must not cut short.
engine::Routine autoReleaseBulletCoroutine(engine::Ref<VlyBaseShot> shot, engine::Ref<VlyBullet> bullet,
                                           std::uint32_t life, float releaseTime) {
    const double start = VlyTimer::instance().clockTime();
    for (;;) {
        VlyBullet* b = bullet.get();
        if (!b || !b->object().activeInHierarchy() || b->object().destroyRequested() || b->life() != life) co_return;
        // The shot's time is read at every check, as long as the shot is there.
        if (VlyBaseShot* s = shot.get()) releaseTime = s->m_autoReleaseTime;
        if (VlyTimer::instance().clockTime() - start + 1e-5 >= releaseTime) {
            VlyObjectPool::instance().ReleaseBullet(b, false);
            co_return;
        }
        co_await engine::Wait::nextFrame();
    }
}

} // namespace

void VlyBaseShot::onDisable() {
    m_shooting = false;
    stopAllRoutines();
}

void VlyBaseShot::Init(engine::Component* owner, int /*shotIndex*/) {
    character = owner;
    isInit = true;
}

void VlyBaseShot::ShotBullet(VlyBullet* bullet, float speed, float angle, bool homing, engine::Object* homingTarget,
                             float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize) {
    if (!bullet) return;
    bullet->Init(character.get());
    bullet->Shot(speed, angle, m_accelerationTurn, homing, homingTarget, homingAngleSpeed, wave, waveSpeed,
                 waveRangeSize, m_usePauseAndResume, m_pauseTime, m_resumeTime);
    PlaySound();
}

void VlyBaseShot::ShootWithDamage(VlyBullet& bullet, float speed, float angle, bool homing,
                                  engine::Object* homingTarget, float homingAngleSpeed, bool wave, float waveSpeed,
                                  float waveRangeSize) {
    bullet.damage = static_cast<float>(m_Damage);
    ShotBullet(&bullet, speed, angle, homing, homingTarget, homingAngleSpeed, wave, waveSpeed, waveRangeSize);
}

VlyBullet* VlyBaseShot::GetBullet(engine::Vec3 position, engine::Vec3 rotation, bool forceInstantiate) {
    if (m_bulletPrefab.empty()) return nullptr;
    return VlyObjectPool::instance().GetBullet(m_bulletPrefab, position, rotation, forceInstantiate);
}

void VlyBaseShot::AutoReleaseBullet(VlyBullet* bullet) {
    if (!bullet || !m_useAutoRelease || m_autoReleaseTime < 0.f) return;
    VlyCoroutine::StartIE(autoReleaseBulletCoroutine(this, bullet, bullet->life(), m_autoReleaseTime));
}

bool VlyBaseShot::BeginShot(bool configured, const char* missing) {
    if (!configured) {
        engine::Log::warning("Cannot shot because ", missing, " is not set.");
        return false;
    }
    if (m_shooting) return false;
    m_shooting = true;
    return true;
}

void VlyBaseShot::FiredShot() { m_shotFiredCallbackEvents(); }

void VlyBaseShot::FinishedShot() {
    m_shotFinishedCallbackEvents();
    m_shooting = false;
}

engine::Vec3 VlyBaseShot::shootPointPosition() const {
    const engine::Object* point = m_TransShoot.get();
    return point ? point->transform().position() : transform().position();
}

engine::Vec3 VlyBaseShot::shotPosition() const { return transform().position(); }

engine::Vec3 VlyBaseShot::shotRotation() const { return transform().eulerAngles(); }
