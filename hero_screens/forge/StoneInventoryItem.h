#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "hero_screens/forge/StoneItem.h"

#include <array>
#include <string>

struct Equipment;

// A cell of the owned-stone list: a tap chooses its stone for combining (a tier-IV stone
// cannot be), the mark follows the choice, and a combine that made its stone plays its tier's
// effect on it.
class StoneInventoryItem final : public StoneItem {
public:
    engine::Ref<engine::Object> iconSelected;
    // Effect templates by tier (RARITY value).
    std::array<std::string, 4> dictEffect{};
    engine::Ref<engine::Object> eff;

    void InitFirst() override;
    void OnClickEquip() override;
    void OnCombineStone(int idStoneCombine);
    void OnCraftEquipment(const Equipment& equipment);
    void OnSelectStoneToCombine(const Stone* selected);
    void SetCurrentSelected(bool selected);
};
