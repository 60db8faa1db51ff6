/*
 * Turns a pattern's settings into fired bullets. Fire opens with BeginShot, then FireLines takes
 * each bullet from the pool, hands it to the pattern's callback to be shot and starts its timed
 * return. The waits are coroutines, so the shot or a bullet may be gone when one resumes;
 * references and the bullet's life count cover that. m_shooting is set on opening and cleared by
 * FinishedShot or onDisable, which lets the next firing in.
 */
#include "battle/bullets/VlyBaseShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyCoroutine.h"
#include "battle/bullets/VlyObjectPool.h"
#include "battle/bullets/VlyShotCtrl.h"
#include "battle/bullets/VlyTimer.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstdint>

namespace {

// Waits for one bullet's firing only: a bullet released and taken again meanwhile is in
// its next life, which this wait must not cut short.
engine::Routine autoReleaseBulletCoroutine(engine::Ref<VlyBaseShot> shot, engine::Ref<VlyBullet> bullet,
                                           std::uint32_t life, float releaseTime) {
    const double start = VlyTimer::instance().clockTime();
    for (;;) {
        VlyBullet* b = bullet.get();
        // The bullet may have been destroyed, disabled or reused since the last check: a wait
        // begun in life 3 ends here once life() reads 4.
        if (!b || !b->object().activeInHierarchy() || b->object().destroyRequested() || b->life() != life) co_return;
        // The shot's time is read at every check, as long as the shot is there.
        if (VlyBaseShot* s = shot.get()) releaseTime = s->m_autoReleaseTime;
        // The small allowance keeps rounding from delaying the release by a frame: 9.999995
        // seconds already count as 10.
        if (VlyTimer::instance().clockTime() - start + 1e-5 >= releaseTime) {
            VlyObjectPool::instance().ReleaseBullet(b, false);
            co_return;
        }
        co_await engine::Wait::nextFrame();
    }
}

} // namespace

void VlyBaseShot::onDisable() {
    // Stopped routines never reach FinishedShot, so without this BeginShot would refuse every
    // later one-at-a-time firing.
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
    bullet->Shot({.speed = speed,
                  .angle = angle,
                  .accelTurn = m_accelerationTurn,
                  .homing = homing,
                  .homingTarget = homingTarget,
                  .homingAngleSpeed = homingAngleSpeed,
                  .wave = wave,
                  .waveSpeed = waveSpeed,
                  .waveRangeSize = waveRangeSize,
                  .pauseAndResume = m_usePauseAndResume,
                  .pauseTime = m_pauseTime,
                  .resumeTime = m_resumeTime,
                  .axisMove = moveAxis()});
    PlaySound();
}

void VlyBaseShot::ShootWithDamage(VlyBullet& bullet, float speed, float angle, bool homing,
                                  engine::Object* homingTarget, float homingAngleSpeed, bool wave, float waveSpeed,
                                  float waveRangeSize) {
    bullet.damage = static_cast<float>(m_Damage);
    ShotBullet(&bullet, speed, angle, homing, homingTarget, homingAngleSpeed, wave, waveSpeed, waveRangeSize);
}

void VlyBaseShot::ShootScattered(VlyBullet& bullet, float center, float rangeSize, float speedMin, float speedMax) {
    // Drawn in its own statement because C++ leaves the evaluation order of arguments open, and a
    // seeded run needs its draws in a fixed order. With center 90 and rangeSize 40 the angle then
    // falls between 70 and 110.
    const float speed = engine::Random::range(speedMin, speedMax);
    ShootWithDamage(bullet, speed, engine::Random::range(center - rangeSize / 2.f, center + rangeSize / 2.f));
}

VlyBullet* VlyBaseShot::GetBullet(engine::Vec3 position, engine::Vec3 rotation, bool forceInstantiate) {
    if (m_bulletPrefab.empty()) return nullptr;
    return VlyObjectPool::instance().GetBullet(m_bulletPrefab, position, rotation, forceInstantiate);
}

void VlyBaseShot::AutoReleaseBullet(VlyBullet* bullet) {
    // A negative time turns auto-release off; zero releases at the wait's first check.
    if (!bullet || !m_useAutoRelease || m_autoReleaseTime < 0.f) return;
    VlyCoroutine::StartIE(autoReleaseBulletCoroutine(this, bullet, bullet->life(), m_autoReleaseTime));
}

bool VlyBaseShot::BeginShot(bool configured, const char* missing, bool oneAtATime) {
    if (!configured) {
        if (missing) engine::Log::warning("Cannot shot because ", missing, " is not set.");
        return false;
    }
    // With oneAtATime off, firings may overlap, and the first to finish clears m_shooting for all
    // of them.
    if (oneAtATime && m_shooting) return false;
    m_shooting = true;
    return true;
}

// The firing and the callback are taken by value so that the coroutine's frame owns them;
// references to a caller's locals would dangle after the first wait.
engine::Routine VlyBaseShot::FireLines(VlyLineFiring f, VlyLineShooter shoot) {
    // With 0 the line test below would already pass on the first bullet and open a new line before
    // it.
    const int perLine = f.perLine > 0 ? f.perLine : 1;
    VlyLineStep step;
    for (; step.index < f.bulletNum; ++step.index, ++step.way) {
        if (f.beforeEach) f.beforeEach();
        if (step.way >= perLine) {
            step.way = 0;
            ++step.line;
            // FiredShot also runs before each pause between lines, so those 7 bullets give three
            // calls, counting the one at the end. Equal bounds use no random draw.
            if (f.pauseMin >= 0.f && f.pauseMax > 0.f) {
                FiredShot();
                const float pause = f.pauseMin == f.pauseMax ? f.pauseMax : engine::Random::range(f.pauseMin, f.pauseMax);
                co_await VlyUtil::WaitForSeconds(pause);
            }
        }
        if (f.skip && f.skip(step)) continue;
        const engine::Vec3 at = f.spawnAt ? *f.spawnAt : f.fromShootPoint ? shootPointPosition() : shotPosition();
        VlyBullet* bullet = GetBullet(at, shotRotation());
        // Running out of bullets ends the loop but not the firing: the closing calls below still
        // run, so m_shooting does not stay set.
        if (!bullet) break;
        shoot(*bullet, step);
        if (f.afterEachBullet > 0.f) {
            // The bullet may go back to the pool, or away, meanwhile.
            const engine::Ref<VlyBullet> held = bullet;
            co_await VlyUtil::WaitForSeconds(f.afterEachBullet);
            bullet = held.get();
        }
        // The release time counts from here, on top of any pause after the bullet. A bullet
        // destroyed meanwhile arrives as null and is ignored.
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}

engine::Routine VlyBaseShot::Fire(bool configured, const char* missing, VlyLineFiring firing, VlyLineShooter shoot,
                                  bool oneAtATime) {
    if (!BeginShot(configured, missing, oneAtATime)) co_return;
    co_await FireLines(std::move(firing), std::move(shoot));
}

VlyShotCtrl* VlyBaseShot::shotCtrl() {
    if (VlyShotCtrl* ctrl = m_shotCtrl.get()) return ctrl;
    // A miss is not remembered, so a shot with no sequencer above it searches again on each call,
    // which through moveAxis means for each bullet.
    m_shotCtrl = object().getComponentInParent<VlyShotCtrl>(true);
    return m_shotCtrl.get();
}

void VlyBaseShot::SetShotCtrl(VlyShotCtrl* ctrl) { m_shotCtrl = ctrl; }

VlyUtil::AXIS VlyBaseShot::moveAxis() {
    const VlyShotCtrl* ctrl = shotCtrl();
    return ctrl ? ctrl->m_axisMove : VlyUtil::AXIS::X_AND_Y;
}

void VlyBaseShot::FiredShot() { m_shotFiredCallbackEvents(); }

void VlyBaseShot::FinishedShot() {
    // m_shooting is still set while the listeners run, so one that fires this same shot again at
    // once is refused by a one-at-a-time BeginShot.
    m_shotFinishedCallbackEvents();
    m_shooting = false;
}

engine::Vec3 VlyBaseShot::shootPointPosition() const {
    const engine::Object* point = m_TransShoot.get();
    return point ? point->transform().position() : transform().position();
}

engine::Vec3 VlyBaseShot::shotPosition() const { return transform().position(); }

engine::Vec3 VlyBaseShot::shotRotation() const { return transform().eulerAngles(); }
