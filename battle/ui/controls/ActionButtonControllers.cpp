#include "battle/ui/controls/ActionButtonControllers.h"

#include "battle/ui/controls/IHeroSkillSource.h"
#include "engine/ui/Image.h"

void PressButtonController::OnButtonDown() {
    if (!ignoreTouch) Post(posts_);
}

void AttackNormalButtonController::InitFirst(ScenePlayController* scene) {
    AbsSkillButtonController::InitFirst(scene);
    engine::ui::Image* icon = iconWeapon.get();
    IHeroSkillSource* hero = HeroSource();
    if (icon && hero) icon->setSpriteName(hero->WeaponIcon());
}
