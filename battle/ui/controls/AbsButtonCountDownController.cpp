/*
 * Ties a skill button to the hero's chosen skill and its cool-down. InitFirst resolves the skill
 * once, and from then on skillData decides everything: while it is null, UpdateFrame and both
 * OnButtonDown versions return without effect. A press starts countDown, UpdateFrame advances it,
 * and a running count refuses further presses.
 */
#include "battle/ui/controls/AbsButtonCountDownController.h"

#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/controls/IHeroSkillSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/data/GameDatabase.h"

void AbsButtonCountDownController::InitFirst(ScenePlayController* scene) {
    // Must come first: the base stores the scene through which HeroSource finds the hero.
    AbsSkillButtonController::InitFirst(scene);
    IHeroSkillSource* hero = HeroSource();
    speedRestore = hero ? hero->SkillSpeedRestore() : 1.f;
    skillData = nullptr;
    if (hero) {
        if (std::optional<int> id = hero->SkillIdOfButton(buttonSkill)) {
            skillData = GameDatabase::Instance().skillConfigManager.GetSkillConfig(*id);
            if (skillData) skillId = *id;
        }
    }
    if (skillData) {
        countDown.timeCountDown = skillData->Cooldown;
        if (engine::Object* lock = iconLock.get()) lock->setActive(false);
        SetIconSkill();
    } else {
        SetButtonLock();
    }
}

void AbsButtonCountDownController::Init() { countDown.End(); }

void AbsButtonCountDownController::UpdateFrame() {
    if (!skillData) return;
    // speedRestore scales the count: a Cooldown of 12 at speed 1.5 ends after 8 s.
    if (countDown.Tick(engine::Time::deltaTime(), speedRestore)) EndCountDown();
}

void AbsButtonCountDownController::OnButtonDown() {
    if (!ignoreTouch && !countDown.canCountDown && skillData) StartCountDown();
}

void AbsButtonCountDownController::SetIconSkill() {
    BattleScreen::ShowSprite(i_Skill, skillData->IconSkill);
}

void AbsButtonCountDownController::SetButtonLock() {
    BattleScreen::ShowSprite(i_Skill, GameDatabase::Instance().dataResource.spriteLock);
    if (engine::Object* lock = iconLock.get()) lock->setActive(true);
    // Stops pointers and keys before they reach OnButtonDown.
    active = false;
}

void SkillButtonController::OnButtonDown() {
    if (ignoreTouch || countDown.canCountDown || !skillData) return;
    // Checked before the cool-down starts, so a press refused during another skill costs the
    // player nothing.
    if (IHeroSkillSource* hero = HeroSource(); hero && hero->IsAttackBySkill()) return;
    StartCountDown();
    Post(posts_);
}
