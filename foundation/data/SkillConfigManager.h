#pragma once

#include "foundation/data/ScriptableObjectManager.h"
#include "foundation/data/Skill.h"

#include <vector>

// Every hero's skills, in table order. Skill ids are unique over all heroes.
class SkillConfigManager final : public ScriptableObjectManager {
public:
    // The first skill with the id, or nothing.
    const Skill* GetSkillConfig(int id) const;
    // A new list of the hero's skills in table order.
    std::vector<const Skill*> GetListSkillByCharacterID(int characterID) const;
    const std::vector<Skill>& GetAllSkill() const { return listSkill; }

    std::vector<Skill> listSkill;
};
