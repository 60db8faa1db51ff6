/*
 * Linear lookups over listSkin: by id, null when nothing matches; by hero, an empty list when none
 * match. The pointers refer into the table.
 */
#include "foundation/data/SkinConfigManager.h"

const Skin* SkinConfigManager::GetSkinConfig(int id) const {
    for (const auto& skin : listSkin) {
        if (skin.ID == id) return &skin;
    }
    return nullptr;
}

std::vector<const Skin*> SkinConfigManager::GetListSkinByCharacterID(int characterID) const {
    std::vector<const Skin*> result;
    for (const auto& skin : listSkin) {
        if (skin.IdChacter == characterID) result.push_back(&skin);
    }
    return result;
}
