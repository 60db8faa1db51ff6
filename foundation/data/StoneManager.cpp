/*
 * Answers stone queries by filtering the table into a list of pointers and sorting it in place
 * when an order is asked for. Those lists all pass through result_, which even the const queries
 * change, so a caller who needs a lasting selection must copy it.
 */
#include "foundation/data/StoneManager.h"

#include "foundation/data/RecordSort.h"

const Stone* StoneManager::GetStoneByTypeAndRarity(STONE_TYPE type, RARITY rarity) const {
    return FindFirst([type, rarity](const Stone& s) { return s.Type == type && s.Rarity == rarity; });
}

const Stone* StoneManager::GetStone(STONE_TYPE type, RARITY rarity) const {
    return GetStoneByTypeAndRarity(type, rarity);
}

std::shared_ptr<StoneList> StoneManager::GetStoneByType(STONE_TYPE type) const {
    Collect(*result_, [type](const Stone& s) { return s.Type == type; });
    SwapOrderByRarity(*result_);
    return result_;
}

std::shared_ptr<StoneList> StoneManager::GetStoneByRarity(RARITY rarity) const {
    Collect(*result_, [rarity](const Stone& s) { return s.Rarity == rarity; });
    return result_;
}

std::shared_ptr<StoneList> StoneManager::GetAllStoneOrderByRarity() const {
    auto list = FreshSharedList();
    SwapOrderByRarity(*list);
    return list;
}

std::shared_ptr<StoneList> StoneManager::GetAllStoneOrderByRarityAndType() const {
    auto list = FreshSharedList();
    SwapOrderByRarityAndType(*list);
    return list;
}

void StoneManager::SwapOrderByRarity(StoneList& list) {
    // True means j belongs before i. The comparison is strict, so stones of equal rarity never
    // count as out of order.
    ExchangeSort(list, [](const Stone* j, const Stone* i) { return j->Rarity < i->Rarity; });
}

void StoneManager::SwapOrderByRarityAndType(StoneList& list) {
    ExchangeSort(list, [](const Stone* j, const Stone* i) {
        // Rarity decides only between stones of the same type.
        return j->Type < i->Type || (j->Type == i->Type && j->Rarity < i->Rarity);
    });
}

std::shared_ptr<StoneList> StoneManager::FreshSharedList() const {
    // Emptying must come before the replacement: afterwards result_ points to the new list, and
    // the old one, perhaps still held by a caller, can no longer be reached from here.
    result_->clear();
    result_ = std::make_shared<StoneList>();
    Collect(*result_, [](const Stone&) { return true; });
    return result_;
}
