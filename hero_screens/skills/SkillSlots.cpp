/*
 * Works out a hero's battle skill list and how an unlock or a new hero level extends it.
 * AfterUnlock and AfterHeroLevel work on copies and hand the result back for the caller to store,
 * with nullopt meaning there is nothing to store.
 */
#include "hero_screens/skills/SkillSlots.h"

#include "foundation/core/enums/GameConst.h"
#include "foundation/core/helpers/GameUtils.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "heroes/hero/AbsHeroController.h"

#include <algorithm>

namespace {

bool contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

} // namespace

namespace SkillSlots {

std::vector<int> Selected(int idHero) {
    // The battle's own reading, so the lobby shows the slots the battle will use.
    return AbsHeroController::OwnSkills(idHero, PlayerPrefManager::GetSelectedSkill(idHero)).value_or(std::vector<int>{});
}

int Capacity(int idHero) {
    return GameUtils::SlotCapacityForLevel(DataController::Instance()->UserProfile().dataPlayer().levelHeroes.get(idHero, 1));
}

std::optional<std::vector<int>> AfterUnlock(const std::vector<int>& selected, int capacity, int idSkill) {
    if (static_cast<int>(selected.size()) >= capacity || contains(selected, idSkill)) return std::nullopt;
    std::vector<int> list = selected;
    list.push_back(idSkill);
    return list;
}

std::optional<LevelFill> AfterHeroLevel(int idHero, int level, const std::vector<int>& selected, int capacity) {
    if (level != GameConst::Skill::LEVEL_USE_SLOT_3 && level != GameConst::Skill::LEVEL_USE_SLOT_4) return std::nullopt;
    if (static_cast<int>(selected.size()) >= capacity) return std::nullopt;
    LevelFill fill{selected, false};
    for (const Skill* skill : GameDatabase::Instance().skillConfigManager.GetListSkillByCharacterID(idHero)) {
        // Looks in the growing list, not in `selected`, so an id added earlier in this loop is not
        // added twice.
        if (level < skill->LevelUnlock || contains(fill.list, skill->ID) || !PlayerPrefManager::IsUnlockSkill(skill->ID)) continue;
        // With capacity 3 and two skills selected, the first fitting skill makes three and the
        // next one ends the loop here.
        if (static_cast<int>(fill.list.size()) >= capacity) break;
        fill.list.push_back(skill->ID);
        fill.added = true;
    }
    // Returned even when no skill qualified; `added` is then false and the list equals the input.
    return fill;
}

} // namespace SkillSlots
