/*
 * Applies SkillNotify's test to the hero being viewed, whose id it keeps from the last selection
 * event.
 */
#include "lobby/badges/SkillToggleNotify.h"

#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/badges/SkillNotify.h"

void SkillToggleNotify::Init() {
    AbsNotify::Init();
    ListenToGold();
    // The id must be stored before the test, which reads it; later retests use the same id.
    Listen(&EventMainMenuManager::OnChangeHeroSelect, [this](int idHero) {
        idHeroCheck = idHero;
        SetStateShow(CanShow());
    });
    RetestOn(&EventMainMenuManager::OnUpgradeEquip);
    RetestOn(&EventMainMenuManager::OnUnlockSkill);
    RetestOn(&EventMainMenuManager::OnUpgradeSkill);
}

bool SkillToggleNotify::CanShow() {
    const DataController* root = dataController();
    if (!root) return false;
    const DataPlayer& player = root->UserProfile().dataPlayer();
    // A hero with no stateHero entry passes; only a stored false stops the skill test.
    return player.stateHero.get(idHeroCheck, true) && SkillNotify::AnySkillUpgradable(player, root->GameDataBase(), idHeroCheck);
}
