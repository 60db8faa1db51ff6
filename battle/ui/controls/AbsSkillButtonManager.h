#pragma once

#include "battle/ui/controls/AbsSkillButtonController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <initializer_list>
#include <vector>

// The battle's twelve buttons, each at the index of its ButtonSkill. Set up once the hero
// exists, ticked once per frame by the battle scene, and locked and unlocked in groups by the
// hero's states and actions. Locks are flags, not counters: the last call wins.
class AbsSkillButtonManager final : public engine::Component {
public:
    engine::Ref<ScenePlayController> sceneController;
    std::vector<engine::Ref<AbsSkillButtonController>> buttonSkills;

    // Keeps the scene, InitFirst on every button, then Init.
    void InitFist(ScenePlayController* scene);
    void Init();
    void UpdateFrame();

    AbsSkillButtonController* Button(ButtonSkill slot) const;

    void AttackNormalIgnoreOther(bool state);
    void IgnoreAttackNormal(bool state);
    void JumpAttackIgnoreOther(bool state);
    void DashIgnoreOther(bool state);
    void IgnoreJump(bool state);
    void IgnoreMove(bool state);
    void IgnoreSkill(bool state);
    void ReviveIgnoreOther(bool state);
    void IgnoreItem(bool state);

private:
    void SetUpIgnore(std::initializer_list<int> indices, bool state);
    template <typename F>
    void ForEachButton(F&& f);
};
