/*
 * Posts a button's event on press unless it is locked, and puts the hero's weapon sprite on the
 * attack button during set-up.
 */
#include "battle/ui/controls/ActionButtonControllers.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/controls/IHeroSkillSource.h"
#include "engine/ui/Image.h"

void PressButtonController::OnButtonDown() {
    if (!ignoreTouch) Post(posts_);
}

void AttackNormalButtonController::InitFirst(ScenePlayController* scene) {
    AbsSkillButtonController::InitFirst(scene);
    if (IHeroSkillSource* hero = HeroSource()) BattleScreen::ShowSprite(iconWeapon, hero->WeaponIcon());
}
