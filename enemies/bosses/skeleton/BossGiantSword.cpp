/*
 * Carries one sword from pool to pool. onEnable clears what the last use left behind, SetStartPos
 * lifts the sword, Arm hands over the damage and Init starts the Fall routine, which moves, lands,
 * fades and despawns it. The rotation must be set before SetStartPos, because both the lift and
 * the fall follow the sword's own axis.
 */
#include "enemies/bosses/skeleton/BossGiantSword.h"

#include "battle/pickups/PoolObjectManager.h"
#include "battle/world/LevelController.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/sound/AudioAssistant.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the z rotation into a unit up vector: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
engine::Vec3 Up(const engine::Transform& t) {
    const float a = t.eulerAngles().z * 3.14159265f / 180.f;
    return {-std::sin(a), std::cos(a), 0.f};
}

} // namespace

void BossGiantSword::onEnable() {
    falling_ = hanging_ = false;
    SetHitBox(false);
    if (auto* anim = object().getComponentInChildren<engine::SkeletonAnimation>()) anim->skeleton().setColor(engine::Color::white());
}

void BossGiantSword::SetStartPos(float x, float y, float z) {
    // With the default 14 units per second over 0.35 s, an upright sword starts 4.9 units above y.
    transform().setPosition(engine::Vec3{x, y, z} + Up(transform()) * (speed * timeMove));
}

void BossGiantSword::Arm(int damage) {
    if (auto* box = object().getComponentInChildren<EnemyBoxAttack>(true)) box->Init(damage);
    hanging_ = true;
}

void BossGiantSword::Init() {
    hanging_ = false;
    falling_ = true;
    startRoutine(Fall());
}

void BossGiantSword::SetHitBox(bool on) {
    if (auto* box = object().getComponentInChildren<EnemyBoxAttack>(true)) box->object().setActive(on);
}

engine::Routine BossGiantSword::Fall() {
    SetHitBox(true);
    const engine::Vec3 down = Up(transform()) * -1.f;
    float t = 0.f;
    while (t < timeMove) {
        co_await engine::Wait::nextFrame();
        // Clips the last step to the time left, so a long frame cannot carry the sword past its
        // landing point.
        const float step = std::min(engine::Time::deltaTime(), timeMove - t);
        t += step;
        transform().setPosition(transform().position() + down * (speed * step));
    }
    AudioAssistant::Shot(TYPE_SOUND::HERO_1_SKILL_6);
    LevelController::Instance().ShakeCam();
    PoolObjectManager::Instance().SpawnGroundEffect(transform().position());
    falling_ = false;
    // The box stays live for 0.1 s after landing; the wait below subtracts that time.
    co_await engine::Wait::seconds(0.1);
    SetHitBox(false);
    // With the defaults 1.2 - 0.35 - 0.4 - 0.1 leaves 0.35 s on the ground; short tunings clamp to
    // 0.
    const float wait = std::max(0.f, timeDestroy - timeMove - timeFade - 0.1f);
    co_await engine::Wait::seconds(wait);
    auto* anim = object().getComponentInChildren<engine::SkeletonAnimation>();
    for (float f = 0.f; f < timeFade; f += engine::Time::deltaTime()) {
        if (anim) anim->skeleton().setColor(engine::Color::white().withAlpha(1.f - f / timeFade));
        co_await engine::Wait::nextFrame();
    }
    SimplePool::Despawn(&object());
}
