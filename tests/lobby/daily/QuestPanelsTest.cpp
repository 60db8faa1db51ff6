/*
 * Covers two reward panels of the lobby, the tiered achievements and the quests of the day,
 * together with the badges that announce them. Progress is written straight to the profile or the
 * save, the panel is opened and worked by taps, and the checks read the goods paid, the saved
 * claims and the look of the rows. A row keeps its index while its place on screen changes with
 * its state, so an index means the same row before and after a claim. Some claims are sent
 * directly to the controllers to show that the data refuses them, not just a hidden button.
 */
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/badges/DailyQuestNotify.h"
#include "lobby/badges/QuestNotify.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/quests/DailyQuestAllElement.h"
#include "lobby/quests/DailyQuestController.h"
#include "lobby/quests/DailyQuestCurrentManager.h"
#include "lobby/quests/DailyQuestElement.h"
#include "lobby/quests/DailyQuestPanelReset.h"
#include "lobby/quests/DailyQuestViewer.h"
#include "lobby/quests/QuestController.h"
#include "lobby/quests/QuestElement.h"
#include "lobby/quests/QuestViewer.h"
#include "lobby/daily/DailyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using PP = PlayerPrefManager;

namespace {

using testing_support::LobbyHands;

constexpr int kQuest = static_cast<int>(IndexExtraUIObject::QUEST);
constexpr int kDailyQuest = static_cast<int>(IndexExtraUIObject::DAILY_QUEST);
constexpr int kChest = static_cast<int>(IndexExtraUIObject::CHEST);

// Searches the running game, so it needs an entered lobby. Should there be several badges of the
// type, the last one found is returned.
template <typename Badge>
Badge& LobbyBadge() {
    Badge* found = nullptr;
    for (Badge* b : engine::findObjectsOfType<Badge>()) found = b;
    EXPECT_NE(found, nullptr);
    return *found;
}

// Asks for the state in the hierarchy, so a part that is active under an inactive parent counts as
// not shown, and so does an empty reference.
bool Shown(const engine::Ref<engine::Object>& part) { return part && part->activeInHierarchy(); }
// The same question for a reference to a component, answered by the object it sits on.
template <typename T>
bool Shown(const engine::Ref<T>& part) { return part && part->object().activeInHierarchy(); }

using Lobby = daily_test::DailyFixture;

class Achievements : public Lobby {
protected:
    // The gold achievement with the test's tiers, its progress at `progress`.
    void enterWith(std::vector<int> tiers, int progress) {
        enter();
        // Takes the first achievement of the database, as gold() takes the first row of the panel;
        // the two belong together only while the panel builds its rows in list order. The edit
        // comes before the tap, so that the panel opens on the new tiers.
        Quest& gold = GameDatabase::Instance().questManager.listQuest.front();
        gold.Amount = tiers;
        gold.rewards.clear();
        // One reward for each tier, 5 gems more every time: tiers 100, 200 and 300 pay 5, 10 and
        // 15. The old rewards are cleared first so that both lists have the same length.
        for (std::size_t i = 0; i < tiers.size(); ++i) gold.rewards.push_back({REWARD::GEM, 5 * static_cast<int>(i + 1)});
        profile().UpdateQuest(TYPE_QUEST::COLLECT_GOLD, progress);
        ASSERT_TRUE(tap("Quest"));
        ASSERT_EQ(LobbyHands::TopPanel(), kQuest);
    }
    QuestController& panel() { return *dynamic_cast<QuestController*>(menu().stack().Panel(kQuest)); }
    QuestElement& gold() { return *panel().questView->rows.At(0); }
    // Counts the stars that are active and carry the lit sprite, each condition adding 1 or 0. The
    // test of the pointer comes first, so a missing star adds 0.
    int lit() {
        int n = 0;
        for (const auto& star : gold().iStars) n += star && star->object().activeSelf() && star->spriteName() == "Sprites/UI/StarOn";
        return n;
    }
};

// 120 against the tiers 100 and 200: one claim, then the next tier is the goal.
TEST_F(Achievements, ATierReachedIsClaimedOnceAndTheNextBecomesTheGoal) {
    enterWith({100, 200}, 120);
    QuestNotify& badge = LobbyBadge<QuestNotify>();
    EXPECT_TRUE(badge.notify->activeSelf());
    EXPECT_EQ(gold().txtProgress->text(), "120/100");
    EXPECT_TRUE(gold().claimShown());
    EXPECT_EQ(gold().transform().siblingIndex(), 0) << "a claimable row comes first";
    const int gems = profile().dataPlayer().gem;
    ASSERT_TRUE(tap("ClaimQuest"));
    EXPECT_EQ(profile().dataPlayer().gem, gems + 5);
    EXPECT_EQ(PP::GetNumberClaimQuest(TYPE_QUEST::COLLECT_GOLD), 1);
    EXPECT_EQ(gold().txtProgress->text(), "120/200");
    EXPECT_EQ(gold().txtNumberReward->text(), "10");
    EXPECT_FALSE(gold().claimShown());
    EXPECT_EQ(lit(), 1);
    // The goal is now 200 and the progress 120, so nothing is left to claim and the badge goes
    // out.
    EXPECT_FALSE(badge.notify->activeSelf());
    // Refused by the data, whatever calls it.
    panel().ClaimJobReward(0, gold().id);
    EXPECT_EQ(profile().dataPlayer().gem, gems + 5);
    EXPECT_EQ(PP::GetNumberClaimQuest(TYPE_QUEST::COLLECT_GOLD), 1);
}

TEST_F(Achievements, ProgressCoveringEveryTierIsClaimedOneTierAtATimeThenTheRowSinks) {
    enterWith({100, 200, 300}, 1000);
    const int gems = profile().dataPlayer().gem;
    // A progress of 1000 covers all three tiers, yet each tap pays just one, so three taps are
    // needed and bring 5 + 10 + 15 = 30 gems.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap("ClaimQuest")) << i;
    EXPECT_EQ(profile().dataPlayer().gem, gems + 5 + 10 + 15);
    EXPECT_EQ(lit(), 3);
    EXPECT_FALSE(Shown(gold().pnStateClaim));
    // A fourth claim finds no tier left and must leave the total at 30.
    panel().ClaimJobReward(0, gold().id);
    EXPECT_EQ(profile().dataPlayer().gem, gems + 30);
    closeTop();
    ASSERT_TRUE(tap("Quest"));
    EXPECT_EQ(gold().transform().siblingIndex(), panel().questView->rows.Count() - 1) << "a finished row comes last";
}

// Bad data: a tier of 0 reads as reached (no division by zero); an eighth achievement gets its
// own row.
TEST_F(Achievements, AZeroTierAndAnEighthAchievementNeitherCrashNorHide) {
    enter();
    auto& list = GameDatabase::Instance().questManager.listQuest;
    list.front().Amount = {0};
    // A copy of the last achievement with an ID of its own takes the list from seven to eight, and
    // the panel must follow with an eighth row.
    Quest eighth = list.back();
    eighth.ID = 99;
    list.push_back(eighth);
    ASSERT_TRUE(tap("Quest"));
    EXPECT_EQ(panel().questView->rows.Count(), 8);
    EXPECT_EQ(gold().txtProgress->text(), "0/0");
    // Progress 0 against a goal of 0 has no quotient; the bar must read as full.
    EXPECT_FLOAT_EQ(gold().iFilterProgress->fillAmount(), 1.f);
}

class DailyQuests : public Lobby {
protected:
    DailyQuestController& panel() { return *dynamic_cast<DailyQuestController*>(menu().stack().Panel(kDailyQuest)); }
    DailyQuestElement& row(int i) { return *panel().dailyQuestView->rows.At(i); }
    DailyQuestAllElement& all() { return *panel().dailyQuestView->questAll; }
    std::vector<int> quests() { return DailyQuestCurrentManager::Instance().GetIdQuests(); }
    // Goes through the current list of the day, so the same index gives another quest after a
    // re-roll or a new day.
    const DailyQuest& quest(int i) {
        return *GameDatabase::Instance().dailyRequestManager.GetDailyQuestById(quests()[static_cast<std::size_t>(i)]);
    }
    // Sets the amount to exactly what the quest asks for. It is stored by quest type and not by
    // ID, so quests of one type share their progress.
    void finish(int i) { PP::SetAmountDailyQuest(quest(i).QuestType, quest(i).AmountRequest); }
    void open() {
        ASSERT_TRUE(tap("DailyQuest"));
        ASSERT_EQ(LobbyHands::TopPanel(), kDailyQuest);
    }
    // Counts the marks lit on the clear-all row, which go up with each claimed quest.
    int ticks() {
        int n = 0;
        for (const auto& t : all().go_Ticked) n += t->activeSelf();
        return n;
    }
    // Counts the saved claims among today's quests only; claims on quests no longer in the list
    // are not seen.
    int claimed() {
        int n = 0;
        for (int id : quests()) n += PP::IsClaimDailyQuest(id);
        return n;
    }
};

// Rows to claim come first with their claim, open rows offer the re-roll, claimed rows sink.
TEST_F(DailyQuests, EachRowShowsItsStateAndAQuestIsClaimedOnce) {
    enter();
    ASSERT_EQ(quests().size(), 7u);
    finish(3);
    // A quest may pay in gold or in gems. Adding both balances lets the check below hold without
    // knowing which one it was.
    const int gold = profile().dataPlayer().coin, gems = profile().dataPlayer().gem;
    open();
    EXPECT_TRUE(Shown(row(3).panelClaim));
    EXPECT_FALSE(Shown(row(3).btnReset));
    // Row 3 has moved to the front because it can be claimed; after the claim it goes to place 6,
    // the last of the seven.
    EXPECT_EQ(row(3).transform().siblingIndex(), 0);
    EXPECT_FALSE(Shown(row(0).panelClaim));
    EXPECT_TRUE(Shown(row(0).btnReset));
    EXPECT_EQ(row(3).txtProgress->text(),
              std::to_string(quest(3).AmountRequest) + "/" + std::to_string(quest(3).AmountRequest));
    ASSERT_TRUE(tap("ClaimQuest"));
    const DailyQuest& paid = quest(3);
    EXPECT_EQ(profile().dataPlayer().coin + profile().dataPlayer().gem, gold + gems + paid.RewardNumber);
    EXPECT_TRUE(PP::IsClaimDailyQuest(paid.ID));
    EXPECT_TRUE(Shown(row(3).go_Completed));
    EXPECT_EQ(row(3).transform().siblingIndex(), 6);
    EXPECT_EQ(ticks(), 1);
    const int after = profile().dataPlayer().coin + profile().dataPlayer().gem;
    // Two direct calls that must both pay nothing: quest 3 is already claimed and quest 0 is
    // unfinished.
    panel().ClaimQuest(3);
    panel().ClaimQuest(0);
    EXPECT_EQ(profile().dataPlayer().coin + profile().dataPlayer().gem, after) << "claimed, and not done";
}

// After five claims the clear-all opens chest 6, once; before five it is refused.
TEST_F(DailyQuests, TheClearAllOpensChestSixOnceAfterFiveClaims) {
    enter();
    for (int i = 0; i < 7; ++i) finish(i);
    open();
    DailyQuestNotify& badge = LobbyBadge<DailyQuestNotify>();
    // All seven quests are finished but none is claimed, and the clear-all counts claims, so it
    // must be refused here.
    panel().ClaimQuestAll();
    EXPECT_FALSE(PP::IsClaimQuestAll());
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(tap("ClaimQuest")) << i;
    EXPECT_EQ(claimed(), 5);
    EXPECT_EQ(ticks(), 5);
    EXPECT_TRUE(Shown(all().panelClaim));
    // Claims the two quests beyond the five needed. Left open, they would keep the badge lit and
    // spoil the check that it goes out after the clear-all.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tap("ClaimQuest"));
    all().btnClaim->press();
    frames(2);
    EXPECT_TRUE(PP::IsClaimQuestAll());
    EXPECT_EQ(LobbyHands::TopPanel(), kChest);
    EXPECT_EQ(ChestOpenController::idChestOpen(), 6);
    // The chest panel is already showing the one opening, so none is waiting. A second clear-all
    // that was granted would show up in this count.
    EXPECT_EQ(ChestOpenController::PendingOpenings(), 0);
    EXPECT_FALSE(badge.notify->activeSelf());
    panel().ClaimQuestAll();
    EXPECT_EQ(ChestOpenController::PendingOpenings(), 0) << "a second clear-all is refused";
    EXPECT_FALSE(Shown(all().panelClaim));
}

// The badge: a finished quest lights it, claiming the last claimable one puts it out; five
// claims light it again until the clear-all is claimed.
TEST_F(DailyQuests, TheBadgeFollowsTheClaims) {
    enter();
    DailyQuestNotify& badge = LobbyBadge<DailyQuestNotify>();
    EXPECT_FALSE(badge.notify->activeSelf());
    finish(0);
    // No frame is run after the progress is written, so the badge must react to the write itself.
    EXPECT_TRUE(badge.notify->activeSelf());
    open();
    ASSERT_TRUE(tap("ClaimQuest"));
    EXPECT_FALSE(badge.notify->activeSelf());
    // Quest 0 was claimed by the tap; quests 1 to 4 make it five, the number that releases the
    // clear-all.
    for (int i = 1; i < 5; ++i) {
        finish(i);
        panel().ClaimQuest(i);
    }
    EXPECT_EQ(claimed(), 5);
    EXPECT_TRUE(badge.notify->activeSelf()) << "the clear-all waits";
}

// A re-roll costs 5 gems when it draws; with 4 gems the box offers the shop; with no other
// quest to draw it takes nothing.
TEST_F(DailyQuests, AReRollDrawsForFiveGemsAndOnlyWhenItDraws) {
    // The price is 5: five gems go to 0 with a draw, four stay 4 and bring up the box. In the last
    // row the gems would suffice, but nothing can be drawn, so all 5 remain and no box appears.
    const struct {
        const char* name;
        int gems;
        bool otherGroups;
        int gemsAfter;
        bool drawn;
        bool box;
    } cases[] = {
        {"five gems", 5, true, 0, true, false},
        {"four gems", 4, true, 4, false, true},
        {"nothing to draw", 5, false, 5, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        if (!c.otherGroups) {
            // The IDs are copied first, then every quest outside today's list is erased from the
            // database. The quests on show keep their data, while the re-roll is left without a
            // replacement.
            const std::vector<int> ids = quests();
            std::erase_if(GameDatabase::Instance().dailyRequestManager.listDailyQuest, [&](const DailyQuest& q) {
                return std::find(ids.begin(), ids.end(), q.ID) == ids.end();
            });
        }
        profile().UpdateGemNormal(c.gems - profile().dataPlayer().gem);
        open();
        const std::vector<int> before = quests();
        ASSERT_TRUE(tap("Reroll"));
        // The first tap only opens the confirmation; the gems are taken by the second one, on the
        // pay button.
        ASSERT_TRUE(panel().panelReset->object().activeSelf());
        ASSERT_TRUE(tap("RerollPay"));
        EXPECT_EQ(profile().dataPlayer().gem, c.gemsAfter);
        EXPECT_EQ(quests() != before, c.drawn);
        ConfirmBox* box = ConfirmBox::instance();
        EXPECT_EQ(box && box->object().activeInHierarchy(), c.box);
        if (c.box) {
            EXPECT_EQ(box->message(), "Not enough gem. Buy some?");
        }
        fresh();
    }
}

// The day's quests are drawn once a day: a later day draws seven new ones and clears the
// claims and the clear-all, also across a month's end, and also when the first run of that day
// never reached the lobby; a second run the same day keeps them.
TEST_F(DailyQuests, ANewDayDrawsAgainOnceEvenAfterARunClosedAtTheStartScreen) {
    // From 22:00 on 31 May the clock goes to 02:00 and then 03:00 on 1 June, so the day number
    // falls from 31 to 1 while the date moves on.
    tamperFree->set(engine::DateTime::fromCivil(2024, 5, 31, 22, 0, 0, engine::DateTimeKind::Local));
    enter();
    for (int i = 0; i < 5; ++i) {
        finish(i);
        PP::SetClaimedDailyQuest(quests()[static_cast<std::size_t>(i)], true);
    }
    // Five claims and the clear-all are put straight into the save, so that there is something for
    // the new day to clear.
    PP::SetIsClaimQuestAll(true);
    const std::vector<int> yesterday = quests();

    close();
    tamperFree->advance(4 * 3600.0);  // 1 June, 02:00
    // This boot is the first run of the new day and is closed without entering the lobby. It must
    // not use up the day's draw, which the next run has to make.
    boot();
    close();
    tamperFree->advance(3600.0);
    // Enters with an empty setup, so what is checked below comes from the save and the new day
    // alone.
    enter([] {});
    EXPECT_NE(quests(), yesterday);
    EXPECT_EQ(claimed(), 0);
    EXPECT_FALSE(PP::IsClaimQuestAll());
    const std::vector<int> today = quests();

    // Still the same day, so this run must find the quests already drawn and keep them.
    restart();
    EXPECT_EQ(quests(), today);
}

} // namespace
