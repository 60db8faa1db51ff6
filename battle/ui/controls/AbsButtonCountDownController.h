#pragma once

#include "battle/ui/controls/AbsSkillButtonController.h"
#include "battle/ui/controls/CountDown.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}
struct Skill;

// A skill slot. The slot takes the skill the hero put in it; a slot without one shows the lock
// sprite and ignores every press for the battle. The cool-down starts at the press and lasts
// Cooldown / SkillSpeedRestore seconds of game time.
class AbsButtonCountDownController : public AbsSkillButtonController {
public:
    CountDown countDown;
    engine::Ref<engine::Object> iconLock;
    engine::Ref<engine::ui::Image> i_Skill;
    int skillId = 0;
    const Skill* skillData = nullptr;
    float speedRestore = 1.f;

    void InitFirst(ScenePlayController* scene) override;
    void Init() override;
    void UpdateFrame() override;
    // Starts the cool-down when the slot can; posts nothing (each slot posts its own event).
    void OnButtonDown() override;

    virtual void SetIconSkill();
    virtual void SetButtonLock();
    virtual void StartCountDown() { countDown.Start(); }
    virtual void EndCountDown() { countDown.End(); }

    bool IsCoolingDown() const { return countDown.canCountDown; }
};

// Slot N: posts SKILL_N when unlocked, not cooling down and no skill is already requested.
class SkillButtonController : public AbsButtonCountDownController {
public:
    void OnButtonDown() override;

protected:
    explicit SkillButtonController(EventID posts) : posts_(posts) {}

private:
    EventID posts_;
};

class Skill1ButtonController final : public SkillButtonController {
public:
    Skill1ButtonController() : SkillButtonController(EventID::SKILL_1) {}
};
class Skill2ButtonController final : public SkillButtonController {
public:
    Skill2ButtonController() : SkillButtonController(EventID::SKILL_2) {}
};
class Skill3ButtonController final : public SkillButtonController {
public:
    Skill3ButtonController() : SkillButtonController(EventID::SKILL_3) {}
};
class Skill4ButtonController final : public SkillButtonController {
public:
    Skill4ButtonController() : SkillButtonController(EventID::SKILL_4) {}
};
