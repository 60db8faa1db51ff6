#pragma once

#include "foundation/data/ScriptableObjectManager.h"
#include "foundation/data/Skin.h"

#include <vector>

// Every hero's skins, in table order.
class SkinConfigManager final : public ScriptableObjectManager {
public:
    // The first skin with the id, or nothing.
    const Skin* GetSkinConfig(int id) const;
    // A new list of the hero's skins in table order.
    std::vector<const Skin*> GetListSkinByCharacterID(int characterID) const;
    // The whole table (its name says skills; it holds the skins).
    const std::vector<Skin>& GetAllSkill() const { return listSkin; }

    std::vector<Skin> listSkin;
};
