/*
 * Checks the forge's purchases: a timed craft paid with gold and stones, a craft finished at once
 * for gems, and the claim at the end. The calls are static, so the state between them lives in the
 * player's data, the saved start time and the test's clock, which the tests move by hand. Events,
 * the scheduled notice and the analytics show what a call did besides its result. A craft goes
 * from idle to running to done to owned, and a test has to start one before it can claim or speed
 * it up.
 */
#include "engine/services/Services.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/forge/CraftPurchase.h"
#include "support/HeroScreenFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kCap = 1;      // Leather Cap: COMMON helmet, 300 s, 600 gold, 15 gems, 4 red I + 4 white I
constexpr int kVest = 2;     // Padded Vest: COMMON armour, 4 blue I + 4 white I
constexpr int kIronHelm = 7; // RARE, zone 2
constexpr int kRedI = 1, kBlueI = 2, kWhiteI = 5;

class CraftPurchaseTest : public HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        // Starts from an empty schedule, so a notice found later was caused by the test.
        notifications().cancelAll();
        // The three events share one list, so the tests can check their order as well as their
        // number.
        menu->OnCraftEquipment.add(this, [this](const Equipment& e) { heard.push_back("craft " + std::to_string(e.ID)); });
        menu->OnCraftEquipmentNow.add(this, [this](const Equipment& e) { heard.push_back("now " + std::to_string(e.ID)); });
        menu->OnCraftClaimCompleted.add(this, [this](int id) { heard.push_back("claim " + std::to_string(id)); });
    }

    static const Equipment& record(int id) { return *GameDatabase::Instance().equipConfigManager.GetEquipmentByID(id); }
    // The profile takes a change and not a total, so the wanted count is turned into a difference:
    // holding 1 and wanting 4 adds 3, and wanting fewer subtracts.
    void stones(int id, int count) { profile().UpdateStone(id, count - player().stones.get(id, 0)); }
    void setGems(int gems) { profile().UpdateGem(gems - player().gem); }
    void giveCapMaterials() {
        stones(kRedI, 4);
        stones(kWhiteI, 4);
    }
    static engine::services::Notifications& notifications() { return engine::services::Services::current().notifications(); }
    // The craft's notice is recognised by its id of 2. The result is empty when none is scheduled.
    std::optional<engine::services::NotificationRequest> craftNotice() {
        for (const auto& n : notifications().scheduled()) {
            if (n.request.id == 2) return n.request;
        }
        return std::nullopt;
    }

    std::vector<std::string> heard;
};

TEST_F(CraftPurchaseTest, ATimedCraftPaysOnceRunsOnTheClockAndIsClaimedAsTheRaritysQuest) {
    const Equipment& cap = record(kCap);
    setGold(cap.GoldPrice);
    giveCapMaterials();
    // Blue stones are no part of the cap's price, so they show whether a craft takes more than it
    // should.
    stones(kBlueI, 3);
    ASSERT_EQ(CraftPurchase::Craft(cap), CRAFT_RESULT::DONE) << "gold equal to the price is enough";
    EXPECT_EQ(player().coin, 0);
    // The fallback of -1 tells a stone spent down to zero from one with no entry.
    EXPECT_EQ(player().stones.get(kRedI, -1), 0);
    EXPECT_EQ(player().stones.get(kWhiteI, -1), 0);
    EXPECT_EQ(player().stones.get(kBlueI, -1), 3) << "only the cap's stones";
    EXPECT_EQ(CraftState::Of(cap), CRAFT_STATE::RUNNING);
    ASSERT_TRUE(craftNotice());
    // The notice is due exactly when the craft ends, 300 seconds after its start.
    EXPECT_DOUBLE_EQ(craftNotice()->delaySeconds, 300.0);
    EXPECT_EQ(craftNotice()->text, "Leather Cap completed craft. Let's claim now");
    EXPECT_EQ(CraftPurchase::Claim(cap), CRAFT_RESULT::NOT_AVAILABLE) << "not done yet";
    EXPECT_EQ(CraftPurchase::Craft(cap), CRAFT_RESULT::NOT_AVAILABLE) << "already running";

    // Half a second past the end, so the result does not hang on the exact boundary.
    tamperFree->advance(300.5);
    EXPECT_EQ(CraftState::Of(cap), CRAFT_STATE::DONE);
    ASSERT_EQ(CraftPurchase::Claim(cap), CRAFT_RESULT::DONE);
    EXPECT_TRUE(player().stateEquip.get(kCap, false));
    EXPECT_EQ(CraftState::Of(cap), CRAFT_STATE::OWNED);
    EXPECT_EQ(PlayerPrefManager::GetAmountDailyQuest(TYPE_DAILY_QUEST::CRAFT_COMMOND_EQUIPMENT), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"craft 1", "claim 1"}));
    const auto spent = analytics("spent_coin");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "craft_equipment_1");
    // One entry for the whole run, although a second craft and an early claim were tried and
    // refused.
    EXPECT_EQ(analytics("craft").size(), 1u);
}

TEST_F(CraftPurchaseTest, EachRefusalChangesNothing) {
    const Equipment& cap = record(kCap);
    struct Case {
        const char* name;
        int gold;
        int red;
        int level;
        CRAFT_RESULT result;
    };
    // Each case misses by exactly one. Gold and stones are set again each time, since both cases
    // share one player.
    for (const Case c : {Case{"gold one short", cap.GoldPrice - 1, 4, 1, CRAFT_RESULT::NOT_ENOUGH_GOLD},
                         Case{"a stone short", cap.GoldPrice, 3, 1, CRAFT_RESULT::NOT_ENOUGH_STONES}}) {
        setGold(c.gold);
        giveCapMaterials();
        stones(kRedI, c.red);
        EXPECT_EQ(CraftPurchase::Craft(cap), c.result) << c.name;
        EXPECT_EQ(player().coin, c.gold) << c.name;
        EXPECT_EQ(player().stones.get(kRedI, 0), c.red) << c.name;
        EXPECT_EQ(CraftState::Of(cap), CRAFT_STATE::IDLE) << c.name;
    }
    // Gold and then gems are made plentiful, so the locked zone is the only reason left to refuse.
    setGold(100'000);
    stones(11, 3);
    stones(7, 3);
    EXPECT_EQ(CraftPurchase::Craft(record(kIronHelm)), CRAFT_RESULT::ZONE_LOCKED) << "zone 2 at level 1";
    setGems(1'000);
    EXPECT_EQ(CraftPurchase::CraftNow(record(kIronHelm)), CRAFT_RESULT::ZONE_LOCKED);
    EXPECT_EQ(player().gem, 1'000);
    // Covers all the refusals above at once: no event was sent and no notice scheduled.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(craftNotice());
}

TEST_F(CraftPurchaseTest, OneCraftRunsAtATimeAndAnIdlePieceIsThenFinishedForItsGemsAndStones) {
    const Equipment& cap = record(kCap);
    const Equipment& vest = record(kVest);
    setGold(10'000);
    giveCapMaterials();
    ASSERT_EQ(CraftPurchase::Craft(cap), CRAFT_RESULT::DONE);
    // The cap's craft used up the four white stones, so the vest needs its own supply.
    stones(kBlueI, 4);
    stones(kWhiteI, 4);
    // The question is about other pieces: the running cap blocks the vest but does not count
    // against itself.
    EXPECT_TRUE(CraftPurchase::OtherCraftRuns(vest));
    EXPECT_FALSE(CraftPurchase::OtherCraftRuns(cap));
    EXPECT_EQ(CraftPurchase::Craft(vest), CRAFT_RESULT::NOT_AVAILABLE) << "two crafts never run";
    // A piece that is not being crafted costs its full price in gems; the time left plays no part.
    EXPECT_EQ(CraftPurchase::GemPrice(vest), vest.GemPrice);

    setGems(vest.GemPrice - 1);
    EXPECT_EQ(CraftPurchase::CraftNow(vest), CRAFT_RESULT::NOT_ENOUGH_GEMS);
    setGems(vest.GemPrice);
    ASSERT_EQ(CraftPurchase::CraftNow(vest), CRAFT_RESULT::DONE) << "gems equal to the price are enough";
    EXPECT_EQ(player().gem, 0);
    // The missing gold is the cap's price alone.
    EXPECT_EQ(player().coin, 10'000 - cap.GoldPrice) << "no gold for a craft now";
    EXPECT_EQ(player().stones.get(kBlueI, -1), 0);
    EXPECT_EQ(player().stones.get(kWhiteI, -1), 0);
    EXPECT_EQ(CraftState::Of(vest), CRAFT_STATE::OWNED);
    EXPECT_EQ(CraftState::Of(cap), CRAFT_STATE::RUNNING);
    EXPECT_TRUE(craftNotice()) << "the running craft's notice stays";
    EXPECT_FALSE(PlayerPrefManager::HaveEquipmentCraft(std::vector<Equipment>{vest}))
        << "the fresh start key of a craft now is no running craft";
    // A craft now reports the claim before its own event, so a listener to the second already
    // finds the piece owned.
    EXPECT_EQ(heard, (std::vector<std::string>{"craft 1", "claim 2", "now 2"}));
}

TEST_F(CraftPurchaseTest, TheRunningCraftIsFinishedForGemsByTheTimeLeftAndItsNoticeWithdrawn) {
    const Equipment& cap = record(kCap);
    setGold(cap.GoldPrice);
    giveCapMaterials();
    ASSERT_EQ(CraftPurchase::Craft(cap), CRAFT_RESULT::DONE);
    struct Row {
        double left;
        int gems;
    };
    // The price steps at 180 seconds: exactly 180 left still costs 2 gems and 179.9 costs 1. Even
    // half a second left is not free.
    for (const Row row : {Row{300, 2}, Row{180, 2}, Row{179.9, 1}, Row{0.5, 1}}) {
        // The clock is set from the saved start, so 180 seconds left means 120 seconds after it.
        tamperFree->set(PlayerPrefManager::GetTimeStartCraft(kCap).addSeconds(300 - row.left));
        EXPECT_EQ(CraftPurchase::GemPrice(cap), row.gems) << row.left;
    }
    giveCapMaterials();
    // The clock still stands at the last row with half a second left, so a single gem is the exact
    // price.
    setGems(1);
    ASSERT_EQ(CraftPurchase::CraftNow(cap), CRAFT_RESULT::DONE);
    EXPECT_EQ(player().gem, 0);
    // The stones were handed out again beforehand. All four are still there, so finishing a
    // running craft takes gems only.
    EXPECT_EQ(player().stones.get(kRedI, -1), 4) << "a started craft paid its stones when it started";
    EXPECT_FALSE(craftNotice());
    EXPECT_EQ(CraftPurchase::CraftNow(cap), CRAFT_RESULT::NOT_AVAILABLE) << "owned";
    const auto spent = analytics("spent_gem");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]["reason"], "claim_craft");
}

TEST_F(CraftPurchaseTest, ARestartKeepsTheCraftRunningFromItsStart) {
    const Equipment& cap = record(kCap);
    setGold(cap.GoldPrice);
    giveCapMaterials();
    ASSERT_EQ(CraftPurchase::Craft(cap), CRAFT_RESULT::DONE);
    // 100 of the 300 seconds pass before the restart, which is why 200 must remain after it. A
    // craft restarted from the beginning would show 300.
    tamperFree->advance(100);
    restart();
    // The database is read again at each start: the record of this run.
    EXPECT_EQ(CraftState::Of(record(kCap)), CRAFT_STATE::RUNNING);
    EXPECT_NEAR(CraftState::RemainingSeconds(record(kCap)), 200.0, 1e-3);
    // 100 + 201 = 301 seconds since the start, just past the end. The second restart makes sure
    // the finished state is worked out from the save.
    tamperFree->advance(201);
    restart();
    EXPECT_EQ(CraftState::Of(record(kCap)), CRAFT_STATE::DONE);
}

TEST_F(CraftPurchaseTest, TheMaterialFillCountsEachStoneUpToItsNeed) {
    const Equipment& cap = record(kCap);
    struct Row {
        int red, white;
        float fill;
        bool onHand;
    };
    // A surplus of one stone cannot stand in for another. With 9 red and 1 white, red counts as 4
    // of 4 and white as 1 of 4, so the fill is 5 / 8 = 0.625.
    for (const Row row : {Row{0, 0, 0.f, false}, Row{4, 0, 0.5f, false}, Row{9, 1, 0.625f, false}, Row{4, 4, 1.f, true}}) {
        stones(kRedI, row.red);
        stones(kWhiteI, row.white);
        EXPECT_FLOAT_EQ(CraftPurchase::MaterialFill(cap), row.fill) << row.red << "/" << row.white;
        EXPECT_EQ(CraftPurchase::MaterialsOnHand(cap), row.onHand) << row.red << "/" << row.white;
    }
    // Works on a copy, so clearing the materials leaves the database record alone. A total need of
    // zero has to count as full.
    Equipment bare = cap;
    bare.materials.clear();
    EXPECT_FLOAT_EQ(CraftPurchase::MaterialFill(bare), 1.f) << "no materials: all on hand";
    EXPECT_TRUE(CraftPurchase::MaterialsOnHand(bare));
}

} // namespace
