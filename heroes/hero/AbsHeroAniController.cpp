/*
 * Drives the hero's skeleton on track 0 and answers how long its animations last. InitFisrt binds
 * the skeleton and collects the skill animation names; the named play calls then all go through
 * PlayAnim, which remembers the current loop. Without a skeleton the time and bone queries answer
 * 0 or null.
 */
#include "heroes/hero/AbsHeroAniController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "foundation/data/GameDatabase.h"

void AbsHeroAniController::InitFisrt(int id, AbsHeroController& owner, engine::SkeletonAnimation* animation) {
    idHero = id;
    heroController = &owner;
    aniHero = animation;
    skillExtras.clear();
    // The order of this list is what SkillExtra's index refers to.
    for (const Skill* skill : GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(id))
        skillExtras.push_back(skill->animName);
}

bool AbsHeroAniController::PlayAnim(std::string_view name, bool isLoop, bool isResetToPose) {
    if (stringCurrentAni == name) return true;
    engine::SkeletonAnimation* animation = aniHero.get();
    if (!animation) return false;
    if (isResetToPose) animation->skeleton().setToSetupPose();
    animation->state().clearTrack(0);
    // A missing loop is still marked current, so a state asking for it every step warns once.
    const bool found = animation->state().setAnimation(0, name, isLoop) != nullptr;
    // A one-shot leaves the name empty, so asking for it again passes the check at the top and
    // restarts it, and the loop that ran before it can start afresh.
    stringCurrentAni = isLoop ? std::string(name) : std::string();
    return found;
}

bool AbsHeroAniController::SkillExtra(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= skillExtras.size()) return false;
    return PlayAnim(skillExtras[i], false, true);
}

float AbsHeroAniController::GetTimeAniCurrent() const {
    const engine::SkeletonAnimation* animation = aniHero.get();
    // This is the whole length of the animation, not the time left.
    const engine::TrackEntry* entry = animation ? animation->state().getCurrent(0) : nullptr;
    return entry ? entry->duration() : 0.f;
}

float AbsHeroAniController::GetTimeAni(std::string_view name) const {
    const engine::SkeletonAnimation* animation = aniHero.get();
    const engine::Animation* found = animation ? animation->state().data().findAnimation(name) : nullptr;
    return found ? found->duration : 0.f;
}

engine::Bone* AbsHeroAniController::GetBone(std::string_view name) const {
    engine::SkeletonAnimation* animation = aniHero.get();
    return animation ? animation->skeleton().findBone(name) : nullptr;
}
