#pragma once

#include "foundation/core/enums/BattleEnums.h"

#include <optional>
#include <string>

// What the on-screen controls read of the hero once it is set up. The hero's controller
// implements it beside the scene's hero interface; a hero without it leaves every skill slot
// empty and the cool-downs at normal speed.
class IHeroSkillSource {
public:
    virtual ~IHeroSkillSource() = default;

    // 1 plus the skin's cool-down bonus: cool-downs run this many times faster.
    virtual float SkillSpeedRestore() const = 0;
    // The skill id the hero put in a slot (its mapButtonSkilWithId), none for an empty slot.
    virtual std::optional<int> SkillIdOfButton(ButtonSkill button) const = 0;
    // Whether a skill is requested or being cast (stateHero.IsAttackBySkill()).
    virtual bool IsAttackBySkill() const = 0;
    // The sprite of the hero's weapon (Character.weaponIcon).
    virtual std::string WeaponIcon() const = 0;
};
