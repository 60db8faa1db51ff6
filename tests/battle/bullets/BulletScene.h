/*
 * Supplies the shared fixture for the bullet tests: a live runtime, two bullet templates and a log
 * of fired bullets. A test adds a pattern wrapped in Recorded, which notes each ShotBullet call in
 * the fixture's log and then lets the pattern carry on as usual. Time moves only when a test calls
 * frames or seconds, so what a test reads straight after Shoot was done inside Shoot itself.
 */
#pragma once

#include "battle/bullets/VlyBaseShot.h"
#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyBulletInGame.h"
#include "battle/bullets/VlyBulletManager.h"
#include "battle/bullets/VlyObjectPool.h"
#include "battle/bullets/VlyTimer.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bullet_test {

inline constexpr const char* kBullet = "Test/Bullet";
inline constexpr const char* kArenaBullet = "Test/ArenaBullet";

// An in-game bullet whose contact rule is the enemy bullet's: touching the hero ends it.
class ArenaBullet final : public VlyBulletInGame {
public:
    int hits = 0;
    void onTriggerEnter2D(engine::Collider2D& other) override {
        if (!other.object().compareTag("Player")) return;
        ++hits;
        VlyObjectPool::instance().ReleaseBullet(this, false);
    }
};

// What a shot handed to ShotBullet for one bullet.
struct Fired {
    float speed;
    float angle;
    float damage;
    bool homing;
    bool wave;
    float frameCount;
    VlyBullet* bullet;
};

// Any pattern, with its ShotBullet calls written down.
template <typename Pattern>
class Recorded final : public Pattern {
public:
    explicit Recorded(std::vector<Fired>& log) : log_(log) {}
    int fired = 0;
    int finished = 0;

    // The pattern's own awake runs before the two counters are hooked to its callback lists.
    void awake() override {
        Pattern::awake();
        this->m_shotFiredCallbackEvents.add(this, [this] { ++fired; });
        this->m_shotFinishedCallbackEvents.add(this, [this] { ++finished; });
    }
    void ShotBullet(VlyBullet* bullet, float speed, float angle, bool homing, engine::Object* homingTarget,
                    float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize) override {
        // A null bullet is left out of the log but still passed on, so an empty log means no
        // bullet was obtained, not that ShotBullet was never called. Damage is read before the
        // pattern handles the call.
        if (bullet) log_.push_back({speed, angle, bullet->damage, homing, wave, VlyTimer::instance().frameCount(), bullet});
        Pattern::ShotBullet(bullet, speed, angle, homing, homingTarget, homingAngleSpeed, wave, waveSpeed,
                            waveRangeSize);
    }

private:
    std::vector<Fired>& log_;
};

// A battle scene on a runtime whose frames are exactly one physics step long.
class BulletScene : public ::testing::Test {
protected:
    BulletScene() {
        engine::Application::setTargetFrameRate(300);
        engine::Templates::add(kBullet, [](engine::Object& root) { root.addComponent<VlyBullet>(); });
        engine::Templates::add(kArenaBullet, [](engine::Object& root) {
            root.addComponent<ArenaBullet>();
            auto& circle = root.addComponent<engine::CircleCollider2D>(0.1f);
            circle.setTrigger(true);
            circle.setFastMover(true);
        });
        VlyBulletManager::instance().RemoveAllBulletAppear();
    }
    // The body runs before the members are destroyed, so the templates are removed while the
    // runtime still exists.
    ~BulletScene() override {
        engine::Templates::remove(kBullet);
        engine::Templates::remove(kArenaBullet);
        engine::Application::resetForTests();
    }

    void frames(int n) { testing_support::StepFrames(runtime, n); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }

    // The bullet is only fetched from the pool here; the caller still has to call Shot on it.
    VlyBullet& take(const char* prefab = kBullet, engine::Vec3 at = {}) {
        return *VlyObjectPool::instance().GetBullet(prefab, at, {});
    }
    VlyBullet& shoot(float speed, float angle, const char* prefab = kBullet, engine::Vec3 at = {}) {
        VlyBullet& b = take(prefab, at);
        b.Shot({.speed = speed, .angle = angle});
        return b;
    }
    static bool live(const VlyBullet& b) { return b.object().activeInHierarchy(); }

    // Declared before the runtime so that it is destroyed after it: Recorded components hold a
    // reference to this vector.
    std::vector<Fired> log;
    engine::Runtime runtime;
};

} // namespace bullet_test
