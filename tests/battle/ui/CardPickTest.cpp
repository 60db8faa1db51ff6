/*
 * Tests the card pick at the end of a battle in two layers. The deck tests call BuildDeck on a
 * small stone table and check which rarities and amounts come out, with no screen involved. The
 * CardPick tests build the battle screen in a runtime without a window, deal a fixed deck, tap
 * cards through the input system and follow the picks to the victory panel. Random seeds,
 * templates, the time scale and the saved preferences are shared state, which is why seeds are set
 * explicitly and TearDown puts the rest back.
 */
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/ButtonRewardEndgame.h"
#include "battle/ui/end/PanelComplete.h"
#include "battle/ui/end/PanelRewardEndgame.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/data/StoneManager.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two stones of each rarity, ids 10 x rarity + 1 and + 2.
StoneManager Table() {
    StoneManager table;
    for (int rarity = 0; rarity < 4; ++rarity) {
        for (int k = 1; k <= 2; ++k) {
            Stone stone;
            stone.ID = rarity * 10 + k;
            stone.Rarity = static_cast<RARITY>(rarity);
            table.listStone.push_back(stone);
        }
    }
    return table;
}

// Turns id and amount pairs into drop entries that point at the table's stones. Tests compare
// stones by pointer, so the roll and the deck must come from the same table.
std::vector<StoneDropDetail> Roll(const StoneManager& table, const std::vector<std::pair<int, int>>& idAmounts) {
    std::vector<StoneDropDetail> out;
    for (const auto& [id, amount] : idAmounts) out.push_back({table.GetStoneByID(id), amount});
    return out;
}

struct DeckCase {
    const char* name;
    std::vector<std::pair<int, int>> rolled; // stone id, amount
    // The rarity BuildDeck must report as special. In the cases below it is one step above the
    // best rolled rarity, or COMMON when an epic was rolled and nothing is added.
    RARITY special;
    int added;                          // guarantee cards, amount 1 each, of the special rarity
};

class DeckTable : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckTable, GuaranteesLiftTheBestRarityAndFillersCycleTheRolledAmounts) {
    const DeckCase& c = GetParam();
    const StoneManager table = Table();
    // Several seeds, because the rarity and amount counts must hold however the random choices
    // fall.
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        const auto rolled = Roll(table, c.rolled);
        const PanelRewardEndgame::Deck deck = PanelRewardEndgame::BuildDeck(rolled, table);
        ASSERT_EQ(deck.cards.size(), static_cast<std::size_t>(GameConst::MAX_REWARD_ENDGAME));
        EXPECT_EQ(deck.raritySpecial, c.special);

        // What the deck must hold, as (rarity, amount) counts: the roll, the guarantee, the fillers.
        std::map<std::pair<int, int>, int> expected;
        for (const auto& d : rolled) ++expected[{static_cast<int>(d.stone->Rarity), d.amount}];
        for (int i = 0; i < c.added; ++i) ++expected[{static_cast<int>(c.special), 1}];
        // Whatever the roll and the guarantee leave free. For a deck of 15, the only_common case
        // has 2 rolled and 3 added, which leaves 10 fillers.
        const int fillers = GameConst::MAX_REWARD_ENDGAME - static_cast<int>(rolled.size()) - c.added;
        for (int k = 0; k < fillers; ++k) {
            if (rolled.empty()) {
                ++expected[{static_cast<int>(RARITY::COMMON), 1}];
            } else {
                // Fillers take the rolled entries in turn. With ten fillers, amounts 3 and 5 get
                // five more cards each, so the map holds six commons of 3, six commons of 5 and
                // three rares of 1.
                const auto& source = rolled[static_cast<std::size_t>(k) % rolled.size()];
                ++expected[{static_cast<int>(source.stone->Rarity), source.amount}];
            }
        }
        // Counting by rarity and amount leaves the order of the cards open, and also which of a
        // rarity's two stones was dealt.
        std::map<std::pair<int, int>, int> actual;
        for (const auto& card : deck.cards) {
            ASSERT_NE(card.stone, nullptr);
            ++actual[{static_cast<int>(card.stone->Rarity), card.amount}];
        }
        EXPECT_EQ(actual, expected);
    }
}

// The name field becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rolls, DeckTable,
    ::testing::Values(DeckCase{"only_common", {{1, 3}, {2, 5}}, RARITY::RARE, 3},
                      DeckCase{"one_rare", {{1, 4}, {11, 2}}, RARITY::SUPER_RARE, 1},
                      DeckCase{"two_rare", {{11, 2}, {12, 1}}, RARITY::SUPER_RARE, 2},
                      DeckCase{"super_rare", {{1, 6}, {21, 1}}, RARITY::EPIC, 1},
                      DeckCase{"epic_rolled", {{2, 2}, {31, 1}}, RARITY::COMMON, 0},
                      DeckCase{"nothing_rolled", {}, RARITY::RARE, 3}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DeckTest, ADeckIsShuffled) {
    const StoneManager table = Table();
    engine::Random::seed(3);
    const auto rolled = Roll(table, {{1, 1}, {2, 2}, {11, 3}});
    // Unshuffled, the rolled entries would lead the deck on every seed.
    int leading = 0;
    // One seed may put the first rolled stone on top by chance, and a filler can look the same as
    // it. Only all twenty seeds doing so fails the test.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        engine::Random::seed(seed);
        const auto deck = PanelRewardEndgame::BuildDeck(rolled, table);
        if (deck.cards[0].stone == rolled[0].stone && deck.cards[0].amount == 1) ++leading;
    }
    EXPECT_LT(leading, 20);
}

// The battle screen with its card pick opened on a deck of our choosing.
class CardPick : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        runtime = std::make_unique<engine::Runtime>();
        BattleScreenTemplates::Register();
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        // A plain pointer into the screen that the runtime keeps. It has to be fetched again
        // whenever the runtime is replaced.
        pick = GUIManager::Instance().panelRewardEndgame.get();
        ASSERT_NE(pick, nullptr);
        table = Table();
    }
    void TearDown() override {
        // The screen goes first, while the templates and the stone table still exist. The time
        // scale is static, so it is set back to 1 for the tests that follow.
        runtime.reset();
        engine::Time::setTimeScale(1.f);
        engine::Templates::clear();
        SaveFixture::TearDown();
    }

    // Opens the panel and deals: three stones of id 1 (amount 2), the others distinct.
    void open() {
        pick->object().setActive(true);
        // The panel runs a frame before Deal, so the fixed deck is laid onto a panel that is
        // already active.
        runtime->step();
        PanelRewardEndgame::Deck deck;
        for (int i = 0; i < 3; ++i) deck.cards.push_back({table.GetStoneByID(1), 2});
        // Ids 11 and 12 take turns with amounts 1 to 12: i = 5 gives id 12 with amount 6. All
        // twelve are RARE, the deck's special rarity.
        for (int i = 0; i < 12; ++i) deck.cards.push_back({table.GetStoneByID(11 + i % 2), 1 + i});
        deck.raritySpecial = RARITY::RARE;
        pick->Deal(deck);
        // Waits out the dealing and the delay before the hint, so tests start with every card
        // tappable and the hint decided.
        seconds(PanelRewardEndgame::kDealWait + 15 * PanelRewardEndgame::kCardWait + PanelRewardEndgame::kTipWait + 1.f);
    }
    void seconds(float s) {
        for (float t = 0.f; t < s; t += 0.02f) runtime->stepFrame(0.02);
    }
    void tap(ButtonRewardEndgame& card) {
        const engine::Vec2 at = engine::ui::screenCenterOf(engine::ui::rectTransformOf(card.object()));
        // Press and release fall in separate frames, so the button sees the pointer go down and
        // then up, as with a real tap.
        engine::Input::instance().pointerDown(0, at);
        runtime->step();
        engine::Input::instance().pointerUp(0, at);
        runtime->step();
    }
    std::string remaining() { return pick->textRemaining->text(); }

    std::unique_ptr<engine::Runtime> runtime;
    PanelRewardEndgame* pick = nullptr;
    StoneManager table;
};

TEST_F(CardPick, EveryCardIsDealtAndTheHighlightGoesToTheGuaranteedRarity) {
    open();
    int glowing = 0;
    for (const auto& card : pick->buttonReward) {
        ASSERT_TRUE(card->object().activeSelf());
        if (card->effect) {
            ++glowing;
            EXPECT_EQ(card->stoneDropDetail.stone->Rarity, RARITY::RARE);
        }
    }
    // The twelve rare cards glow and the three commons of id 1 carry no effect.
    EXPECT_EQ(glowing, 12);
    EXPECT_EQ(remaining(), "x3");
}

TEST_F(CardPick, ThreeTurnsMergeTheSameStoneAndStopEveryTap) {
    open();
    // The cards are found by stone, not by position, so the test does not depend on where Deal
    // puts them.
    std::vector<ButtonRewardEndgame*> sameStone;
    ButtonRewardEndgame* other = nullptr;
    for (const auto& card : pick->buttonReward) {
        if (card->stoneDropDetail.stone->ID == 1) sameStone.push_back(card.get());
        else if (!other) other = card.get();
    }
    ASSERT_EQ(sameStone.size(), 3u);
    tap(*sameStone[0]);
    EXPECT_EQ(remaining(), "x2");
    tap(*sameStone[1]);
    EXPECT_EQ(remaining(), "x1");
    tap(*other);
    EXPECT_EQ(remaining(), "x0");
    // countReward counts turned cards, three here, while listStoneDrop holds one entry per stone,
    // two here. The pair of id 1 merges into an amount of 2 + 2 = 4.
    EXPECT_EQ(pick->countReward, 3);
    ASSERT_EQ(pick->listStoneDrop.size(), 2u);
    EXPECT_EQ(pick->listStoneDrop[0].stone->ID, 1);
    EXPECT_EQ(pick->listStoneDrop[0].amount, 4);
    EXPECT_EQ(pick->listStoneDrop[1].stone, other->stoneDropDetail.stone);

    // A fourth tap turns nothing.
    tap(*sameStone[2]);
    EXPECT_EQ(pick->countReward, 3);
    EXPECT_FALSE(sameStone[2]->IsSelected());
    // The claim button stays hidden until kCloseWait has passed and the cards that were not picked
    // have turned too.
    EXPECT_FALSE(pick->buttonClaim->object().activeSelf());
    seconds(PanelRewardEndgame::kCloseWait + 0.1f);
    for (const auto& card : pick->buttonReward) EXPECT_TRUE(card->IsTurned());
    EXPECT_TRUE(sameStone[2]->iconNonSelected->activeSelf());
    EXPECT_TRUE(pick->buttonClaim->object().activeSelf());
    EXPECT_FALSE(pick->panelTitle->activeSelf());
}

TEST_F(CardPick, ClaimHandsThePicksToTheVictoryPanelOnce) {
    open();
    for (int i = 0; i < 3; ++i) tap(*pick->buttonReward[static_cast<std::size_t>(i)]);
    seconds(PanelRewardEndgame::kCloseWait + 0.1f);
    PanelComplete& victory = *GUIManager::Instance().panelComplete;
    // A copy, taken before the claim, so the comparison does not depend on what claiming does to
    // the panel's list. It may hold fewer than three entries if picks merged.
    const auto picks = pick->listStoneDrop;
    pick->OnClickClaim();
    // The second click stands for a double tap. If it handed the picks over again, the size check
    // below would fail.
    pick->OnClickClaim();
    EXPECT_FALSE(pick->object().activeSelf());
    EXPECT_TRUE(victory.object().activeSelf());
    // The victory panel is given time to run before its reward list is read.
    seconds(1.2f);
    ASSERT_EQ(victory.listStoneReward.size(), picks.size());
    for (std::size_t i = 0; i < picks.size(); ++i) {
        EXPECT_EQ(victory.listStoneReward[i].stone, picks[i].stone);
        EXPECT_EQ(victory.listStoneReward[i].amount, picks[i].amount);
    }
}

TEST_F(CardPick, TheHintShowsInThePlayersFirstPickOnly) {
    // The precondition: a fresh save has no record of the hint. Opening the panel sets that flag,
    // and the first tap hides the hint.
    ASSERT_FALSE(PlayerPrefManager::IsShowTipReward());
    open();
    EXPECT_TRUE(pick->panelTip->activeSelf());
    EXPECT_TRUE(PlayerPrefManager::IsShowTipReward());
    tap(*pick->buttonReward[0]);
    EXPECT_FALSE(pick->panelTip->activeSelf());

    // The next battle's pick.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
    pick = GUIManager::Instance().panelRewardEndgame.get();
    // The panel opens the same way, but the flag saved by the first pick is still set, so the hint
    // must stay hidden.
    open();
    EXPECT_FALSE(pick->panelTip->activeSelf());
}

} // namespace
