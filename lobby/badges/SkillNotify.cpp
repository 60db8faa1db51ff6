/*
 * Tests the skills of the hero chosen for battle, read afresh from the save each time. The test
 * itself takes the hero's id, so SkillToggleNotify can use it for another hero.
 */
#include "lobby/badges/SkillNotify.h"

#include "foundation/core/enums/HeroConst.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

void SkillNotify::Init() {
    AbsNotify::Init();
    ListenToGold();
}

bool SkillNotify::CanShow() {
    const DataController* root = dataController();
    if (!root) return false;
    const DataPlayer& player = root->UserProfile().dataPlayer();
    return AnySkillUpgradable(player, root->GameDataBase(), player.idHeroCurrent);
}

bool SkillNotify::AnySkillUpgradable(const DataPlayer& player, const GameDatabase& database, int idHero) {
    for (const Skill* skill : database.skillConfigManager.GetListSkillByCharacterID(idHero)) {
        // A locked skill never lights the badge, however much gold is held.
        if (!PlayerPrefManager::IsUnlockSkill(skill->ID)) continue;
        // A skill with no stored level is priced as level 1.
        const int level = player.levelSkill.get(skill->ID, 1);
        if (level < GameConst::Skill::LEVEL_SKILL_MAX && player.coin >= skill->GetPriceUpgrade(level)) return true;
    }
    return false;
}
