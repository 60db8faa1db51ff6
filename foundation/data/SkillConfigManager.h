#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/Skill.h"

#include <vector>

// Every hero's skills, in table order. Skill ids are unique over all heroes.
struct SkillConfigManager final : RecordTable<SkillConfigManager, Skill> {
    // The first skill with the id, or nothing.
    const Skill* GetSkillConfig(int id) const { return FirstWithId(id); }
    // A new list of the hero's skills in table order.
    Selection GetListSkillByCharacterID(int characterID) const { return SelectEqual(&Skill::CharacterID, characterID); }
    const std::vector<Skill>& GetAllSkill() const { return listSkill; }

    std::vector<Skill> listSkill;
    static constexpr RecordList<SkillConfigManager, Skill> records{"listSkill", &SkillConfigManager::listSkill};
};
