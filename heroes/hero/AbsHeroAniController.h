#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Bone;
class SkeletonAnimation;
} // namespace engine
class AbsHeroController;

// Plays the hero's animations on track 0. A looping animation already playing is not
// restarted; a one-shot starts again on every call. Each call answers whether the skeleton has
// the animation (a missing one is logged once per loop): callers waiting for its end must not
// wait for ever.
class AbsHeroAniController : public engine::Component {
public:
    int idHero = 0;
    engine::Ref<engine::SkeletonAnimation> aniHero;
    AbsHeroController* heroController = nullptr;
    std::string idleHero = "idle", moveHero = "move", jumpUp = "jumpup", fallDown = "falldown",
                jumpAttack = "jump_attack", dash = "dash", dashAttack = "dash_attack", skillNormal1 = "attack1",
                skillNormal2 = "attack2", skillNormal3 = "attack3", win = "win", die = "die", appear = "appear";
    // The animation of each of the hero's configured skills, in configuration order.
    std::vector<std::string> skillExtras;
    std::string stringCurrentAni;

    virtual void InitFisrt(int id, AbsHeroController& owner, engine::SkeletonAnimation* animation);
    virtual void Init() {}
    virtual bool PlayAnim(std::string_view name, bool isLoop, bool isResetToPose);

    bool Idle() { return PlayAnim(idleHero, true, true); }
    bool Move() { return PlayAnim(moveHero, true, true); }
    bool Dash() { return PlayAnim(dash, true, true); }
    bool DashAttack() { return PlayAnim(dashAttack, false, true); }
    bool Jump() { return PlayAnim(jumpUp, false, true); }
    bool FallDown() { return PlayAnim(fallDown, false, true); }
    bool JumpAttack() { return PlayAnim(jumpAttack, false, true); }
    bool SkillNormal1() { return PlayAnim(skillNormal1, false, true); }
    bool SkillNormal2() { return PlayAnim(skillNormal2, false, false); }
    bool SkillNormal3() { return PlayAnim(skillNormal3, false, false); }
    bool Win() { return PlayAnim(win, false, true); }
    bool Die() { return PlayAnim(die, false, true); }
    bool Revive() { return PlayAnim(appear, false, true); }
    bool SkillExtra(int i);

    // Seconds of the animation on track 0 (0 with none), and of a named one (0 when missing).
    float GetTimeAniCurrent() const;
    float GetTimeAni(std::string_view name) const;
    engine::Bone* GetBone(std::string_view name) const;
};
