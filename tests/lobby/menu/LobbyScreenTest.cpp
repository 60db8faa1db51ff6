/*
 * Checks which lobby entries show as the day's free quotas and the level progress change. Each
 * case restarts the lobby with its own seeded save, because the seeding has to be done before the
 * lobby reads it, and then looks up objects by name or taps them. Only the new-day step changes a
 * lobby that is already on screen.
 */
#include "engine/core/Find.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/ui/BaseBox.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/MenuFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::LobbyHands;

class LobbyScreen : public testing_support::MenuFixture {
protected:
    // The search includes inactive objects, and the first one with the name decides. It asks
    // activeInHierarchy, so an object under a hidden parent counts as hidden too. A name that
    // isn't found also gives false.
    static bool shown(std::string_view name) {
        for (engine::ui::RectTransform* rect : engine::findObjectsOfType<engine::ui::RectTransform>(true)) {
            if (rect->object().name() == name) return rect->object().activeInHierarchy();
        }
        return false;
    }
};

// The free panel (free chest and free gold) goes once both of today's quotas are used and comes
// back with the new day's.
TEST_F(LobbyScreen, TheFreePanelGoesWithBothQuotasUsedAndComesBackOnANewDay) {
    // One quota left is enough to keep the panel: with 4 chests and 5 videos used, the fifth chest
    // still holds it open. Only 5 and 5 hides it.
    const struct {
        int chests;
        int coins;
        bool panel;
    } cases[] = {{0, 0, true}, {5, 0, true}, {0, 5, true}, {4, 5, true}, {5, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chests) + " chests, " + std::to_string(c.coins) + " gold videos");
        restart([&c] {
            ReturningPlayerToday();
            PlayerPrefManager::SetTimeOpenFreeChest(c.chests);
            PlayerPrefManager::SetTimeWatchFreeCoin(c.coins);
        });
        EXPECT_EQ(shown("PanelFree"), c.panel);
        EXPECT_EQ(shown("FreeChest"), c.chests < 5);
    }
    // The last case left both quotas used and the panel hidden, so it can only return through this
    // reset, without entering the lobby again.
    DataController::Instance()->ResetNewDay();
    frames(2);
    EXPECT_TRUE(shown("PanelFree")) << "a new day's quotas";
    EXPECT_TRUE(shown("FreeChest"));
}

// The challenge waits for normal level 5 to be passed and the daily shop opens from level 6.
TEST_F(LobbyScreen, TheChallengeAndTheDailyShopOpenPastLevelFive) {
    const struct {
        int level;
        bool open;
    } cases[] = {{5, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        restart([&c] {
            ReturningPlayerToday();
            PlayerPrefManager::SetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL, c.level);
        });
        EXPECT_EQ(LobbyHands::Button("DailyShop") != nullptr, c.open);
        ASSERT_TRUE(tap("Challenge"));
        // TopPanel gives -1 when no panel is open, so at level 5 the tap must bring up the notice
        // and nothing else.
        EXPECT_EQ(LobbyHands::TopPanel(), c.open ? static_cast<int>(IndexExtraUIObject::CHALLENGE) : -1);
        const BaseBox* notice = BaseBox::currentBaseBox();
        EXPECT_EQ(notice != nullptr, !c.open) << "the notice to clear 1-5";
    }
}

} // namespace
