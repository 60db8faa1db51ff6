#include "foundation/data/EquipmentConfigManager.h"

#include "foundation/data/RecordSort.h"

const Equipment* EquipmentConfigManager::GetEquipmentByID(int id) const {
    return dictEquipment_.FindById(listEquipment, id);
}

EquipmentList EquipmentConfigManager::GetEquipmentByRarity(RARITY rarity) const {
    EquipmentList list;
    for (const auto& equipment : listEquipment) {
        if (equipment.Rarity == rarity) list.push_back(&equipment);
    }
    return list;
}

EquipmentList EquipmentConfigManager::GetEquipment(RARITY rarity) const {
    return GetEquipmentByRarity(rarity);
}

EquipmentList& EquipmentConfigManager::GetEquipment(EQUIPMENT_TYPE type) const {
    result_.clear();
    for (const auto& equipment : listEquipment) {
        if (equipment.Type == type) result_.push_back(&equipment);
    }
    SwapOrderByRarity(result_, false);
    return result_;
}

EquipmentList& EquipmentConfigManager::GetEquipment(EQUIPMENT_TYPE type, RARITY rarity) const {
    result_.clear();
    for (const auto& equipment : listEquipment) {
        if (equipment.Type == type && equipment.Rarity == rarity) result_.push_back(&equipment);
    }
    return result_;
}

EquipmentList& EquipmentConfigManager::GetAllEquipmentOrderByRarity() const {
    result_.clear();
    for (const auto& equipment : listEquipment) result_.push_back(&equipment);
    SwapOrderByRarity(result_, false);
    return result_;
}

void EquipmentConfigManager::SwapOrderByRarity(EquipmentList& list, bool rarityDecrease) {
    ExchangeSort(list, [rarityDecrease](const Equipment* j, const Equipment* i) {
        return rarityDecrease ? j->Rarity > i->Rarity : j->Rarity < i->Rarity;
    });
}
