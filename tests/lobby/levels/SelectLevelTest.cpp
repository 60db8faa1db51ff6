#include "support/PurchaseFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/levels/LevelRules.h"
#include "lobby/levels/PanelLevel.h"
#include "lobby/levels/SelectLevelManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class SelectLevel : public purchase_test::PurchaseFixture {
protected:
    SelectLevelManager& Map() {
        SelectLevelManager& map = engine::Object::create("SelectLevel").addComponent<SelectLevelManager>();
        map.InitFirst();
        return map;
    }
    static void Win(int level, LEVEL_DIFFICULT difficult, std::array<int, 3> stars) {
        PlayerPrefManager::SetStar(level, difficult, stars);
    }
    int Gold() { return player().coin; }
};

// The harder modes open at normal levels 3, 5 and 10; a refusal keeps the chosen difficulty.
TEST_F(SelectLevel, ModesOpenWithNormalProgress) {
    Start();
    struct Case {
        int highestNormal;
        LEVEL_DIFFICULT mode;
        bool opens;
    };
    const Case cases[] = {
        {1, LEVEL_DIFFICULT::HARD, false}, {2, LEVEL_DIFFICULT::HARD, false}, {3, LEVEL_DIFFICULT::HARD, true},
        {4, LEVEL_DIFFICULT::HELL, false}, {5, LEVEL_DIFFICULT::HELL, true},  {9, LEVEL_DIFFICULT::EPIC, false},
        {10, LEVEL_DIFFICULT::EPIC, true},
    };
    SelectLevelManager& map = Map();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highestNormal);
        profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, c.highestNormal);
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        PlayerPrefManager::SetCurrentSelectDifficult(LEVEL_DIFFICULT::NORMAL);
        map.OnChangeLevelDifficult(c.mode);
        EXPECT_EQ(map.CheckCanChangeMode(c.mode), c.opens);
        EXPECT_EQ(Context::difficultSelect, c.opens ? c.mode : LEVEL_DIFFICULT::NORMAL);
        EXPECT_EQ(PlayerPrefManager::CurrentSelectDifficult(), Context::difficultSelect);
    }
}

// The map opens on the zone of the chosen difficulty's highest level and counts the stars of
// that zone's unlocked levels.
TEST_F(SelectLevel, OpensOnTheZoneOfTheHighestLevelAndCountsItsStars) {
    Start();
    profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, 19);
    for (int level = 11; level <= 18; ++level) Win(level, LEVEL_DIFFICULT::NORMAL, {1, 1, 0});
    Win(5, LEVEL_DIFFICULT::NORMAL, {1, 1, 1});
    Win(19, LEVEL_DIFFICULT::NORMAL, {1, 0, 0}); // the open level: counted, as the map counts 9
    SelectLevelManager& map = Map();
    EXPECT_EQ(map.Zone(), 1);
    EXPECT_EQ(map.GetNumberStar(), 17);
    map.OnSelectPreviousZone();
    EXPECT_EQ(map.Zone(), 0);
    EXPECT_EQ(map.GetNumberStar(), 3);
    map.OnSelectPreviousZone();
    EXPECT_EQ(map.Zone(), 0);
}

// A star chest pays once, with its claimed mark saved in the same write, and not before the
// zone holds the record's stars.
TEST_F(SelectLevel, AStarChestPaysOnceWhenTheZoneHasTheStars) {
    Start();
    profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, 10);
    for (int level = 1; level <= 3; ++level) Win(level, LEVEL_DIFFICULT::NORMAL, {1, 1, 1});
    SelectLevelManager& map = Map();
    const StarReward* record = GameDatabase::Instance().starRewardManager.GetStarRewardByZoneAndDiff(1, LEVEL_DIFFICULT::NORMAL);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->Star.front(), 10);
    const int before = record->Reward == REWARD::GOLD ? player().coin : player().gem;

    EXPECT_FALSE(map.ClaimStarReward(0, *record)); // 9 stars
    Win(4, LEVEL_DIFFICULT::NORMAL, {1, 0, 0});
    EXPECT_TRUE(map.ClaimStarReward(0, *record));
    EXPECT_FALSE(map.ClaimStarReward(0, *record));
    EXPECT_FALSE(map.ClaimStarReward(1, *record)); // 20 needed

    const int after = record->Reward == REWARD::GOLD ? player().coin : player().gem;
    EXPECT_EQ(after - before, record->Amount.front());
    EXPECT_TRUE(PlayerPrefManager::IsGotReward(0, LEVEL_DIFFICULT::NORMAL, 0));
    EXPECT_FALSE(PlayerPrefManager::IsGotReward(0, LEVEL_DIFFICULT::HARD, 0));
    const std::string reason = world->analytics().back().params.value("reason", "");
    EXPECT_EQ(reason, "reward_star_claim");
}

class LevelPanel : public purchase_test::PurchaseFixture {
protected:
    PanelLevel& Panel(SelectLevelManager& map) {
        PanelLevel& panel = engine::Object::create("PanelLevel").addComponent<PanelLevel>();
        panel.InitFirst(map);
        panel.object().setActive(true);
        return panel;
    }
};

// Play takes the energy once, however often it is tapped before the battle loads; energy equal
// to the cost starts the battle and leaves none, one short starts nothing.
TEST_F(LevelPanel, PlayTakesTheCostOnceAndFillsTheBattle) {
    for (int spare : {-1, 0, 5}) {
        SCOPED_TRACE(spare);
        Start();
        profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, 12);
        SelectLevelManager& map = engine::Object::create("SelectLevel").addComponent<SelectLevelManager>();
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        PanelLevel& panel = Panel(map);
        panel.Init(1, 2);
        ASSERT_EQ(panel.fuelPlay, 11);
        profile().UpdateFuel(11 + spare - player().fuel);

        panel.OnClickPlay();
        panel.OnClickPlay();

        const bool plays = spare >= 0;
        EXPECT_EQ(player().fuel, plays ? spare : 10);
        EXPECT_EQ(panel.IsStarting(), plays);
        EXPECT_EQ(BoxTitle(), plays ? "" : "NOT ENOUGH ENEGRY");
        if (plays) {
            EXPECT_EQ(Context::levelSelect, 12);
            EXPECT_EQ(Context::currentZone, 1);
            EXPECT_EQ(Context::currentScene, "GamePlay");
        }
        world.reset();
    }
}

// Records missing from the data are logged and refused, never crashed on: a zone without its
// star rewards opens no chest and grants nothing; a level without the chosen difficulty's data
// cannot be played and takes no energy.
TEST_F(LevelPanel, MissingRecordsAreLoggedAndRefused) {
    Start();
    std::vector<std::string> errors;
    const int sink = engine::Log::addSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, 12);
    GameDatabase& db = GameDatabase::Instance();
    db.starRewardManager.lsStarReward.clear();
    SelectLevelManager& map = engine::Object::create("SelectLevel").addComponent<SelectLevelManager>();
    map.InitFirst();
    const int gold = player().coin;
    map.OnClickStar(0);
    EXPECT_EQ(player().coin, gold);
    EXPECT_FALSE(map.IsClaimed(0));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no star reward"), std::string::npos) << errors[0];

    for (LevelConfig& level : db.levelConfigManager.listLevel) level.levelDifficult.clear();
    Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
    PanelLevel& panel = Panel(map);
    panel.Init(1, 2);
    const int fuel = player().fuel;
    panel.OnClickPlay();
    EXPECT_EQ(player().fuel, fuel);
    EXPECT_FALSE(panel.IsStarting());
    EXPECT_GE(errors.size(), 3u) << "the popup's fill and the refused Play are both logged";
    engine::Log::removeSink(sink);
}

// An unknown stored skin costs as the hero's default skin, which the battle dresses the hero in.
TEST_F(LevelPanel, AnUnknownSkinCostsAsTheDefaultOne) {
    Start();
    profile().UpdateSkinSelect(player().idHeroCurrent, 987654);
    SelectLevelManager& map = engine::Object::create("SelectLevel").addComponent<SelectLevelManager>();
    Context::difficultSelect = LEVEL_DIFFICULT::EPIC;
    PanelLevel& panel = Panel(map);
    panel.Init(3, 1);
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(player().idHeroCurrent);
    ASSERT_NE(hero, nullptr);
    const Skin* skin = GameDatabase::Instance().skinConfigManager.GetSkinConfig(hero->IdSkinDefault);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(panel.fuelPlay, LevelRules::LevelFuel(3, LEVEL_DIFFICULT::EPIC, skin->RewardEnegry));
}

} // namespace
