/*
 * Gives the shooting hero's templates a muzzle and a list of shots. Register hooks AddShots onto
 * each hero definition with this hero's id, and AddShots builds the shots on the root. Two keys
 * are at work and must agree: the position in the list decides which shot a skill fires, while the
 * shot's idSkill decides whose damage it draws.
 */
#include "heroes/ranged/DavevaHero.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "heroes/hero/AbsAttackHeroController.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/ranged/DavevaActions.h"
#include "heroes/ranged/DavevaShots.h"
#include "heroes/ranged/RangedTemplates.h"
#include "heroes/templates/HeroTemplates.h"

namespace DavevaHero {
namespace {

// Sets the fields every pattern shares; the caller fills in the ones that belong to a single
// pattern, such as the angle or the delay.
template <typename Shot>
Shot& AddShot(engine::Object& root, const char* bullet, int count, float speed) {
    auto& shot = root.addComponent<Shot>();
    shot.m_bulletPrefab = bullet;
    shot.m_bulletNum = count;
    shot.m_bulletSpeed = speed;
    return shot;
}

} // namespace

void AddShots(engine::Object& root) {
    auto* attack = root.getComponent<AbsAttackHeroController>();
    auto* look = root.getComponent<InterfaceHeroController>();
    // Checked before anything is created, so a root lacking either part is left untouched.
    if (!attack || !look) return;

    engine::Object& muzzle = engine::Object::create("Muzzle", &root);
    muzzle.transform().setLocalPosition({kMuzzle.x, kMuzzle.y, 0.f});
    // The shots take the first entry of this list as their shoot point in Init.
    look->positionAttack = {&muzzle};

    auto& arrow = AddShot<VlyLinearDavevaShoot>(root, RangedTemplates::kArrow, 1, 14.f);
    auto& fan = AddShot<VlyNwayDavevaShoot>(root, RangedTemplates::kArrow, 5, 12.f);
    fan.idSkill = 15;
    auto& rain = AddShot<VlyNWaySkill2DavevaShoot>(root, RangedTemplates::kArrowBurst, 10, 9.f);
    rain.idSkill = 16;
    // Ten arrows leave nine gaps of 15 degrees, a fan 135 degrees wide.
    rain.m_betweenAngle = 15.f;
    auto& piercing = AddShot<VlyLinearSkill3DavevaShoot>(root, RangedTemplates::kArrowPierce, 1, 18.f);
    piercing.idSkill = RangedTemplates::kSkillRecoil;
    // The same class as the piercing arrow; idSkill alone tells the two apart for damage and
    // sound.
    auto& frost = AddShot<VlyLinearSkill3DavevaShoot>(root, RangedTemplates::kArrowFrost, 1, 12.f);
    frost.idSkill = RangedTemplates::kSkillPowerShot;
    auto& spiral = AddShot<VlySprialSkill5DavevaShoot>(root, RangedTemplates::kArrow, 24, 11.f);
    spiral.idSkill = 19;
    // With 24 arrows there are 23 waits of 0.1 s, so the spiral lasts about 2.3 s.
    spiral.m_betweenDelay = 0.1f;
    auto& hawk = AddShot<VlyLinearSkill7DavevaShoot>(root, RangedTemplates::kArrowHawk, 3, 16.f);

    // Entry i is fired by the skill of indexSkill i; the turret's skill (6) fires none.
    attack->listWave = {&arrow, &fan, &rain, &piercing, &frost, &spiral, nullptr, &hawk};
    if (auto* daveva = root.getComponent<HeroDavevaController>()) daveva->hungtingCrossbow = RangedTemplates::kCrossbow;
}

void Register() {
    // Its objects and the skins' extensions are registered (and cleared) together.
    if (engine::Templates::has(RangedTemplates::kArrow)) return;
    // This adds kArrow, the very template the check above looks for, so a second call stops there
    // and the skins are not extended twice.
    RangedTemplates::Register();
    HeroDavevaStateController::Install();
    for (const HeroTemplateDef& def : HeroTemplateDefinitions()) {
        if (def.idHero == kIdHero) engine::Templates::extend(def.path, AddShots);
    }
}

} // namespace DavevaHero
