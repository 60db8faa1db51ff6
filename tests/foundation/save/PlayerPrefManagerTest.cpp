/*
 * Checks PlayerPrefManager on top of a test store: which writes raise a relay, which replace a
 * value and which add to it, where counters stop, and what absent or damaged entries read as.
 * Values go in through its setters, or raw through store() when they must be corrupt, and come
 * back through its getters. The craft checks also depend on the fake clock tamperFree. The relays
 * are static and shared by all the tests, so the fixture empties them after each one.
 */
#include "engine/core/Log.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::LogLevel;
using PP = PlayerPrefManager;

namespace {

class PlayerPrefManagerTest : public save_test::SaveFixture {
protected:
    // The listeners capture locals of the test by reference. One left in a static relay would be
    // called by a later test after those locals are gone, so the relays are emptied before the
    // base fixture is torn down.
    void TearDown() override {
        PP::UpdateData.removeAll();
        PP::UpdateDataItem.removeAll();
        PP::UpdateDataStone.removeAll();
        EventGlobalManager::Instance().delegateUpdateNotify.removeAll();
        SaveFixture::TearDown();
    }
    // Only its address matters: it identifies this fixture's listeners to the relays.
    int key_ = 0;
};

// Each write that raises a relay: the relay's listeners already read the new value.
TEST_F(PlayerPrefManagerTest, RelaysFireWithTheValueStored) {
    std::vector<std::string> heard;
    PP::UpdateData.add(&key_, [&](USER_DATA_SIMPLE kind) {
        // Reads the value back from the store during the call. A relay raised before its write
        // would record the old value here.
        heard.push_back(toString(kind) + "=" + std::to_string(PP::GetDataUserSimple(kind, 0)));
    });
    PP::UpdateDataStone.add(&key_, [&](int id) {
        heard.push_back("stone" + std::to_string(id) + "=" + std::to_string(PP::GetNumberStone(id)));
    });
    PP::UpdateDataItem.add(&key_, [&](ITEM_TYPE item) {
        heard.push_back(toString(item) + "=" + std::to_string(PP::GetAmountItem(item)));
    });
    EventGlobalManager::Instance().delegateUpdateNotify.add(
        &key_, [&](ID_EVENT_NOTIFY badge) { heard.push_back("badge " + toString(badge)); });

    PP::SetDataUserSimple(USER_DATA_SIMPLE::COIN, 250);
    PP::SetStone(4, 3);
    PP::AddItem(ITEM_TYPE::DEFENSE, 2);
    PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::USING_ITEM, 1);
    PP::ResetAmountDailyQuest(TYPE_DAILY_QUEST::USING_ITEM);
    PP::SetNumberClaimQuest(TYPE_QUEST::SPENT_GEM, 1);
    PP::SetToDayClaimReward(true);
    PP::SetSelectedEquipment(1, EQUIPMENT_TYPE::HELMET, 3);
    // Eight writes give six entries, in the order of the calls. Setting and then resetting the
    // daily quest yields one badge between them, and choosing equipment yields none.
    EXPECT_EQ(heard, (std::vector<std::string>{"COIN=250", "stone4=3", "DEFENSE=2", "badge DAILY_QUEST",
                                               "badge QUEST", "badge DAILY_LOGIN"}));
}

// The names do not tell which writers accumulate. AddItem and AddAmountQuest store a total, so 9
// then 5 reads 5, and 100 then 30 reads 30. SetAmountDailyQuest and SetNumberClaimQuest add, so 3
// and 3 read 6, and 1 and 1 read 2. A caller that passes an increment to the first pair loses the
// earlier amount.
TEST_F(PlayerPrefManagerTest, TotalWritersStoreAndAddingWritersAdd) {
    PP::AddItem(ITEM_TYPE::HP, 9);
    PP::AddItem(ITEM_TYPE::HP, 5);
    PP::AddAmountQuest(TYPE_QUEST::COLLECT_GOLD, 100);
    PP::AddAmountQuest(TYPE_QUEST::COLLECT_GOLD, 30);
    PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD, 3);
    PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD, 3);
    PP::SetNumberClaimQuest(TYPE_QUEST::COLLECT_GOLD, 1);
    PP::SetNumberClaimQuest(TYPE_QUEST::COLLECT_GOLD, 1);
    PP::AddAmountAdsGetSkin(5, 1);
    PP::AddAmountAdsGetSkin(5, 1);
    EXPECT_EQ(PP::GetAmountItem(ITEM_TYPE::HP), 5);
    EXPECT_EQ(PP::GetAmountQuest(TYPE_QUEST::COLLECT_GOLD), 30);
    EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 6);
    EXPECT_EQ(PP::GetNumberClaimQuest(TYPE_QUEST::COLLECT_GOLD), 2);
    EXPECT_EQ(PP::GetAmountAdsGetSkin(5), 2);
    PP::ResetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD);
    EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::COLLECT_GOLD), 0);
}

// A long session's damage counter reaches the int limit: it stays there, never wraps negative.
TEST_F(PlayerPrefManagerTest, AddingCountersStopAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case { int stored; int added; int expected; };
    // The first three cases would overflow and must stop at the limit. The fourth shows that a
    // counter at the maximum can still come down, and the last is ordinary addition across zero.
    for (const Case& c : {Case{kMax - 5, 10, kMax}, Case{kMax, kMax, kMax}, Case{kMin + 5, -10, kMin},
                          Case{kMax, -1, kMax - 1}, Case{-3, 5, 2}}) {
        // The setter adds, so the counter has to be zero before the first call can plant c.stored
        // exactly.
        PP::ResetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE);
        PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE, c.stored);
        PP::SetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE, c.added);
        EXPECT_EQ(PP::GetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE), c.expected)
            << c.stored << " + " << c.added;
    }
}

TEST_F(PlayerPrefManagerTest, ListQueries) {
    // Nothing is stored yet, so the default selection answers: slot 2 holds 2 and not 3.
    EXPECT_TRUE(PP::IsSelectedSkill(2, 2));
    EXPECT_FALSE(PP::IsSelectedSkill(2, 3));
    // Storing an empty list is not the same as storing nothing: the default selection does not
    // return, and the slot reads as empty.
    PP::SetSelectedSkill(2, std::vector<int>{});
    EXPECT_EQ(PP::GetSelectedSkill(2), std::nullopt);
    EXPECT_FALSE(PP::IsSelectedSkill(2, 1));

    EXPECT_EQ(PP::GetNumberStar(3, LEVEL_DIFFICULT::NORMAL), 0);
    // Two of the three stars are earned, so the count is 2 and not the list's length. Each
    // difficulty has its own entry, so HARD still counts 0.
    PP::SetStar(3, LEVEL_DIFFICULT::NORMAL, std::vector<int>{1, 0, 1});
    EXPECT_EQ(PP::GetNumberStar(3, LEVEL_DIFFICULT::NORMAL), 2);
    EXPECT_EQ(PP::GetNumberStar(3, LEVEL_DIFFICULT::HARD), 0);
    PP::SetIdDailyQuest(std::vector<int>{});
    EXPECT_EQ(PP::GetIdDailyQuest(), std::nullopt);
    EXPECT_TRUE(PP::GetStateHero(42));
}

// A minimal record for HaveEquipmentCraft, which is called below with a list of values and with a
// list of pointers. TimeWait is in seconds.
struct Record {
    int ID;
    float TimeWait;
};

TEST_F(PlayerPrefManagerTest, CraftIsCompleteOnlyOnceItsWaitHasStrictlyPassed) {
    // Without a start time nothing is counting down and nothing is complete, not even with a wait
    // of zero.
    EXPECT_FALSE(PP::DidCountDownCraftEquipment(7));
    EXPECT_FALSE(PP::CheckEquipCompletedCraft(7, 0.f));
    PP::SetTimeStartCraft(7, now);
    EXPECT_TRUE(PP::DidCountDownCraftEquipment(7));
    struct Row {
        double elapsed;
        bool complete;
    };
    // The limit itself does not count: at exactly 60.0 s the craft still runs, and 60.0000001 s, a
    // single 100 ns tick later, completes it.
    for (const Row& row : {Row{59.9, false}, Row{60.0, false}, Row{60.0000001, true}, Row{3600, true}}) {
        // Measured from the fixed start and not from the previous row, so the rows do not add up.
        tamperFree->set(now.addSeconds(row.elapsed));
        EXPECT_EQ(PP::CheckEquipCompletedCraft(7, 60.f), row.complete) << row.elapsed;
    }

    // Only 7 has a start time. At 30 s its 60 s wait is still running; at 61 s it is over, and the
    // start time left in the store no longer counts as a craft.
    const std::vector<Record> records{{3, 10.f}, {7, 60.f}, {9, 5.f}};
    tamperFree->set(now.addSeconds(30));
    EXPECT_TRUE(PP::HaveEquipmentCraft(records));
    tamperFree->set(now.addSeconds(61));
    EXPECT_FALSE(PP::HaveEquipmentCraft(records));
    // Starts 9 at the clock's current time, so its 5 s wait has only begun when the pointer list
    // is checked. That list leaves out 7.
    PP::SetTimeStartCraft(9, tamperFree->now());
    const std::vector<const Record*> pointers{&records[0], &records[2]};
    EXPECT_TRUE(PP::HaveEquipmentCraft(pointers));
    // A craft-now hands the piece over with a fresh start key: nothing runs any more.
    PP::UnlockEquipment(9);
    EXPECT_FALSE(PP::HaveEquipmentCraft(pointers));
}

TEST_F(PlayerPrefManagerTest, UnreadableStoredValuesReadAsDefaultsAndStayStored) {
    struct Row {
        const char* key;
        std::function<void(engine::Prefs&)> corrupt;
        // Returns text, so that an enum, a size, a date difference and a state can share one
        // table.
        std::function<std::string()> read;
        std::string expected;
    };
    // Each entry is damaged in its own way: a number outside the enum, a wrong separator, a word
    // among numbers, and text that is no date. A partly good list earns nothing: "1:1:one" counts
    // 0 stars, not 2. An unreadable craft start reads as still running, so damage to the save
    // cannot finish a craft.
    const Row table[] = {
        {"current_difficult", [](engine::Prefs& p) { p.setInt("current_difficult", 9); },
         [] { return toString(PP::CurrentSelectDifficult()); }, "NORMAL"},
        {"skill_hero_1", [](engine::Prefs& p) { p.setString("skill_hero_1", "1;2"); },
         [] { return std::to_string(PP::GetSelectedSkill(1)->size()); }, "2"},
        {"number_star_5_EPIC", [](engine::Prefs& p) { p.setString("number_star_5_EPIC", "1:1:one"); },
         [] { return std::to_string(PP::GetNumberStar(5, LEVEL_DIFFICULT::EPIC)); }, "0"},
        {"free_chest", [](engine::Prefs& p) { p.setString("free_chest", "yesterday"); },
         [this] { return std::to_string((PP::DayStartCountFreeChest() - now).ticks); }, "0"},
        {"time_start_craft_equip_2", [](engine::Prefs& p) { p.setString("time_start_craft_equip_2", "-"); },
         [] { return PP::CheckEquipCompletedCraft(2, 10.f) ? "complete" : "running"; }, "running"},
    };
    for (const auto& row : table) {
        row.corrupt(store());
        engine::LogCapture log;
        EXPECT_EQ(row.read(), row.expected) << row.key;
        EXPECT_TRUE(log.contains(LogLevel::Error, row.key)) << row.key;
        EXPECT_TRUE(store().hasKey(row.key)) << row.key;
    }
    // The exact values are still there after reading, so falling back to a default does not
    // overwrite what the player's save held.
    EXPECT_EQ(store().getInt("current_difficult"), 9);
    EXPECT_EQ(store().getString("free_chest"), "yesterday");
}

} // namespace
