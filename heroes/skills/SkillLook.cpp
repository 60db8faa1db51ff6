/*
 * Matches a pooled effect's look to the current hero each time it is enabled. The hero's skeleton
 * name is turned into a skin name, which is used if the effect's own skeleton has it.
 */
#include "heroes/skills/SkillLook.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/InterfaceHeroController.h"
#include "heroes/skills/SkillHero.h"

std::string SkillLook::SkinFor(std::string_view heroSkeleton) {
    constexpr std::string_view prefix = "hero_";
    // A name without the prefix passes through unchanged.
    if (heroSkeleton.substr(0, prefix.size()) == prefix) heroSkeleton.remove_prefix(prefix.size());
    return std::string(heroSkeleton);
}

void SkillLook::onEnable() {
    engine::SkeletonAnimation* skeleton = look.get();
    if (!skeleton) return;
    // Stays the choice when the hero, its look, its skeleton or the matching skin is missing.
    std::string skin = engine::SkeletonData::kDefaultSkin;
    const AbsHeroController* hero = BattleHero();
    const InterfaceHeroController* heroLook = hero ? hero->interfaceController.get() : nullptr;
    if (const engine::SkeletonAnimation* heroSkeleton = heroLook ? heroLook->SkelAnimation() : nullptr) {
        const std::string wanted = SkinFor(heroSkeleton->skeletonDataName());
        if (skeleton->skeleton().data().findSkin(wanted)) skin = wanted;
    }
    // The object is reused, so it may still wear the skin of its last activation; an unchanged
    // skin is not set again.
    if (skeleton->skeleton().skinName() != skin) skeleton->skeleton().setSkin(skin);
    skeleton->skeleton().setColor(engine::Color::white());
    skeleton->state().setAnimation(0, animation, loop);
}
