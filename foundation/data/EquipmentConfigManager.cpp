/*
 * Answers equipment queries with lists of pointers into the table: a query by rarity alone returns
 * a new list, while the others refill result_, which is mutable because these methods are const.
 */
#include "foundation/data/EquipmentConfigManager.h"

#include "foundation/data/RecordSort.h"

EquipmentList EquipmentConfigManager::GetEquipmentByRarity(RARITY rarity) const {
    return SelectEqual(&Equipment::Rarity, rarity);
}

EquipmentList EquipmentConfigManager::GetEquipment(RARITY rarity) const {
    return GetEquipmentByRarity(rarity);
}

EquipmentList& EquipmentConfigManager::GetEquipment(EQUIPMENT_TYPE type) const {
    Collect(result_, [type](const Equipment& e) { return e.Type == type; });
    SwapOrderByRarity(result_, false);
    return result_;
}

EquipmentList& EquipmentConfigManager::GetEquipment(EQUIPMENT_TYPE type, RARITY rarity) const {
    Collect(result_, [type, rarity](const Equipment& e) { return e.Type == type && e.Rarity == rarity; });
    return result_;
}

EquipmentList& EquipmentConfigManager::GetAllEquipmentOrderByRarity() const {
    Collect(result_, [](const Equipment&) { return true; });
    SwapOrderByRarity(result_, false);
    return result_;
}

void EquipmentConfigManager::SwapOrderByRarity(EquipmentList& list, bool rarityDecrease) {
    // Strict comparisons leave pieces of equal rarity without a reason to trade places. With
    // rarityDecrease false, a COMMON j compared with an i of higher rarity gives true, which asks
    // for the exchange.
    ExchangeSort(list, [rarityDecrease](const Equipment* j, const Equipment* i) {
        return rarityDecrease ? j->Rarity > i->Rarity : j->Rarity < i->Rarity;
    });
}
