/*
 * Photographs the login calendar, the achievements, the daily quests and the daily shop, some with
 * the popup they open, and requires each picture to be valid and free of magenta. A test first
 * puts the player into a telling state, then Open builds the panel on a new canvas and Look takes
 * the picture. State written straight to the preferences is followed by LoadData where the profile
 * has to see it.
 */
#include "support/Picture.h"
#include "support/ScreenShots.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/dailylogin/DailyLoginController.h"
#include "lobby/dailylogin/DailyLoginTemplate.h"
#include "lobby/dailyshop/AbsDailyShopElement.h"
#include "lobby/dailyshop/DailyShopController.h"
#include "lobby/dailyshop/DailyShopTemplate.h"
#include "lobby/dailyshop/DailyShopViewer.h"
#include "lobby/quests/DailyQuestController.h"
#include "lobby/quests/DailyQuestCurrentManager.h"
#include "lobby/quests/DailyQuestElement.h"
#include "lobby/quests/DailyQuestViewer.h"
#include "lobby/quests/QuestController.h"
#include "lobby/quests/QuestTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

namespace ui = engine::ui;

// The daily panels as a player sees them, each on a canvas of its own.
class DailyScreens : public screen_shots::ScreenShots {
protected:
    template <typename Panel>
    Panel& Open(std::string_view path) {
        // Instantiating finds a panel by its path, so every template set is registered before the
        // lookup, whichever panel is asked for.
        RegisterLobbyTemplates();
        DailyLoginTemplate::Register();
        QuestTemplates::Register();
        DailyShopTemplate::Register();
        ui::Canvas& canvas = ui::createCanvas("Panels");
        engine::Object* made = engine::Templates::instantiate(path, &canvas.object());
        // Panel must be a component on the template's root object, since the pointer is
        // dereferenced without a search of the children.
        Panel& panel = *made->getComponent<Panel>();
        panel.InitFirst();
        seconds(0.3f);
        return panel;
    }
    void Look(const std::string& name) {
        testing_support::Picture picture(shoot("daily_screens", name));
        // A fatal check leaves Look alone: the calling test carries on to its next picture.
        ASSERT_TRUE(picture.valid());
        EXPECT_EQ(picture.magentaPixels(), 0) << name;
    }
};

TEST_P(DailyScreens, TheLoginCalendarAndItsClaimPopup) {
    // Written past the profile, so LoadData must follow, and both must come before the panel sets
    // itself up.
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, 2);
    profile().LoadData();
    DailyLoginController& login = Open<DailyLoginController>(DailyLoginTemplate::kDailyLogin);
    Look("daily_login");
    login.OnClaimReward();
    // Waits longer than the usual 0.3 s, so that the claim popup is up when the second picture is
    // taken.
    seconds(2.5f);
    Look("daily_login_claim");
}

TEST_P(DailyScreens, TheAchievements) {
    profile().UpdateQuest(TYPE_QUEST::COLLECT_GOLD, 6000);
    Open<QuestController>(QuestTemplates::kQuest);
    Look("achievements");
}

TEST_P(DailyScreens, TheDailyQuestsAndTheirReroll) {
    DailyQuestController& panel = Open<DailyQuestController>(QuestTemplates::kDailyQuest);
    // The day's first quest done, the second claimed.
    const std::vector<int> ids = DailyQuestCurrentManager::Instance().GetIdQuests();
    const DailyQuest& quest = *GameDatabase::Instance().dailyRequestManager.GetDailyQuestById(ids[0]);
    // A count equal to AmountRequest makes the quest done but unclaimed, the state between open
    // and claimed.
    PlayerPrefManager::SetAmountDailyQuest(quest.QuestType, quest.AmountRequest);
    PlayerPrefManager::SetClaimedDailyQuest(ids[1], true);
    // The panel was set up before these counters changed, so its rows are filled again before the
    // picture.
    panel.SetUpQuest();
    seconds(0.3f);
    Look("daily_quests");
    panel.ShowResetPanel(*panel.dailyQuestView->rows.At(1));
    seconds(0.3f);
    Look("daily_quest_reroll");
}

TEST_P(DailyScreens, TheDailyShopAndItsInformation) {
    // A highest level of 40 is stored first and then loaded, so the shop opens for an advanced
    // player.
    PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, 40);
    profile().LoadData();
    DailyShopController& shop = Open<DailyShopController>(DailyShopTemplate::kDailyShop);
    shop.UpdateState();
    Look("daily_shop");
    // The id is read from the cell, so the information belongs to whatever the shop has put there.
    shop.OnClickInfoEquip(shop.dailyShopViewer->Cell(5)->idShop);
    seconds(0.3f);
    Look("daily_shop_info");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DailyScreens, screen_shots::kSizes, screen_shots::SizeName);

} // namespace
