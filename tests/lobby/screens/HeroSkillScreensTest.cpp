/*
 * Walks through the hero screen's skill and skin tabs in one long test and photographs each tab
 * and popup. The player's level, skills, currency and skin progress are prepared first, then the
 * screen is opened. Popups are mostly raised by dispatching on the shared menu event hub, as well
 * as by a button press for the swap panel. The steps share one screen, so each popup is closed
 * before the next step begins.
 */
#include "support/Picture.h"
#include "support/ScreenShots.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/HeroScreenTemplates.h"
#include "hero_screens/heroes/SkillAndInventoryController.h"
#include "hero_screens/skills/PanelDetailSkillController.h"
#include "hero_screens/skills/PanelSkillController.h"
#include "hero_screens/skills/PanelSwapSkillController.h"
#include "hero_screens/skills/PanelUnlockSkillController.h"
#include "hero_screens/skins/PanelDetailSkinController.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "lobby/LobbyTemplates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace ui = engine::ui;

// The hero screen's skill and skin tabs and their popups, as the lobby shows them.
class HeroSkillScreens : public screen_shots::ScreenShots {
protected:
    UpgradeController& Open() {
        RegisterLobbyTemplates();
        HeroScreenTemplates::Register();
        // The test dispatches through EventMainMenuManager::instance(), so a hub is made and
        // initialised here, before the screen that reacts to it.
        engine::Object::create("Menu").addComponent<EventMainMenuManager>().Init();
        ui::Canvas& canvas = ui::createCanvas("Panels");
        engine::Object* made = engine::Templates::instantiate(HeroScreenTemplates::UPGRADE, &canvas.object());
        UpgradeController& screen = *made->getComponent<UpgradeController>();
        // Set-up comes before activation, so the screen is ready when it is first shown.
        screen.InitFirst();
        made->setActive(true);
        seconds(0.3f);
        return screen;
    }
    void Shoot(const std::string& name) {
        // Gives the popup or tab opened just before the call time to appear, which is why callers
        // do not wait themselves.
        seconds(0.3f);
        testing_support::Picture picture(shoot("hero_skill_screens", name));
        ASSERT_TRUE(picture.valid());
        EXPECT_EQ(picture.magentaPixels(), 0) << name;
    }
};

TEST_P(HeroSkillScreens, SkillsAndSkinsWithTheirPopups) {
    // The loop below adds levels to hero 1 until it stands at 15; a hero already there is left as
    // it is.
    UserProfileController& player = profile();
    while (player.dataPlayer().levelHeroes.get(1, 1) < 15) player.UpdateLevelHero(1);
    // Skills 3 and 4 become unlocked while 5 does not, which gives the detail popup a locked and
    // an unlocked case below.
    for (int id : {3, 4}) PlayerPrefManager::UnlockSkill(id);
    PlayerPrefManager::SetSelectedSkill(1, std::vector<int>{1, 2, 3});
    player.UpdateCoinNormal(2000);
    player.UpdateGemNormal(100);
    // Skin 3 gets two watched videos, so its detail popup has progress to show.
    PlayerPrefManager::AddAmountAdsGetSkin(3, 2);

    UpgradeController& screen = Open();
    SkillAndInventoryController& tabs = *screen.skillAndInventoryController;
    tabs.btnSkill->setIsOn(true);
    Shoot("skills_tab");

    EventMainMenuManager::instance()->OnOpenDetailSkill.dispatch(5);
    Shoot("skill_detail_locked");
    // Closed first, so that the next picture holds the popup for skill 3 alone.
    screen.detailSkillController->OnClose();
    EventMainMenuManager::instance()->OnOpenDetailSkill.dispatch(3);
    Shoot("skill_detail");

    screen.detailSkillController->OnClose();
    // The tab holds the controller by a more general type. The cast is not checked at run time, so
    // the object there must really be a PanelSkillController.
    auto& list = static_cast<PanelSkillController&>(*tabs.skillController);
    list.btnSwap->press();
    Shoot("skill_swap");
    list.swapSkillController->OnClickCancel();

    // Skill 4 was already unlocked in the preferences; the event brings up the announcement and is
    // not what unlocks it here.
    EventMainMenuManager::instance()->OnUnlockSkill.dispatch(4);
    Shoot("skill_unlocked");
    screen.panelUnlockSkillController->object().setActive(false);

    tabs.btnSkin->setIsOn(true);
    Shoot("skins_tab");
    EventMainMenuManager::instance()->OnOpenDetailSkin.dispatch(3);
    Shoot("skin_detail_videos");
    screen.detailSkinController->OnClose();
    EventMainMenuManager::instance()->OnOpenDetailSkin.dispatch(2);
    Shoot("skin_detail_gems");
    screen.detailSkinController->OnClose();
    // The hero is changed before the popup opens, so skin 5 is shown with hero 2 selected.
    EventMainMenuManager::instance()->OnChangeHeroSelect.dispatch(2);
    EventMainMenuManager::instance()->OnOpenDetailSkin.dispatch(5);
    Shoot("skin_detail_collection");
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeroSkillScreens, screen_shots::kSizes, screen_shots::SizeName);

} // namespace
