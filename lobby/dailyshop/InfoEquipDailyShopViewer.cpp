#include "lobby/dailyshop/InfoEquipDailyShopViewer.h"

#include "foundation/data/Equipment.h"

void InfoEquipDailyShopViewer::ShowStats(const Equipment& piece, int level) {
    const EquipmentData& data = piece.GetDataLevel(level);
    SetLevelEquip(level);
    SetInfoStats(TYPE_UPGRADE::HP, static_cast<float>(data.HPBonus), piece.HPUp);
    SetInfoStats(TYPE_UPGRADE::DAMAGE, static_cast<float>(data.DamBonus), piece.DamUp);
    SetInfoStats(TYPE_UPGRADE::DEFENSE, static_cast<float>(data.DefBonus), piece.DefUp);
    // The record's critical is in percent points; the row shows a fraction as percent.
    SetInfoStats(TYPE_UPGRADE::CRITICAL, data.CritBonus / 100.f, piece.CritUp / 100.f);
}
