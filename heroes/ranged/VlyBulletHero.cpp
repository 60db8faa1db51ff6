/*
 * Turns an arrow's contacts into hits, with variants that burst on the ground, freeze what they
 * pass through or call a bird from above the arena. An ordinary touch goes from onTriggerEnter2D
 * to HitEnemy, which rolls and deals the damage, and then to Release, which returns the arrow to
 * VlyObjectPool at once or through the DelayDestroy routine. Arrows are reused, so Init and
 * onDisable both clear isFirstTimeCollider, the flag that keeps a piercing arrow to one pending
 * release.
 */
#include "heroes/ranged/VlyBulletHero.h"

#include "battle/bullets/VlyObjectPool.h"
#include "battle/combat/IEnemyController.h"
#include "battle/combat/IHealth.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/ranged/BirdAttackDash.h"
#include "heroes/ranged/RangedBattle.h"
#include "heroes/skills/SkillHero.h"

namespace {

bool IsEnemy(const engine::Collider2D& other) { return other.object().compareTag(GameConst::GameTag::ENEMY); }

// The bird arrows' alternation, one per game.
struct BirdSide {
    int direction = 1;
};

} // namespace

// The cast drops the fraction: 15 damage gives 22 on a critical, cut from 22.5. The comparison is
// strict, so a chance of 0 is never critical, even for a roll of 0.
VlyBulletHero::Hit VlyBulletHero::RollHit(float damage, float roll, float critical) {
    if (roll < critical) return {static_cast<int>(damage * GameConst::PlayerConst::DAMAGE_CRITICAL), true};
    return {static_cast<int>(damage), false};
}

void VlyBulletHero::Init(engine::Component* owner) {
    VlyBulletInGame::Init(owner);
    hero = BattleHero();
    isFirstTimeCollider = false;
}

void VlyBulletHero::onDisable() {
    VlyBulletInGame::onDisable();
    // Released mid-delay (it left the arena): its wait ended with it, and so does the delay.
    isFirstTimeCollider = false;
}

void VlyBulletHero::onTriggerEnter2D(engine::Collider2D& other) {
    if (!IsEnemy(other)) return;
    if (HitEnemy(other.object())) Release();
}

bool VlyBulletHero::HitEnemy(engine::Object& enemy) {
    IHealth* health = enemy.getComponent<IHealth>();
    if (!health) return false;
    temp = engine::Random::value();
    const AbsHeroController* owner = hero.get();
    // Without a hero the hit is never critical.
    const float critical = owner && owner->heroParameter ? owner->heroParameter->Critical : 0.f;
    const Hit hit = RollHit(damage, temp, critical);
    health->TakeDamage(hit.damage, TYPE_TAKE_DAMAGE::NORMAL, &object(), hit.critical, 0.f, false);
    AbsHeroController::OnComboHit();
    return true;
}

void VlyBulletHero::Release() {
    if (m_timeDelayRelease <= 0.f) {
        VlyObjectPool::instance().ReleaseBullet(this, false);
        return;
    }
    // A piercing arrow comes here again at each later hit; only the first starts the wait, so
    // further enemies neither prolong it nor cause a second release.
    if (isFirstTimeCollider) return;
    isFirstTimeCollider = true;
    startRoutine(DelayDestroy());
}

engine::Routine VlyBulletHero::DelayDestroy() {
    co_await Yielders::Get(m_timeDelayRelease);
    VlyObjectPool::instance().ReleaseBullet(this, false);
}

void VlyBulletSkill2Hero::onTriggerEnter2D(engine::Collider2D& other) {
    VlyBulletHero::onTriggerEnter2D(other);
    if (!other.object().compareTag(GameConst::GameTag::GROUND) || effect.empty()) return;
    AudioAssistant::Shot(TYPE_SOUND::HERO_2_SKILL_2);
    const engine::Object* at = m_TranExplosion.get();
    RangedBattle::SpawnEffect(effect, (at ? at->transform() : transform()).position());
}

void VlyBulletSkill4Hero::onTriggerEnter2D(engine::Collider2D& other) {
    // The base handler is not called, so this hit has no critical roll, no combo count and no
    // release.
    if (!IsEnemy(other)) return;
    IEnemyController* enemy = other.object().getComponent<IEnemyController>();
    if (!enemy) return;
    enemy->SetFreezeFlag(true);
    enemy->TakeDamage(static_cast<int>(damage), TYPE_TAKE_DAMAGE::NORMAL, &object(), false, 0.f, false);
    enemy->Freeze();
    RangedBattle::SpawnEffect(effect, enemy->mTrans().position());
}

int VlyBulletSkill7Hero::NextDirection() {
    int& direction = engine::World::get<BirdSide>().direction;
    direction = direction == 1 ? -1 : 1;
    return direction;
}

void VlyBulletSkill7Hero::UpdateMove() {
    VlyBulletHero::UpdateMove();
    if (transform().position().y <= kTop || bird.empty()) return;
    // The spawn position is left at zero and the arrow's own is not passed on; the dash is told
    // only its side.
    engine::Object* spawned = RangedBattle::SpawnEffect(bird, {});
    if (BirdAttackDash* dash = spawned ? spawned->getComponent<BirdAttackDash>() : nullptr) dash->Init(NextDirection());
}
