#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/Skin.h"

#include <vector>

// Every hero's skins, in table order.
struct SkinConfigManager final : RecordTable<SkinConfigManager, Skin> {
    // The first skin with the id, or nothing.
    const Skin* GetSkinConfig(int id) const { return FirstWithId(id); }
    // A new list of the hero's skins in table order.
    Selection GetListSkinByCharacterID(int characterID) const { return SelectEqual(&Skin::IdChacter, characterID); }
    // The whole table (its name says skills; it holds the skins).
    const std::vector<Skin>& GetAllSkill() const { return listSkin; }

    std::vector<Skin> listSkin;
    static constexpr RecordList<SkinConfigManager, Skin> records{"listSkin", &SkinConfigManager::listSkin};
};
