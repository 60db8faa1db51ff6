#pragma once

#include "engine/core/Input.h"
#include "foundation/core/enums/BattleEnums.h"

#include <span>
#include <string>

class AbsSkillButtonManager;

// The desktop's keys for the on-screen controls. A key presses its button exactly as a finger
// on it would (the same press and release, the same locks), so the keyboard changes no rule of
// the game; it only lets one hand move while the other attacks, which one mouse cannot.
namespace ControlKeys {

struct Binding {
    engine::Key key;
    ButtonSkill button;
    // The key's name on the help panel.
    const char* label;
};

// Every binding, in button order; a button may have more than one key.
std::span<const Binding> Bindings();
// The keys of a button as the help panel shows them ("A / Left"); empty when it has none.
std::string LabelOf(ButtonSkill button);
// This frame's key presses and releases, handed to the bound buttons.
void Update(const AbsSkillButtonManager& controls);

} // namespace ControlKeys
