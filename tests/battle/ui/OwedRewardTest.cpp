/*
 * Wins a battle, closes the app at a chosen moment and starts it again, then compares the gold and
 * stones with those held before. The stored record links the two runs: while a reward is
 * outstanding it tells the next start what to pay, and it must be gone afterwards. The fixture
 * arranges a level without waves, so one call to NextWave stands for the last kill, and helpers
 * then turn cards, claim and wait. Further tests cover a win that needs no restart, a win while
 * the hero is dead, which wins count as first clears, and a record that cannot be read.
 */
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/ScreenHelpers.h"
#include "battle/ui/end/BattleRewardLedger.h"
#include "battle/ui/end/ButtonRewardEndgame.h"
#include "battle/ui/end/PanelContinue.h"
#include "battle/ui/end/PanelGameOver.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "battle/world/LevelController.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/data/Skin.h"
#include "foundation/save/OwedBattleReward.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A won battle's reward, the app closed at each moment from the last kill to the victory
// panel's last credit and started again: the player ends with the reward exactly once.
namespace {

using Stones = std::map<int, int>;

constexpr int kLevel = 2;
// Gold picked up in the battle. The win pays it threefold, so it adds 60 to the expected sum.
constexpr int kCoinsPicked = 20;

class OwedReward : public save_test::AppRootFixture {
protected:
    // The ledger is registered before start(), since it is the start of the app that pays what is
    // owed. The holdings are read after it, so whatever a fresh profile brings is part of the
    // baseline.
    void SetUp() override {
        AppRootFixture::SetUp();
        BattleRewardLedger::Register();
        BattleScreenTemplates::Register();
        start();
        Context::levelSelect = kLevel;
        Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
        stone = GameDatabase::Instance().stoneManager.GetAllStone().front().ID;
        goldBefore = coins();
        stonesBefore = stones();
    }
    // Puts back the static level choice and clears the templates, so the next test starts without
    // this one's battle.
    void TearDown() override {
        Context::levelSelect = 1;
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }

    // The battle screen and a level whose last enemy just fell, with 20 coins and a stone
    // picked up: the win begins.
    void win(bool firstClear) {
        battle(firstClear);
        level->NextWave();
    }
    // A win is a first clear when the player's highest level equals the level played. A highest of
    // 2 makes level 2 a first clear, and 3 makes it a replay.
    void battle(bool firstClear) { battleAt(kLevel, LEVEL_DIFFICULT::NORMAL, firstClear ? kLevel : kLevel + 1); }
    // The highest level and the selection are stored before the screen and the level are created,
    // so both are in place when these start. The level's own fields are then filled by hand to
    // match.
    void battleAt(int number, LEVEL_DIFFICULT difficult, int highest) {
        profile().UpdateLevelMaxPlayed(difficult, highest);
        Context::levelSelect = number;
        Context::difficultSelect = difficult;
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        level = &engine::Object::create("LevelController").addComponent<LevelController>();
        level->level = number;
        level->difficult = difficult;
        level->levelConfig = GameDatabase::Instance().levelConfigManager.GetLevelConfig(number);
        // With no waves left, NextWave has nothing to send and begins the win.
        level->levelConfig.listWave.clear();
        level->numberCoinCollect = kCoinsPicked;
        level->dictStoneDrop = {{stone, 1}};
        steps(1);
    }

public:
    // Public, unlike the rest of the fixture, because the close cases and the free helpers below
    // drive the battle from outside the class.
    void steps(int n) {
        for (int i = 0; i < n; ++i) runtime->stepFrame(0.02);
    }
    void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

    PanelRewardEndgame& pick() { return *GUIManager::Instance().panelRewardEndgame; }
    // Turns the dealt card of slot i.
    void turn(std::size_t i) {
        // A slot beyond the list throws here, and one without a dealt card fails the assertion
        // below, so a turn that comes too early cannot pass unnoticed.
        ButtonRewardEndgame* card = pick().buttonReward.at(i).get();
        ASSERT_TRUE(card && card->object().activeSelf()) << "card " << i << " is not dealt";
        card->OnclickReward();
    }

protected:
    int coins() { return profile().dataPlayer().coin; }
    // Lists each stone of the database, with 0 for those not held, so two snapshots have the same
    // keys and can be compared whole.
    Stones stones() {
        Stones out;
        for (const Stone& s : GameDatabase::Instance().stoneManager.GetAllStone()) {
            out[s.ID] = profile().dataPlayer().stones.get(s.ID, 0);
        }
        return out;
    }
    // Stones gained since the battle began.
    Stones gained() {
        Stones out;
        for (const auto& [id, n] : stones()) {
            // Unchanged stones are left out, so an empty result means nothing was won. A loss
            // would stay in as a negative number.
            if (n != stonesBefore[id]) out[id] = n - stonesBefore[id];
        }
        return out;
    }
    // Adds up the gold of one win on level 2. With a level reward of 100 and a skin share of a
    // tenth, a first clear gives 60 + 100 + 6 + 10 = 176, and a replay gives 60 + 15 + 6 + 1 = 82.
    int expectedGold(bool firstClear) {
        const LevelDifficultData* record =
            GameDatabase::Instance().levelConfigManager.GetLevelConfig(kLevel).GetLevelDifficultData(LEVEL_DIFFICULT::NORMAL);
        const Skin* skin = BattleScreen::CurrentSkin();
        const float share = skin ? skin->RewardGold : 0.f;
        const int collected = kCoinsPicked * 3;
        const int reward = PanelComplete::CoinReward(record ? record->coinReward : 0, firstClear);
        return collected + reward + PanelComplete::Bonus(share, collected) + PanelComplete::Bonus(share, reward);
    }

    LevelController* level = nullptr;
    int stone = 0;
    int goldBefore = 0;
    Stones stonesBefore;
};

// Whether `won` (the stones won by the card pick) is the merge of `picked` and some more cards
// of the deck, three cards in all.
bool ThreeCardsOfTheDeck(const std::vector<std::pair<int, int>>& deck, std::vector<std::pair<int, int>> picked,
                         const Stones& won) {
    // What remains of the deck once the turned cards are taken out. Each one removes a single
    // equal card, so duplicates keep their count, and a turned card that is not in the deck fails
    // at once.
    std::vector<std::pair<int, int>> left = deck;
    for (const auto& p : picked) {
        auto it = std::find(left.begin(), left.end(), p);
        if (it == left.end()) return false;
        left.erase(it);
    }
    // Tries the remaining cards in deck order, and going on from i + 1 keeps a card from being
    // used twice. Say the deck is (1,2), (1,3), (2,1), (5,1), with (1,2) turned and {1: 5, 2: 1}
    // won: adding (1,3) and (2,1) matches.
    std::function<bool(std::size_t)> choose = [&](std::size_t from) {
        if (picked.size() == 3) {
            Stones merged;
            // Cards of the same stone add up, because the profile holds only totals: 2 and 3 of
            // stone 1 count as 5.
            for (const auto& [id, amount] : picked) merged[id] += amount;
            return merged == won;
        }
        for (std::size_t i = from; i < left.size(); ++i) {
            picked.push_back(left[i]);
            if (choose(i + 1)) return true;
            // Takes the card back, so the next candidate is tried with the same cards as before.
            picked.pop_back();
        }
        return false;
    };
    return choose(0);
}

// A moment to close the app at. The steps in until run after the win has begun and before the
// restart.
struct CloseCase {
    const char* name;
    bool firstClear;
    // Plays from the last kill to the moment the app closes.
    std::function<void(OwedReward&)> until;
};

class OwedRewardCloses : public OwedReward, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OwedRewardCloses, TheRewardIsPaidExactlyOnce) {
    const CloseCase& c = GetParam();
    win(c.firstClear);
    c.until(*this);
    // Read before the restart, which pays the record and removes it. Its deck and picks decide how
    // closely the won cards can be checked.
    const std::optional<OwedBattleReward> owed = OwedBattleReward::Read();

    restart();
    EXPECT_FALSE(OwedBattleReward::Read()) << "the start paid what was owed";
    // The same number in both kinds of win: a first clear raises 2 to 3, and a replay already
    // starts from 3.
    EXPECT_EQ(profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), kLevel + 1);
    EXPECT_EQ(coins(), goldBefore + expectedGold(c.firstClear));
    Stones won = gained();
    ASSERT_GE(won[stone], 1) << "the stone picked up";
    // Takes off just the one stone picked up in battle, since a card may give the same kind: a
    // gain of 3 leaves 2 from the cards. An entry at zero is erased so that the maps compare
    // equal.
    if (--won[stone] == 0) won.erase(stone);
    if (!c.firstClear) {
        EXPECT_TRUE(won.empty()) << "a replay wins no cards";
    } else if (owed && !owed->deck.empty()) {
        EXPECT_TRUE(ThreeCardsOfTheDeck(owed->deck, owed->picks, won)) << "the turned cards and the rest from the deck";
    } else if (owed) {
        // The record holds no deck yet at this moment, so the cards can only be counted, with at
        // least one stone for each of the three.
        int cards = 0;
        for (const auto& [id, amount] : won) cards += amount;
        EXPECT_GE(cards, 3) << "three cards of a deck dealt at the start";
    }

    const int gold = coins();
    const Stones held = stones();
    // A second start finds no record. Paying from anything else, or failing to remove the record,
    // would raise the holdings here.
    restart();
    EXPECT_EQ(coins(), gold) << "nothing is paid twice";
    EXPECT_EQ(stones(), held);
}

// Waits for the card pick to open, then for the deal to finish, as turn() fails on a slot whose
// card is not out yet. Three turned cards are what the claim needs.
void TurnThree(OwedReward& w) {
    w.seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 0.1f);
    w.seconds(PanelRewardEndgame::kDealWait + 16 * PanelRewardEndgame::kCardWait);
    for (std::size_t i : {0u, 4u, 9u}) w.turn(i);
}

// The time given counts from the claim, so a case can stop between two credits of the victory
// panel.
void ClaimAndWait(OwedReward& w, float s) {
    TurnThree(w);
    w.pick().OnClickClaim();
    w.seconds(s);
}

// The times after a claim follow the pace of the victory panel's credits and have to move with it,
// or a case no longer closes where its name says. A replay has no card pick, so its times run from
// the last kill and include the two waits before the panel.
INSTANTIATE_TEST_SUITE_P(
    EveryMoment, OwedRewardCloses,
    ::testing::Values(
        CloseCase{"at_the_last_kill", true, [](OwedReward&) {}},
        CloseCase{"while_the_win_prepares", true, [](OwedReward& w) { w.seconds(1.f); }},
        CloseCase{"on_the_card_pick_before_the_deal", true,
                  [](OwedReward& w) { w.seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 0.2f); }},
        CloseCase{"with_the_cards_dealt", true,
                  [](OwedReward& w) {
                      w.seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 0.1f);
                      w.seconds(PanelRewardEndgame::kDealWait + 16 * PanelRewardEndgame::kCardWait);
                  }},
        CloseCase{"after_one_card", true,
                  [](OwedReward& w) {
                      w.seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 0.1f);
                      w.seconds(PanelRewardEndgame::kDealWait + 16 * PanelRewardEndgame::kCardWait);
                      // One turned card is kept in the record, which leaves two for the next start
                      // to take from the deck.
                      w.turn(2);
                  }},
        CloseCase{"after_three_cards", true, [](OwedReward& w) { TurnThree(w); }},
        CloseCase{"claimed_before_the_gold", true, [](OwedReward& w) { ClaimAndWait(w, 0.5f); }},
        CloseCase{"after_the_gold", true, [](OwedReward& w) { ClaimAndWait(w, 1.8f); }},
        CloseCase{"after_the_first_won_stone", true, [](OwedReward& w) { ClaimAndWait(w, 2.15f); }},
        CloseCase{"after_every_credit", true, [](OwedReward& w) { ClaimAndWait(w, 5.f); }},
        CloseCase{"replay_at_the_last_kill", false, [](OwedReward&) {}},
        CloseCase{"replay_after_the_gold", false,
                  [](OwedReward& w) { w.seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 1.8f); }},
        CloseCase{"replay_after_every_credit", false, [](OwedReward& w) { w.seconds(8.f); }}),
    [](const auto& param) { return std::string(param.param.name); });

// The victory panel seen through: its own credits are the reward, and the record is gone with
// the last of them.
TEST_F(OwedReward, TheVictoryPanelPaysItAllAndLeavesNothingOwed) {
    win(true);
    // No restart follows, so the gold can only have come from the panel's own credits.
    ClaimAndWait(*this, 5.f);
    EXPECT_FALSE(OwedBattleReward::Read());
    EXPECT_EQ(coins(), goldBefore + expectedGold(true));
}

// The last enemy falls while the hero lies dead, and the player gives up: the win's saves of
// the last kill stand (the clear, the stars), no win panel races the defeat, and the reward
// the clear owes is paid at the next start.
TEST_F(OwedReward, AWinWhileDeadThenAGiveUpKeepsTheClearAndPaysTheRewardAtTheNextStart) {
    battle(true);
    // The death comes before the last kill, so the win begins while the revive offer is still on
    // its way.
    level->PlayerDie();
    level->NextWave();
    // Read before any frame passes, so the clear is stored by NextWave itself and does not depend
    // on a panel opening.
    EXPECT_EQ(profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), kLevel + 1);
    EXPECT_TRUE(PlayerPrefManager::GetStarCurrentLevel()) << "the stars are saved at the last kill";
    seconds(LevelController::kDeathWait + 0.1f);
    // The death's panel comes up although the win has begun. The test stops if it does not, since
    // there would be no offer to give up.
    ASSERT_EQ(level->openedPanel(), LevelController::EndPanel::Revive);
    GUIManager& gui = GUIManager::Instance();
    gui.panelContinue->OnClickGiveup();
    // Gives a win panel time to turn up over the defeat, if one were still on its way.
    seconds(5.f);
    EXPECT_TRUE(gui.panelGameOver->object().activeSelf());
    EXPECT_FALSE(gui.panelRewardEndgame->object().activeSelf()) << "no win panel over the defeat";
    EXPECT_FALSE(gui.panelComplete->object().activeSelf());
    EXPECT_FALSE(level->CheckWin());
    // Giving up pays nothing of the win in this session. The whole sum, with the picked-up gold
    // threefold, arrives with the restart below.
    EXPECT_EQ(coins(), goldBefore);

    restart();
    EXPECT_EQ(profile().dataPlayer().levelMaxPlayed.get(LEVEL_DIFFICULT::NORMAL, 0), kLevel + 1);
    EXPECT_EQ(coins(), goldBefore + expectedGold(true));
    EXPECT_FALSE(OwedBattleReward::Read());
}

// A win at a given level and difficulty, with the highest level before and after. The panel
// expected also tells whether the win should count as a first clear.
struct ClearCase {
    const char* name;
    int level;
    LEVEL_DIFFICULT difficult;
    int highest; // before the win
    int highestAfter;
    LevelController::EndPanel panel;
};

class Clears : public OwedReward, public ::testing::WithParamInterface<ClearCase> {};

// Only a win on the player's highest level of its difficulty is a first clear: it raises the
// highest level (past the last level to 41) and deals the cards; the stars of the battle are
// stored for the level and difficulty either way.
TEST_P(Clears, OnlyTheHighestLevelIsAFirstClear) {
    const ClearCase& c = GetParam();
    battleAt(c.level, c.difficult, c.highest);
    level->NextWave();
    EXPECT_EQ(profile().dataPlayer().levelMaxPlayed.get(c.difficult, 0), c.highestAfter);
    EXPECT_EQ(level->isFirstWin, c.panel == LevelController::EndPanel::CardPick);
    const auto stars = PlayerPrefManager::GetStar(c.level, c.difficult);
    // Stops here when nothing was stored, because the next line reads the first star out of the
    // result.
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->at(0), 1) << "the first star is always earned";
    EXPECT_EQ(PlayerPrefManager::GetStarCurrentLevel(), stars);
    // The same wait leads to either panel: a first clear opens the card pick, and another win goes
    // straight to the victory panel.
    seconds(LevelController::kPrepareWinTime + LevelController::kWinToPanelTime + 0.1f);
    EXPECT_EQ(level->openedPanel(), c.panel);
}

// Level 5 with a highest of 5 moves to 6 and deals cards, while level 3 with a highest of 9 leaves
// the 9 alone. The last pair shows why 41 is stored: it makes a second win on level 40 a replay.
INSTANTIATE_TEST_SUITE_P(
    Wins, Clears,
    ::testing::Values(ClearCase{"first_clear_normal", 2, LEVEL_DIFFICULT::NORMAL, 2, 3, LevelController::EndPanel::CardPick},
                      ClearCase{"second_clear_normal", 2, LEVEL_DIFFICULT::NORMAL, 3, 3, LevelController::EndPanel::Victory},
                      ClearCase{"first_clear_hard", 5, LEVEL_DIFFICULT::HARD, 5, 6, LevelController::EndPanel::CardPick},
                      ClearCase{"lower_level_hell", 3, LEVEL_DIFFICULT::HELL, 9, 9, LevelController::EndPanel::Victory},
                      ClearCase{"first_clear_epic", 1, LEVEL_DIFFICULT::EPIC, 1, 2, LevelController::EndPanel::CardPick},
                      ClearCase{"last_level_first_clear", 40, LEVEL_DIFFICULT::NORMAL, 40, 41,
                                LevelController::EndPanel::CardPick},
                      ClearCase{"last_level_again", 40, LEVEL_DIFFICULT::NORMAL, 41, 41, LevelController::EndPanel::Victory}),
    [](const auto& param) { return std::string(param.param.name); });

// A record the store cannot read pays nothing, says why, and is gone.
TEST_F(OwedReward, AnUnreadableRecordIsLoggedAndDropped) {
    // The text is well-formed JSON, so it is the content of the record that gets refused and not
    // its syntax.
    store().setString(std::string(OwedBattleReward::kKey), "{\"level\": 2, \"difficulty\": \"EASY\"}");
    // Has to exist before the restart, since the error is logged while the app starts.
    engine::LogCapture log;
    restart();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, OwedBattleReward::kKey));
    EXPECT_EQ(coins(), goldBefore);
    EXPECT_FALSE(OwedBattleReward::Read());
}

} // namespace
