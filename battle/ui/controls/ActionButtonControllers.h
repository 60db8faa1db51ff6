/*
 * Ties the attack, dash and jump buttons to their events. The shared base keeps one EventID chosen
 * at construction, so a new press button needs only a subclass that passes its own event.
 */
#pragma once

#include "battle/ui/controls/AbsSkillButtonController.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

// A button that posts one event per press while unlocked.
class PressButtonController : public AbsSkillButtonController {
public:
    void OnButtonDown() override;

protected:
    // Protected, so the event is fixed by the concrete button type and not by whoever creates the
    // button.
    explicit PressButtonController(EventID posts) : posts_(posts) {}

private:
    EventID posts_;
};

class AttackNormalButtonController final : public PressButtonController {
public:
    AttackNormalButtonController() : PressButtonController(EventID::ATTACK_NORMAL_DOWN) {}
    engine::Ref<engine::ui::Image> iconWeapon;
    // Also shows the hero's weapon on the button.
    void InitFirst(ScenePlayController* scene) override;
};

class DashButtonController final : public PressButtonController {
public:
    DashButtonController() : PressButtonController(EventID::DASH_DOWN) {}
};

class JumpButtonController final : public PressButtonController {
public:
    JumpButtonController() : PressButtonController(EventID::JUMP_DOWN) {}
};
