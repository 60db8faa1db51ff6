/*
 * Opens the level map for a prepared player and checks its zones, star chests, level popup and
 * claim popup, by state and by picture. Progress, stars and the chosen difficulty are written
 * before Open, because the map reads them as it sets itself up. After that the tests press the
 * view's own buttons and read the labels, animator states and active flags that result. Zones and
 * list entries count from 0 in code, while the labels count from 1.
 */
#include "support/Picture.h"
#include "support/ScreenShots.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/ui/BackKey.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/levels/LevelItem.h"
#include "lobby/levels/PanelLevel.h"
#include "lobby/levels/RewardStarClaim.h"
#include "lobby/levels/SelectLevelManager.h"
#include "lobby/levels/SelectLevelTemplate.h"
#include "lobby/levels/SelectLevelViewer.h"

#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace ui = engine::ui;

// The level map as the lobby opens it, on a canvas of its own.
class LevelScreens : public screen_shots::ScreenShots {
protected:
    SelectLevelManager& Open() {
        RegisterLobbyTemplates();
        ui::Canvas& canvas = ui::createCanvas("Panels");
        engine::Object* made = engine::Templates::instantiate(SelectLevelTemplate::kSelectLevel, &canvas.object());
        SelectLevelManager& map = *made->getComponent<SelectLevelManager>();
        // InitFirst runs before the map is activated, and the wait then lets it settle before a
        // test reads it.
        map.InitFirst();
        made->setActive(true);
        seconds(0.3f);
        return map;
    }
    SelectLevelViewer& View(SelectLevelManager& map) { return *map.selectLevelViewer; }
    std::string Text(const engine::Ref<ui::Text>& text) { return std::string(text->text()); }
};

// A player on normal level 12 with stars in zone 1 sees zone 2, 2-1 and 2-2 open, the marker on
// 2-2, and the level popup of 2-2 with its cost; the first zone's chest is ready to claim.
TEST_P(LevelScreens, TheMapOpensOnTheHighestZoneAndTheLevelPopupShowsTheCost) {
    // Zones hold ten levels, so level 12 is the second level of the second zone, shown as 2-2.
    profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, 12);
    // Odd levels get three stars and even ones two: 5 x 3 + 5 x 2 = 25, the total expected on the
    // first zone's page.
    for (int level = 1; level <= 10; ++level) PlayerPrefManager::SetStar(level, LEVEL_DIFFICULT::NORMAL, std::vector<int>{1, 1, level % 2});
    Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
    SelectLevelManager& map = Open();
    SelectLevelViewer& view = View(map);
    EXPECT_EQ(map.Zone(), 1);
    EXPECT_EQ(Text(view.txtNameZone), "Zone 2 - Graveyard");
    // Index of the first closed level: entries 0 and 1, the levels 2-1 and 2-2, are open.
    EXPECT_EQ(view.indexLevelClose, 2);
    EXPECT_EQ(Text(view.levelItem[1]->txtLevel), "2-2");
    EXPECT_TRUE(view.objcurrentLevel->activeSelf());
    // The marker is attached to the current level's item, so its parent tells which level it
    // points at.
    EXPECT_EQ(view.objcurrentLevel->parent(), &view.levelItem[1]->object());
    EXPECT_TRUE(view.go_effect->activeSelf());
    testing_support::Picture zone2(shoot("level_screens", "map_zone2"));
    ASSERT_TRUE(zone2.valid());
    EXPECT_EQ(zone2.magentaPixels(), 0);

    view.btnPrevious->press();
    seconds(0.2f);
    EXPECT_EQ(map.Zone(), 0);
    EXPECT_EQ(Text(view.textNumberStar), "25");
    // 25 stars are past the first chest's mark of 10, so it waits to be claimed; the third chest
    // is not ready.
    EXPECT_EQ(view.starAnim[0]->currentState(), "Ready");
    EXPECT_EQ(view.starAnim[2]->currentState(), "Normal");
    // The player's current level lies in the other zone, so the marker must not show on this page.
    EXPECT_FALSE(view.objcurrentLevel->activeSelf());
    testing_support::Picture zone1(shoot("level_screens", "map_zone1"));
    ASSERT_TRUE(zone1.valid());

    // Back to zone 2 first: the same item stands for 1-2 while zone 1 is shown.
    view.btnNext->press();
    view.levelItem[1]->btnLevel->press();
    seconds(0.3f);
    PanelLevel& panel = *view.panelSelect;
    ASSERT_TRUE(panel.object().activeSelf());
    EXPECT_EQ(Text(panel.txtLevelSelect), "Stage 2-2");
    // Compared with the panel's own cost, so a change of the price does not break the test.
    EXPECT_EQ(Text(panel.txtFuelPlay), std::to_string(panel.fuelPlay));
    EXPECT_TRUE(panel.panelRewardStone->activeSelf());
    // The map's effect is hidden while the popup is open and has to return once it closes.
    EXPECT_FALSE(view.go_effect->activeSelf());
    testing_support::Picture popup(shoot("level_screens", "level_popup"));
    ASSERT_TRUE(popup.valid());
    EXPECT_EQ(popup.magentaPixels(), 0);
    // The back key is taken by the popup: Offer reports it as handled, and the map itself stays
    // open.
    EXPECT_TRUE(BackKey::Offer());
    EXPECT_FALSE(panel.object().activeSelf());
    EXPECT_TRUE(view.go_effect->activeSelf());
}

// The ready chest's popup claims once; the claimed chest then plays "Normal" with its mark.
TEST_P(LevelScreens, AReadyStarChestClaimsOnceAndShowsItsMark) {
    profile().UpdateLevelMaxPlayed(LEVEL_DIFFICULT::NORMAL, 10);
    // Five levels with two stars each give exactly 10, the smallest total that makes the first
    // chest ready.
    for (int level = 1; level <= 5; ++level) PlayerPrefManager::SetStar(level, LEVEL_DIFFICULT::NORMAL, std::vector<int>{1, 1, 0});
    Context::difficultSelect = LEVEL_DIFFICULT::NORMAL;
    SelectLevelManager& map = Open();
    SelectLevelViewer& view = View(map);
    view.btnStars10->press();
    seconds(0.3f);
    RewardStarClaim& claim = *view.rewardStarClaim;
    ASSERT_TRUE(claim.object().activeSelf());
    EXPECT_TRUE(claim.canTouch);
    testing_support::Picture picture(shoot("level_screens", "star_claim"));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.magentaPixels(), 0);
    // Both balances are kept because the check below accepts a reward in gold or in gems; it asks
    // for a changed sum and does not fix the amount.
    const int gold = profile().dataPlayer().coin;
    const int gems = profile().dataPlayer().gem;
    claim.btnClaim->press();
    EXPECT_NE(profile().dataPlayer().coin + profile().dataPlayer().gem, gold + gems);
    // One press pays, closes the popup and turns the chest from "Ready" to "Normal" with its check
    // mark.
    EXPECT_FALSE(claim.object().activeSelf());
    EXPECT_EQ(view.starAnim[0]->currentState(), "Normal");
    EXPECT_TRUE(view.iconCheckStar[0]->activeSelf());
    // A claimed chest can still be opened, but its popup has no claim button, which is what rules
    // out a second payment.
    view.btnStars10->press();
    EXPECT_FALSE(claim.btnClaim->object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelScreens, screen_shots::kSizes, screen_shots::SizeName);

} // namespace
