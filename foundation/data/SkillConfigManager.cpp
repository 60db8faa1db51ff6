/*
 * Both lookups scan listSkill from the front, so the first of duplicate ids wins; the returned
 * pointers stay valid only while the list is unchanged.
 */
#include "foundation/data/SkillConfigManager.h"

const Skill* SkillConfigManager::GetSkillConfig(int id) const {
    for (const auto& skill : listSkill) {
        if (skill.ID == id) return &skill;
    }
    return nullptr;
}

std::vector<const Skill*> SkillConfigManager::GetListSkillByCharacterID(int characterID) const {
    std::vector<const Skill*> result;
    for (const auto& skill : listSkill) {
        if (skill.CharacterID == characterID) result.push_back(&skill);
    }
    return result;
}
