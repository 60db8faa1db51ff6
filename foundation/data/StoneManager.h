#pragma once

#include "foundation/data/RecordTable.h"
#include "foundation/data/Stone.h"

#include <memory>
#include <vector>

using StoneList = std::vector<const Stone*>;

// The stones, in table order (one per colour and rarity).
//
// Shared result list: GetStoneByType and GetStoneByRarity clear and refill the table's current
// shared list and return it, so a list kept by a caller changes with the next such call.
// GetAllStoneOrderByRarity and GetAllStoneOrderByRarityAndType first empty the current
// shared list (a list handed out earlier becomes empty), then return a fresh list that
// becomes the shared one. The lists are held by shared pointers so that a list a caller keeps
// stays valid after it has been replaced. Callers may reorder the lists (the daily shop
// shuffles one in place).
class StoneManager final : public RecordTable<StoneManager, Stone> {
public:
    // By id (the id map is built on the first call), or nothing.
    const Stone* GetStoneByID(int id) const { return FindById(id); }
    // The first stone of the colour and rarity, or nothing (two names, one answer).
    const Stone* GetStoneByTypeAndRarity(STONE_TYPE type, RARITY rarity) const;
    const Stone* GetStone(STONE_TYPE type, RARITY rarity) const;
    // The shared list: the stones of a colour, COMMON first.
    std::shared_ptr<StoneList> GetStoneByType(STONE_TYPE type) const;
    // The shared list: the stones of a rarity, in table order.
    std::shared_ptr<StoneList> GetStoneByRarity(RARITY rarity) const;
    // A fresh shared list of every stone, COMMON first.
    std::shared_ptr<StoneList> GetAllStoneOrderByRarity() const;
    // A fresh shared list of every stone by colour, then COMMON first within a colour.
    std::shared_ptr<StoneList> GetAllStoneOrderByRarityAndType() const;
    const std::vector<Stone>& GetAllStone() const { return listStone; }

    static void SwapOrderByRarity(StoneList& list);
    static void SwapOrderByRarityAndType(StoneList& list);

    std::vector<Stone> listStone;
    static constexpr RecordList<StoneManager, Stone> records{"listStone", &StoneManager::listStone};

private:
    std::shared_ptr<StoneList> FreshSharedList() const;

    mutable std::shared_ptr<StoneList> result_ = std::make_shared<StoneList>();
};
