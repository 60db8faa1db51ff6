#include "foundation/core/enums/UiEnums.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/badges/DailyLoginNotify.h"
#include "lobby/badges/DailyQuestNotify.h"
#include "lobby/badges/QuestNotify.h"
#include "lobby/dailyshop/AbsDailyShopElement.h"
#include "lobby/dailyshop/DailyShopController.h"
#include "lobby/dailyshop/DailyShopViewer.h"
#include "lobby/daily/DailyFixture.h"
#include "lobby/quests/DailyQuestCurrentManager.h"
#include "engine/core/Find.h"

#include <gtest/gtest.h>

using PP = PlayerPrefManager;

namespace {

using testing_support::LobbyHands;

constexpr int kDailyLogin = static_cast<int>(IndexExtraUIObject::DAILY_LOGIN);
constexpr int kDailyShop = static_cast<int>(IndexExtraUIObject::DAILY_SHOP);

template <typename Badge>
bool Lit() {
    for (Badge* badge : engine::findObjectsOfType<Badge>()) return badge->notify->activeSelf();
    return false;
}

class ADayInTheLobby : public daily_test::DailyFixture {};

// Through the lobby's buttons: a returning player's first lobby entry of a new day opens the
// calendar; the player claims it, a finished daily quest and an achievement tier, buys a stone in
// the daily shop, and each badge goes out. The next run of the same day offers none of it again.
TEST_F(ADayInTheLobby, EachRewardOfTheDayIsClaimedOnceThroughTheLobby) {
    enter([] {
        ReturningPlayer();
        PP::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 6);
    });
    close();
    tamperFree->advance(24 * 3600.0);
    device->advance(24 * 3600.0);
    enter([] {});
    ASSERT_EQ(LobbyHands::TopPanel(), kDailyLogin);
    EXPECT_TRUE(Lit<DailyLoginNotify>());
    ASSERT_TRUE(tap("Claim"));
    EXPECT_FALSE(Lit<DailyLoginNotify>());
    seconds(2.5);
    ASSERT_TRUE(tap("ClaimClose")) << "the reward's popup";
    closeTop();
    ASSERT_TRUE(LobbyHands::OpenPanels().empty());

    // A finished daily quest, and gold enough for the first gold achievement.
    const int first = DailyQuestCurrentManager::Instance().GetIdQuests().front();
    const DailyQuest& quest = *GameDatabase::Instance().dailyRequestManager.GetDailyQuestById(first);
    PP::SetAmountDailyQuest(quest.QuestType, quest.AmountRequest);
    profile().UpdateCoin(5000);
    EXPECT_TRUE(Lit<DailyQuestNotify>());
    EXPECT_TRUE(Lit<QuestNotify>());

    // Every claim each panel offers (the gold also counts toward a gold quest of the day).
    ASSERT_TRUE(tap("DailyQuest"));
    ASSERT_TRUE(tap("ClaimQuest"));
    while (tap("ClaimQuest")) {}
    EXPECT_TRUE(PP::IsClaimDailyQuest(first));
    closeTop();
    ASSERT_TRUE(tap("Quest"));
    ASSERT_TRUE(tap("ClaimQuest"));
    while (tap("ClaimQuest")) {}
    EXPECT_GE(PP::GetNumberClaimQuest(TYPE_QUEST::COLLECT_GOLD), 1);
    closeTop();
    EXPECT_FALSE(Lit<DailyQuestNotify>());
    EXPECT_FALSE(Lit<QuestNotify>());

    ASSERT_TRUE(tap("DailyShop"));
    ASSERT_EQ(LobbyHands::TopPanel(), kDailyShop);
    auto* shop = dynamic_cast<DailyShopController*>(menu().stack().Panel(kDailyShop));
    AbsDailyShopElement& stone = *shop->dailyShopViewer->listDailyShopElements.front();
    const int owned = profile().dataPlayer().stones.get(stone.idShop, 0);
    ASSERT_TRUE(tap("Buy"));
    EXPECT_EQ(profile().dataPlayer().stones.get(stone.idShop, 0), owned + 5);
    EXPECT_TRUE(PP::GetStatePurchared(TYPE_DAILY_SHOP::STONE, RARITY::COMMON));
    closeTop();

    restart();
    EXPECT_TRUE(LobbyHands::OpenPanels().empty()) << "claimed today";
    EXPECT_FALSE(Lit<DailyLoginNotify>());
    EXPECT_FALSE(Lit<DailyQuestNotify>());
    EXPECT_FALSE(Lit<QuestNotify>());
    ASSERT_TRUE(tap("DailyShop"));
    auto* again = dynamic_cast<DailyShopController*>(menu().stack().Panel(kDailyShop));
    EXPECT_TRUE(again->dailyShopViewer->listDailyShopElements.front()->go_Purchare1->activeSelf()) << "bought today";
}

} // namespace
