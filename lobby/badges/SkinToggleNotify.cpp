/*
 * Re-tests the badge when the viewed hero changes or a skin is unlocked; each test goes through
 * that hero's skins and stops at the first one that can be claimed.
 */
#include "lobby/badges/SkinToggleNotify.h"

#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "hero_screens/skins/SkinItem.h"
#include "hero_screens/upgrade/UpgradeController.h"

#include <algorithm>

void SkinToggleNotify::Init() {
    AbsNotify::Init();
    RetestOn(&EventMainMenuManager::OnChangeHeroSelect);
    RetestOn(&EventMainMenuManager::OnUnlockSkin);
}

bool SkinToggleNotify::CanShow() {
    const DataController* root = dataController();
    if (!root) return false;
    const auto skins = root->GameDataBase().skinConfigManager.GetListSkinByCharacterID(UpgradeController::IdHeroCurrent());
    // A hero without skins gives false, so the badge stays off.
    return std::any_of(skins.begin(), skins.end(), [](const Skin* skin) { return SkinItem::CanClaim(*skin); });
}
