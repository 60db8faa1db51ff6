#include "foundation/data/StoneManager.h"

#include "foundation/data/RecordSort.h"

const Stone* StoneManager::GetStoneByID(int id) const {
    return dictStone_.FindById(listStone, id);
}

const Stone* StoneManager::GetStoneByTypeAndRarity(STONE_TYPE type, RARITY rarity) const {
    for (const auto& stone : listStone) {
        if (stone.Type == type && stone.Rarity == rarity) return &stone;
    }
    return nullptr;
}

const Stone* StoneManager::GetStone(STONE_TYPE type, RARITY rarity) const {
    return GetStoneByTypeAndRarity(type, rarity);
}

std::shared_ptr<StoneList> StoneManager::GetStoneByType(STONE_TYPE type) const {
    result_->clear();
    for (const auto& stone : listStone) {
        if (stone.Type == type) result_->push_back(&stone);
    }
    SwapOrderByRarity(*result_);
    return result_;
}

std::shared_ptr<StoneList> StoneManager::GetStoneByRarity(RARITY rarity) const {
    result_->clear();
    for (const auto& stone : listStone) {
        if (stone.Rarity == rarity) result_->push_back(&stone);
    }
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
    ExchangeSort(list, [](const Stone* j, const Stone* i) { return j->Rarity < i->Rarity; });
}

void StoneManager::SwapOrderByRarityAndType(StoneList& list) {
    ExchangeSort(list, [](const Stone* j, const Stone* i) {
        return j->Type < i->Type || (j->Type == i->Type && j->Rarity < i->Rarity);
    });
}

std::shared_ptr<StoneList> StoneManager::FreshSharedList() const {
    result_->clear();
    result_ = std::make_shared<StoneList>();
    for (const auto& stone : listStone) result_->push_back(&stone);
    return result_;
}
