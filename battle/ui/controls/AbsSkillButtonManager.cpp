/*
 * Drives the on-screen buttons as one set: it passes set-up and the frame tick to each button in
 * the list and turns lock requests into per-button ignore flags. InitFist stores the scene and
 * finishes InitFirst on the whole list before the first Init runs. The lock methods only name slot
 * indices; SetUpIgnore resolves them through Button, so missing buttons are skipped.
 */
#include "battle/ui/controls/AbsSkillButtonManager.h"

#include "battle/scene/ScenePlayController.h"
#include "battle/ui/controls/ControlKeys.h"

template <typename F>
void AbsSkillButtonManager::ForEachButton(F&& f) {
    for (const auto& ref : buttonSkills) {
        if (AbsSkillButtonController* button = ref.get()) f(*button);
    }
}

void AbsSkillButtonManager::InitFist(ScenePlayController* scene) {
    sceneController = scene;
    ForEachButton([scene](AbsSkillButtonController& b) { b.InitFirst(scene); });
    Init();
}

void AbsSkillButtonManager::Init() {
    ForEachButton([](AbsSkillButtonController& b) { b.Init(); });
}

void AbsSkillButtonManager::UpdateFrame() {
    // Keys are read before the buttons tick, so a key pressed this frame has reached its button
    // when UpdateFrame runs.
    ControlKeys::Update(*this);
    ForEachButton([](AbsSkillButtonController& b) { b.UpdateFrame(); });
}

AbsSkillButtonController* AbsSkillButtonManager::Button(ButtonSkill slot) const {
    // A negative slot becomes a huge unsigned index, so the one comparison below rejects values on
    // both sides of the range.
    const auto index = static_cast<std::size_t>(slot);
    return index < buttonSkills.size() ? buttonSkills[index].get() : nullptr;
}

void AbsSkillButtonManager::SetUpIgnore(std::initializer_list<int> indices, bool state) {
    for (int index : indices) {
        if (AbsSkillButtonController* button = Button(static_cast<ButtonSkill>(index))) button->SetUpIgnore(state);
    }
}

void AbsSkillButtonManager::AttackNormalIgnoreOther(bool /*state*/) {}
void AbsSkillButtonManager::IgnoreAttackNormal(bool state) { SetUpIgnore({2}, state); }
void AbsSkillButtonManager::JumpAttackIgnoreOther(bool state) { SetUpIgnore({3, 4}, state); }
void AbsSkillButtonManager::DashIgnoreOther(bool state) { SetUpIgnore({3, 4}, state); }
void AbsSkillButtonManager::IgnoreJump(bool state) { SetUpIgnore({4}, state); }
void AbsSkillButtonManager::IgnoreMove(bool state) { SetUpIgnore({0, 1}, state); }
void AbsSkillButtonManager::IgnoreSkill(bool state) { SetUpIgnore({5, 6, 7, 8, 3, 4, 2}, state); }
void AbsSkillButtonManager::ReviveIgnoreOther(bool state) {
    SetUpIgnore({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, state);
}
void AbsSkillButtonManager::IgnoreItem(bool state) { SetUpIgnore({10, 11, 9}, state); }
