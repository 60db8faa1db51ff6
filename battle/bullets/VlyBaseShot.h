#pragma once

#include "battle/bullets/VlyLineFiring.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>

class VlyBullet;
class VlyShotCtrl;

// The base of every shot pattern and of the game's shooters. An owner calls Init(owner, i)
// on each shot of its list when it is set up and Shoot() when it attacks; the pattern takes
// bullets of m_bulletPrefab from the pool, writes its damage into each and shoots them.
// Misconfiguration is logged as a warning and fires nothing; nothing here throws. Times are
// seconds, angles degrees (0 = up, counter-clockwise), speeds world units per second.
class VlyBaseShot : public engine::Component {
public:
    int m_Damage = 0;
    // Where bullets appear; the shot's own object when unset.
    engine::Ref<engine::Object> m_TransShoot;
    // The bullet's object template, also its pool key.
    std::string m_bulletPrefab;
    int m_bulletNum = 10;
    float m_angle = 0.f;
    float m_bulletSpeed = 2.f;
    // Steady turn of every bullet, degrees per second.
    float m_accelerationTurn = 0.f;
    // A window of the bullet's own time in which it stands still.
    bool m_usePauseAndResume = false;
    float m_pauseTime = 0.f;
    float m_resumeTime = 0.f;
    bool m_useAutoRelease = false;
    float m_autoReleaseTime = 10.f;
    engine::Multicast<void()> m_shotFiredCallbackEvents;
    engine::Multicast<void()> m_shotFinishedCallbackEvents;
    engine::Ref<engine::Component> character;
    int index = 0;
    bool isInit = false;

    // Stops the firing: its routines end and the shot can fire again.
    void onDisable() override;
    virtual void Init(engine::Component* owner, int shotIndex);
    virtual void Shoot() = 0;
    // Starts a taken bullet (nothing without one) with the shot's turn, pause window and
    // move axis, then plays the shot's sound, once per bullet. The damage is written before,
    // by the pattern.
    virtual void ShotBullet(VlyBullet* bullet, float speed, float angle, bool homing = false,
                            engine::Object* homingTarget = nullptr, float homingAngleSpeed = 0.f, bool wave = false,
                            float waveSpeed = 0.f, float waveRangeSize = 0.f);
    // The engine's own patterns are silent; the game's shooters play their sound.
    virtual void PlaySound() {}

    VlyBullet* GetBullet(engine::Vec3 position, engine::Vec3 rotation, bool forceInstantiate = false);
    // Returns the bullet to the pool after m_autoReleaseTime of bullet-clock time, when
    // auto-release is on; the wait outlives the shot and ends with the bullet's firing.
    void AutoReleaseBullet(VlyBullet* bullet);
    void FiredShot();
    // Also clears m_shooting, so the pattern can fire again.
    void FinishedShot();
    bool shooting() const { return m_shooting; }
    // The sequencer above the shot, looked up while there is none; may be none.
    VlyShotCtrl* shotCtrl();
    void SetShotCtrl(VlyShotCtrl* ctrl);
    // The plane the shot's bullets fly in: its sequencer's, else the game's.
    VlyUtil::AXIS moveAxis();

protected:
    // The opening of every pattern's shot: a misconfigured pattern warns ("Cannot shot because
    // <missing> is not set."; silent without `missing`) and fires nothing; one already firing
    // ignores the call unless `oneAtATime` is off. True when the shot may go on, with
    // m_shooting now set.
    bool BeginShot(bool configured, const char* missing, bool oneAtATime = true);
    // One firing of `firing`'s bullets, each shot by `shoot`; ends with FiredShot() and
    // FinishedShot().
    engine::Routine FireLines(VlyLineFiring firing, VlyLineShooter shoot);
    // A pattern's whole firing: BeginShot's test, then FireLines. Started from Shoot(), it runs
    // at once up to its first pause, so a firing without pauses is over when Shoot() returns.
    engine::Routine Fire(bool configured, const char* missing, VlyLineFiring firing, VlyLineShooter shoot,
                         bool oneAtATime = true);
    // Writes the shot's damage into the bullet and shoots it, so a reused bullet never keeps
    // the damage of the shot that fired it last.
    void ShootWithDamage(VlyBullet& bullet, float speed, float angle, bool homing = false,
                         engine::Object* homingTarget = nullptr, float homingAngleSpeed = 0.f, bool wave = false,
                         float waveSpeed = 0.f, float waveRangeSize = 0.f);
    // Shoots at a speed drawn from [speedMin, speedMax] and an angle within rangeSize round
    // center, in that order.
    void ShootScattered(VlyBullet& bullet, float center, float rangeSize, float speedMin, float speedMax);
    engine::Vec3 shootPointPosition() const;
    engine::Vec3 shotPosition() const;
    engine::Vec3 shotRotation() const;

    bool m_shooting = false;

private:
    engine::Ref<VlyShotCtrl> m_shotCtrl;
};
