/*
 * Checks the order and the lifetime of the lists that the equipment and stone tables return.
 * Several queries fill one list owned by the table, so a result held by a caller changes when the
 * next such query runs. The tests hold on to an earlier result, run another query and look at the
 * first again. Expected values are lists of ids, which show both the content and the exact order.
 */
#include "foundation/data/EquipmentConfigManager.h"
#include "foundation/data/StoneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

Equipment Piece(int id, EQUIPMENT_TYPE type, RARITY rarity) {
    Equipment piece;
    piece.ID = id;
    piece.Type = type;
    piece.Rarity = rarity;
    return piece;
}

Stone MakeStone(int id, STONE_TYPE type, RARITY rarity) {
    Stone stone;
    stone.ID = id;
    stone.Type = type;
    stone.Rarity = rarity;
    return stone;
}

std::vector<int> Ids(const EquipmentList& list) {
    std::vector<int> ids;
    for (const Equipment* piece : list) ids.push_back(piece->ID);
    return ids;
}

std::vector<int> Ids(const StoneList& list) {
    std::vector<int> ids;
    for (const Stone* stone : list) ids.push_back(stone->ID);
    return ids;
}

class EquipmentListTest : public ::testing::Test {
protected:
    void SetUp() override {
        using E = EQUIPMENT_TYPE;
        table.listEquipment = {Piece(1, E::HELMET, RARITY::RARE), Piece(2, E::HELMET, RARITY::COMMON),
                               Piece(3, E::HELMET, RARITY::RARE), Piece(4, E::HELMET, RARITY::COMMON),
                               Piece(5, E::RING, RARITY::EPIC), Piece(6, E::RING, RARITY::COMMON)};
    }
    EquipmentConfigManager table;
};

// The exchange sort is not stable: 3 and 1 share a rarity yet come out reversed.
TEST_F(EquipmentListTest, SlotListIsSortedByRarityWithTheExchangeSort) {
    // The helmets start as 1, 2, 3, 4. Comparing each place with all later ones swaps 1 with 2,
    // then 1 with 4, which gives 2, 4, 3, 1. A stable sort would give 2, 4, 1, 3 and fail here.
    EXPECT_EQ(Ids(table.GetEquipment(EQUIPMENT_TYPE::HELMET)), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(Ids(table.GetAllEquipmentOrderByRarity()), (std::vector<int>{2, 4, 6, 1, 3, 5}));
}

TEST_F(EquipmentListTest, RarityDecreasePutsTheHighestFirst) {
    // The starting order matters because the sort is unstable. From 2, 4, 6, 1, 3, 5 the swaps put
    // 5 first, then 3 before 1; another starting order could leave equal rarities arranged
    // differently.
    EquipmentList list = table.GetEquipmentByRarity(RARITY::COMMON);
    for (const auto& piece : table.listEquipment) {
        if (piece.Rarity != RARITY::COMMON) list.push_back(&piece);
    }
    EquipmentConfigManager::SwapOrderByRarity(list, true);
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 3, 1, 2, 4, 6}));
}

TEST_F(EquipmentListTest, SharedListIsRefilledByTheNextQuery) {
    // Held by reference on purpose: a copy would keep the helmets and hide the refills checked
    // below.
    const EquipmentList& helmets = table.GetEquipment(EQUIPMENT_TYPE::HELMET);
    EXPECT_EQ(helmets.size(), 4u);
    table.GetAllEquipmentOrderByRarity();
    EXPECT_EQ(Ids(helmets), (std::vector<int>{2, 4, 6, 1, 3, 5}));
    table.GetEquipment(EQUIPMENT_TYPE::HELMET, RARITY::RARE);
    EXPECT_EQ(Ids(helmets), (std::vector<int>{1, 3}));
    // Even a query for another slot returns the same list object, so a caller that needs a result
    // to last must copy it.
    EXPECT_EQ(&helmets, &table.GetEquipment(EQUIPMENT_TYPE::RING));
}

TEST_F(EquipmentListTest, RarityListsAreNewEachCall) {
    EquipmentList first = table.GetEquipmentByRarity(RARITY::COMMON);
    const EquipmentList second = table.GetEquipment(RARITY::COMMON);
    first.clear();
    EXPECT_EQ(Ids(second), (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(table.GetEquipment(RARITY::SUPER_RARE).empty());
}

class StoneListTest : public ::testing::Test {
protected:
    void SetUp() override {
        using S = STONE_TYPE;
        table.listStone = {MakeStone(1, S::BLUE, RARITY::EPIC), MakeStone(2, S::RED, RARITY::RARE),
                           MakeStone(3, S::BLUE, RARITY::COMMON), MakeStone(4, S::RED, RARITY::COMMON),
                           MakeStone(5, S::BLUE, RARITY::RARE)};
    }
    StoneManager table;
};

TEST_F(StoneListTest, SortOrders) {
    EXPECT_EQ(Ids(*table.GetStoneByType(STONE_TYPE::BLUE)), (std::vector<int>{3, 5, 1}));
    EXPECT_EQ(Ids(*table.GetStoneByRarity(RARITY::COMMON)), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(*table.GetAllStoneOrderByRarity()), (std::vector<int>{3, 4, 2, 5, 1}));
    // Type is the outer key here and rarity the inner one: the red stones 4 and 2 come first, then
    // the blue 3, 5 and 1, each group rising in rarity.
    EXPECT_EQ(Ids(*table.GetAllStoneOrderByRarityAndType()), (std::vector<int>{4, 2, 3, 5, 1}));
}

TEST_F(StoneListTest, SharedListIsRefilledByTheNextQuery) {
    const auto byRarity = table.GetStoneByRarity(RARITY::COMMON);
    table.GetStoneByType(STONE_TYPE::RED);
    EXPECT_EQ(Ids(*byRarity), (std::vector<int>{4, 2}));
}

TEST_F(StoneListTest, AllStonesEmptyTheOldSharedListAndBecomeTheNewOne) {
    const auto byRarity = table.GetStoneByRarity(RARITY::COMMON);
    const auto all = table.GetAllStoneOrderByRarity();
    // Whoever still holds the earlier result finds it empty, not filled with all the stones.
    EXPECT_TRUE(byRarity->empty());
    EXPECT_NE(all, byRarity);
    EXPECT_EQ(all->size(), 5u);
    // The fresh list is now the shared one: the next query refills it and not the old one.
    table.GetStoneByType(STONE_TYPE::RED);
    EXPECT_EQ(Ids(*all), (std::vector<int>{4, 2}));
    EXPECT_TRUE(byRarity->empty());
}

TEST_F(StoneListTest, CallersMayReorderTheSharedList) {
    const auto list = table.GetStoneByType(STONE_TYPE::BLUE);
    // Reversing changes the table's own list, but the next query refills and sorts it again, so
    // the caller's order does not last.
    std::reverse(list->begin(), list->end());
    EXPECT_EQ(Ids(*list), (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(Ids(*table.GetStoneByType(STONE_TYPE::BLUE)), (std::vector<int>{3, 5, 1}));
}

} // namespace
