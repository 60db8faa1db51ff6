#include "battle/ui/controls/ControlKeys.h"

#include "battle/ui/controls/AbsSkillButtonManager.h"

#include <array>

namespace ControlKeys {
namespace {

using engine::Key;

// Keys count as fingers below every real one (the mouse is 0, fingers from 1).
constexpr int kKeyFingers = -100;

constexpr std::array kBindings{
    Binding{Key::A, ButtonSkill::GO_LEFT_BUTTON, "A"},
    Binding{Key::Left, ButtonSkill::GO_LEFT_BUTTON, "Left"},
    Binding{Key::D, ButtonSkill::GO_RIGHT_BUTTON, "D"},
    Binding{Key::Right, ButtonSkill::GO_RIGHT_BUTTON, "Right"},
    Binding{Key::J, ButtonSkill::ATTACK_NORMAL_BUTTON, "J"},
    Binding{Key::L, ButtonSkill::DASH_BUTTON, "L"},
    Binding{Key::K, ButtonSkill::JUMP_BUTON, "K"},
    Binding{Key::Space, ButtonSkill::JUMP_BUTON, "Space"},
    Binding{Key::U, ButtonSkill::SLOT_SKILL_1, "U"},
    Binding{Key::I, ButtonSkill::SLOT_SKILL_2, "I"},
    Binding{Key::O, ButtonSkill::SLOT_SKILL_3, "O"},
    Binding{Key::P, ButtonSkill::SLOT_SKILL_4, "P"},
    Binding{Key::Num1, ButtonSkill::ITEM_HP, "1"},
    Binding{Key::Num2, ButtonSkill::ITEM_ATTACK, "2"},
    Binding{Key::Num3, ButtonSkill::ITEM_DEFENSE, "3"},
};

// Each key holds its button as a finger of its own, so two keys of one button (A and Left)
// release it only when both are up, and a key never lifts a real finger.
int FingerOf(Key key) { return kKeyFingers - static_cast<int>(key); }

} // namespace

std::span<const Binding> Bindings() { return kBindings; }

std::string LabelOf(ButtonSkill button) {
    std::string label;
    for (const Binding& b : kBindings) {
        if (b.button != button) continue;
        if (!label.empty()) label += " / ";
        label += b.label;
    }
    return label;
}

void Update(const AbsSkillButtonManager& controls) {
    for (const Binding& b : kBindings) {
        AbsSkillButtonController* button = controls.Button(b.button);
        if (!button) continue;
        if (engine::Input::getKeyDown(b.key)) button->KeyDown(FingerOf(b.key));
        if (engine::Input::getKeyUp(b.key)) button->KeyUp(FingerOf(b.key));
    }
}

} // namespace ControlKeys
