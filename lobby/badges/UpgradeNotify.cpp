/*
 * Combines three affordability tests into one badge: the battle hero's next level is tested here,
 * skills and equipment by two child badges on the same object. Init creates and starts those
 * children before its own listeners, and CanShow asks them only if the hero's level isn't
 * affordable.
 */
#include "lobby/badges/UpgradeNotify.h"

#include "engine/core/Object.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"
#include "lobby/badges/EquipNotify.h"
#include "lobby/badges/SkillNotify.h"

#include <algorithm>

void UpgradeNotify::Init() {
    // The parts are made once: a second Init must not stack more of them, each listening.
    if (lsNotify.empty()) {
        lsNotify.push_back(&object().addComponent<SkillNotify>());
        lsNotify.push_back(&object().addComponent<EquipNotify>());
    }
    for (const auto& part : lsNotify) {
        if (AbsNotify* p = part.get()) {
            // The part takes over this badge's kind before its own Init runs.
            p->idNotify = idNotify;
            p->Init();
        }
    }
    ListenToGold();
    RetestOn(&EventMainMenuManager::OnUpdateHero);
    RetestOn(&EventMainMenuManager::OnUpgradeSkill);
    RetestOn(&EventMainMenuManager::OnUpgradeEquip);
    AbsNotify::Init();
}

bool UpgradeNotify::CanShow() {
    const DataController* root = dataController();
    if (!root) return false;
    const DataPlayer& player = root->UserProfile().dataPlayer();
    const Character* hero = root->GameDataBase().characterConfigManager.GetCharacterConfig(player.idHeroCurrent);
    // A hero with no stored level counts as level 1. Having exactly the price is enough: 500 coins
    // light the badge at a price of 500.
    if (hero && player.coin >= hero->GetPriceUpgrade(player.levelHeroes.get(player.idHeroCurrent, 1))) return true;
    return std::any_of(lsNotify.begin(), lsNotify.end(), [](const engine::Ref<AbsNotify>& part) {
        AbsNotify* p = part.get();
        return p && p->CanShow();
    });
}
