#pragma once

#include "foundation/data/Equipment.h"
#include "foundation/data/RecordTable.h"

#include <vector>

using EquipmentList = std::vector<const Equipment*>;

// The equipment, in table order.
//
// Shared result list: GetEquipment(type), GetEquipment(type, rarity) and
// GetAllEquipmentOrderByRarity clear and refill the table's one `result` list and return it,
// so a list kept by a caller changes with the next of these calls. Callers may reorder it;
// one that needs it past the next call copies it.
class EquipmentConfigManager final : public RecordTable<EquipmentConfigManager, Equipment> {
public:
    // By id (the id map is built on the first call), or nothing.
    const Equipment* GetEquipmentByID(int id) const { return FindById(id); }
    // New lists of the pieces of a rarity, in table order (two names, one answer).
    EquipmentList GetEquipmentByRarity(RARITY rarity) const;
    EquipmentList GetEquipment(RARITY rarity) const;
    // The shared list: the pieces of a slot, COMMON first.
    EquipmentList& GetEquipment(EQUIPMENT_TYPE type) const;
    // The shared list: the pieces of a slot and rarity, in table order.
    EquipmentList& GetEquipment(EQUIPMENT_TYPE type, RARITY rarity) const;
    // The shared list: every piece, COMMON first.
    EquipmentList& GetAllEquipmentOrderByRarity() const;
    const std::vector<Equipment>& GetAllEquipments() const { return listEquipment; }

    // Sorts in place by rarity, lowest first (or highest first when rarityDecrease).
    static void SwapOrderByRarity(EquipmentList& list, bool rarityDecrease);

    std::vector<Equipment> listEquipment;
    static constexpr RecordList<EquipmentConfigManager, Equipment> records{"listEquipment",
                                                                           &EquipmentConfigManager::listEquipment};

private:
    mutable EquipmentList result_;
};
