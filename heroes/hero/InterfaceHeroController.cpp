/*
 * Applies visual changes to the hero, tinting its skeleton and switching on potion effects, and
 * skips a skeleton or effect object that is not there.
 */
#include "heroes/hero/InterfaceHeroController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"

void InterfaceHeroController::InitFirst(AbsHeroController& owner) {
    heroController = &owner;
    isInitFirst = true;
}

void InterfaceHeroController::ChangeColorHero(engine::Color color) {
    if (engine::SkeletonAnimation* skeleton = skelAnimation.get()) skeleton->skeleton().setAdditive(color);
}

void InterfaceHeroController::ActiveEffect(ITEM_TYPE itemType) {
    for (const EffectItem& effect : effectItems) {
        if (effect.itemType != itemType) continue;
        if (engine::Object* item = effect.item.get()) item->setActive(true);
        // The search ends at the first matching kind, even if its object is gone.
        return;
    }
}
