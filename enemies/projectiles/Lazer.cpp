/*
 * Sweeps a boss's beam over the ground and times its damage to the hero. InitFirst hooks the
 * skeleton's events, Init arms the beam for one attack, and the events show and hide it. While it
 * is armed, update first derives the beam's end from the eye's angle, then casts a ray towards
 * that end, and a contact timer decides when the hero is hurt.
 */
#include "enemies/projectiles/Lazer.h"

#include "battle/combat/IHeroController.h"
#include "battle/world/LevelController.h"
#include "enemies/core/AbsEnemyController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace {

engine::SkeletonAnimation* Skeleton(AbsEnemyController* boss) {
    return boss && boss->interfaceController ? boss->interfaceController->SkelAnimation() : nullptr;
}

} // namespace

void Lazer::InitFirst(AbsEnemyController& controller) {
    enemyController = &controller;
    // Dropping the old listener first keeps a repeated InitFirst from handling each event twice,
    // or from staying hooked to a former skeleton.
    if (engine::SkeletonAnimation* old = listened_.get()) old->state().onEvent.remove(this);
    listened_ = Skeleton(enemyController);
    if (engine::SkeletonAnimation* anim = listened_.get()) {
        anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) { OnHandlerEventAttack(e, ev); });
    }
}

// The listener captures this, so it must be gone before the component is.
void Lazer::onDestroy() {
    if (engine::SkeletonAnimation* anim = listened_.get()) anim->state().onEvent.remove(this);
}

void Lazer::Init(int damage, float rate) {
    m_RateFire = rate;
    m_Damage = damage;
    // Starting the timer full makes the first frame of contact pass the test in EnemyHPMinus: with
    // rate 4 and a 0.02 s frame, 4.02 > 4.
    f_TempTimeCountDown = rate;
    // SweepX works from this position for the whole attack, while the drawn line starts at the
    // eye's current one.
    if (const engine::Object* eye = tranEye.get()) {
        x_eye = eye->transform().position().x;
        y_eye = eye->transform().position().y;
    }
    v3_PosStart = transform().position();
    v3_PosEnd = {0.f, LevelController::Instance().GetPositionGround(), 0.f};
    if (engine::LineRenderer* line = lineRen.get()) {
        // Both ends share one point, so the line has no length until the first sweep sets it.
        line->setPosition(0, v3_PosStart);
        line->setPosition(1, v3_PosStart);
    }
    directionShoot = enemyController ? enemyController->GetDirectionEnemy() : 1;
    isInit = true;
}

void Lazer::OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event) {
    if (entry.animationName() != "skill4") return;
    if (event.name == "attack") {
        object().setActive(true);
        if (const engine::Object* eye = tranEye.get()) v3_PosEnd.x = eye->transform().position().x;
        SetEffectColliderGround(v3_PosEnd);
        if (engine::Object* effect = effectGround.get()) effect->setActive(true);
    } else if (event.name == "end_attack") {
        // Hiding the object clears isInit through onDisable, so the next attack needs a new Init.
        object().setActive(false);
        if (engine::Object* effect = effectGround.get()) effect->setActive(false);
    }
}

void Lazer::SetEffectColliderGround(engine::Vec3 position) {
    if (engine::Object* effect = effectGround.get()) effect->transform().setPosition(position);
}

// The angle a is measured from straight down. Shooting right, it is 285 - zEye: 240 gives 45
// degrees, and with yEye 3 the ray lands at xEye + 3. Shooting left, it is zEye - 75: 120 gives 45
// degrees and xEye - 3. When it returns false, x is left untouched.
bool Lazer::SweepX(float zEye, float xEye, float yEye, int direction, float& x) {
    const float a = direction == 1 ? 90.f - (zEye - 180.f - OFFSET_ANGLE) : zEye - 90.f + OFFSET_ANGLE;
    if (a >= kMaxSweep) return false;
    const float reach = std::tan(a * 3.1415927f / 180.f) * yEye;
    x = direction == 1 ? xEye + reach : xEye - reach;
    return true;
}

void Lazer::UpdateLineRender() {
    const engine::Object* eye = tranEye.get();
    if (!eye) return;
    float z = eye->transform().eulerAngles().z;
    // Wraps the angle into 0 to 360, the range SweepX reckons with: -120 becomes 240. Unwrapped,
    // it would give a = 405 when shooting right and be refused.
    z = z - std::floor(z / 360.f) * 360.f;
    float x = 0.f;
    // Past the limit the line and the burn stay put, and UpdateCollider goes on testing towards
    // the last end point.
    if (!SweepX(z, x_eye, y_eye, directionShoot, x)) return;
    v3_PosEnd.x = x;
    if (engine::LineRenderer* line = lineRen.get()) {
        line->setPosition(0, eye->transform().position());
        line->setPosition(1, v3_PosEnd);
    }
    SetEffectColliderGround(v3_PosEnd);
}

void Lazer::UpdateCollider() {
    const engine::Vec2 origin{v3_PosStart.x, v3_PosStart.y};
    const engine::Vec2 direction{v3_PosEnd.x - v3_PosStart.x, v3_PosEnd.y - v3_PosStart.y};
    hit = {};
    // The nearest hero along the ray: the boss's own body or the ground may lie on it too
    // when the mask is wider than the hero's layers.
    for (const engine::RaycastHit2D& h : engine::Physics2D::raycastAll(origin, direction, kRayLength, plasaLayer)) {
        if (h.collider && h.collider->object().getComponentInParent<IHeroController>()) {
            hit = h;
            break;
        }
    }
    if (hit) {
        EnemyHPMinus(hit.collider->object());
    } else {
        f_TempTimeCountDown = m_RateFire;
    }
}

void Lazer::EnemyHPMinus(engine::Object& target) {
    f_TempTimeCountDown += engine::Time::deltaTime();
    // With rate 1 and 0.3 s frames, the next hit after a reset comes on the fourth frame, at 1.2.
    // The extra 0.2 is dropped, as the timer restarts from 0.
    if (f_TempTimeCountDown <= m_RateFire) return;
    f_TempTimeCountDown = 0.f;
    IHeroController* hero = target.getComponentInParent<IHeroController>();
    if (!hero) {
        engine::Log::warning("laser: \"", target.name(), "\" is in the ray but is no hero");
        return;
    }
    hero->TakeDamage(m_Damage, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.f, false);
}

void Lazer::UpdateFrame() {
    UpdateLineRender();
    UpdateCollider();
}

void Lazer::update() {
    if (isInit) UpdateFrame();
}
