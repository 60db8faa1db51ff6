#pragma once

#include "hero_screens/equipment/PanelDetailEquipViewer.h"

struct Equipment;
class InfoEquipDailyShopController;

// The daily shop's equipment information: the detail popup's name, level, rarity, icon and stat
// rows, without its actions.
class InfoEquipDailyShopViewer final : public PanelDetailEquipViewer {
public:
    void InitFirst(InfoEquipDailyShopController&) {}
    // The piece at a level: each stat row with its growth, critical in percent.
    void ShowStats(const Equipment& piece, int level);
};
