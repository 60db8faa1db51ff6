/*
 * Fits the bullet engine's patterns to the hero and its turret. Init fixes the shoot point and the
 * damage, Shoot turns the facing or the gun's rotation into an angle, and the pattern then sends
 * the bullets. Angles run counter-clockwise from straight up: 90 is left, 180 down and 270 right.
 * The Shoot overrides that set an angle return at once while a volley is running, so its direction
 * is not changed midway.
 */
#include "heroes/ranged/DavevaShots.h"

#include "battle/bullets/VlyBullet.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/ranged/RangedBattle.h"
#include "heroes/skills/SkillHero.h"

namespace {

// A skill shot's damage, drawn once from the hero (its critical roll included); 0 without one.
int SkillDamage(const AbsHeroController* hero, int idSkill) {
    // The cast drops the fraction: 57.9 becomes 57.
    return hero ? static_cast<int>(hero->GetAttackDamage(idSkill)) : 0;
}

} // namespace

// An owner that is not a hero leaves heroController null. The shot then keeps the shoot point it
// already had and counts as facing right.
template <class Pattern>
void VlyDavevaShot<Pattern>::Init(engine::Component* owner, int shotIndex) {
    Pattern::Init(owner, shotIndex);
    heroController = dynamic_cast<AbsHeroController*>(owner);
    const AbsHeroController* hero = heroController.get();
    const InterfaceHeroController* look = hero ? hero->interfaceController.get() : nullptr;
    if (look && !look->PositionAttack().empty()) this->m_TransShoot = look->PositionAttack().front();
}

template <class Pattern>
bool VlyDavevaShot<Pattern>::FacingRight() const {
    const AbsHeroController* hero = heroController.get();
    // Only the sign counts, so a hero scaled to 1.5 still faces right. A scale of exactly 0 reads
    // as left.
    return !hero || hero->transform().localScale().x > 0.f;
}

// The template's bodies live here, not in the header, so each pattern in use is instantiated by
// name. A shot built on another pattern needs its own line, or code elsewhere may not link.
template class VlyDavevaShot<VlyLinearShot>;
template class VlyDavevaShot<VlyNwayShot>;
template class VlyDavevaShot<VlySpiralShot>;

void VlyLinearDavevaShoot::Init(engine::Component* owner, int shotIndex) {
    VlyDavevaShot::Init(owner, shotIndex);
    const AbsHeroController* hero = heroController.get();
    // Reads the parameter directly instead of calling GetAttackDamage, so no critical roll enters
    // the normal arrow.
    m_Damage = hero && hero->heroParameter ? hero->heroParameter->Damage : 0;
}

void VlyLinearDavevaShoot::Shoot() {
    if (shooting()) return;
    m_angle = FacingRight() ? kAngleRight : kAngleLeft;
    VlyLinearShot::Shoot();
}

void VlyLinearSkill3DavevaShoot::Init(engine::Component* owner, int shotIndex) {
    VlyDavevaShot::Init(owner, shotIndex);
    m_Damage = SkillDamage(heroController.get(), idSkill);
}

void VlyLinearSkill3DavevaShoot::Shoot() {
    if (shooting()) return;
    m_angle = FacingRight() ? 270.f : 90.f;
    VlyLinearShot::Shoot();
}

void VlyLinearSkill3DavevaShoot::PlaySound() {
    // Two skills share this class, so the sound is picked by id; any other id stays silent.
    if (idSkill == 18) AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_4);
    else if (idSkill == 17) AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_3);
}

void VlyNwayDavevaShoot::Init(engine::Component* owner, int shotIndex) {
    VlyDavevaShot::Init(owner, shotIndex);
    m_Damage = SkillDamage(heroController.get(), idSkill);
}

void VlyNwayDavevaShoot::Shoot() {
    if (shooting()) return;
    // The bonus is mirrored so that both sides dip equally. With 10 degrees the centre is 260
    // facing right and 100 facing left, each 10 below the horizontal.
    m_centerAngle = FacingRight() ? 270.f - bonusAngle : bonusAngle + 90.f;
    VlyNwayShot::Shoot();
}

void VlyNwayDavevaShoot::PlaySound() { AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_1); }

void VlyNWaySkill2DavevaShoot::Init(engine::Component* owner, int shotIndex) {
    VlyDavevaShot::Init(owner, shotIndex);
    m_Damage = SkillDamage(heroController.get(), idSkill);
    // Set once, since down is the same for both facings; this is why the class needs no Shoot of
    // its own.
    m_centerAngle = 180.f;
}

void VlyNWaySkill2DavevaShoot::PlaySound() { AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_2); }

void VlySprialSkill5DavevaShoot::Init(engine::Component* owner, int shotIndex) {
    VlyDavevaShot::Init(owner, shotIndex);
    m_Damage = SkillDamage(BattleHero(), idSkill);
}

void VlySprialSkill5DavevaShoot::PlaySound() { AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_5); }

void VlyLinearSkill7DavevaShoot::PlaySound() { AudioAssistant::Shot(TYPE_SOUND::HERO_3_SWORD_1); }

// Replaces the linear pattern's routine because each arrow of the volley needs its own angle.
engine::Routine VlyLinearSkill7DavevaShoot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed")) co_return;
    // Minus 40 is the same direction as 320, between right at 270 and up at 360.
    static constexpr float kVolley[] = {0.f, -40.f, -60.f};
    float angle = 0.f;
    for (int i = 0; i < m_bulletNum; ++i) {
        // The wait comes before each arrow but the first. With a delay of 0 the whole volley
        // leaves in one frame.
        if (i > 0 && m_betweenDelay > 0.f) {
            FiredShot();
            co_await Yielders::Get(m_betweenDelay);
        }
        VlyBullet* bullet = GetBullet(shootPointPosition(), shotRotation());
        // Running out of bullets ends the volley early, but the closing calls below still run.
        if (!bullet) break;
        if (i < 3) angle = kVolley[i];
        // Facing left mirrors the stored angle, so from the fourth arrow on it swings side to side.
        if (!FacingRight()) angle = -angle;
        ShootWithDamage(*bullet, m_bulletSpeed, angle);
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}

void VlyLinearSkill6DavevaShoot::Init(engine::Component* owner, int shotIndex) {
    // Calls the plain pattern's Init, because the owner is the turret and there is no hero to take
    // a muzzle from. The shoot point stays the one set on the template.
    VlyLinearShot::Init(owner, shotIndex);
    if (owner) mTranParent = &owner->object();
    m_Damage = SkillDamage(BattleHero(), idSkill);
}

// Undoes the offset the turret puts into its gun bone. For a target straight left the bone is at
// 15, and 15 + 75 gives 90. The exact comparison works because the turret copies its scale from
// constants of 1 and -1; any other value counts as flipped.
float VlyLinearSkill6DavevaShoot::AngleForGun(float gunRotation, float scaleX) {
    return scaleX == 1.f ? gunRotation + 75.f : 285.f - gunRotation;
}

void VlyLinearSkill6DavevaShoot::Shoot(float /*angle*/) {
    if (shooting()) return;
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    const engine::Bone* gun = skeleton ? skeleton->skeleton().findBone(sboneGun) : nullptr;
    const engine::Object* parent = mTranParent.get();
    // Without the gun bone the rotation is taken as 0, so an unflipped turret fires at 75.
    const float rotation = gun ? gun->rotation : 0.f;
    m_angle = AngleForGun(rotation, parent ? parent->transform().localScale().x : 1.f);
    VlyLinearShot::Shoot();
}

void VlyLinearSkill6DavevaShoot::PlaySound() { AudioAssistant::Shot(TYPE_SOUND::HERO_3_SWORD_1); }
