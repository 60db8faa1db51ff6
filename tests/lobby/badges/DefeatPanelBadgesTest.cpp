/*
 * Checks that the badges on the defeat panel's hero and forge buttons work inside the real battle
 * screen. SetUp registers the templates, builds the screen and takes the panel from GUIManager;
 * the test then sets the gold, opens the panel and reads each badge found through its button. The
 * gold is in place before the panel opens, so the first reading shows that opening it is what
 * lights the badge.
 */
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/ui/GUIManager.h"
#include "battle/ui/end/PanelGameOver.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/FoundationTemplates.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/badges/CraftNotify.h"
#include "lobby/badges/UpgradeNotify.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

namespace {

// The battle screen as the game builds it, with the lobby's templates registered.
class DefeatPanelBadges : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        RegisterFoundationTemplates();
        RegisterLobbyTemplates();
        BattleScreenTemplates::Register();
        // Comes after the three registrations, since the screen is looked up by its template name,
        // and before GUIManager is asked for the panel.
        engine::Templates::instantiate(BattleScreenTemplates::kBattleScreen);
        over = GUIManager::Instance().panelGameOver.get();
        frames(1);
    }
    void TearDown() override {
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }
    void setGold(int gold) { profile().UpdateCoinNormal(gold - profile().dataPlayer().coin); }
    // Finds a badge by the button it sits under, not by its place in the list. Gives null when the
    // button has no badge or when the first one there is of another type, so callers check before
    // use.
    template <typename Badge>
    Badge* on(const engine::Ref<engine::ui::Button>& button) {
        for (const auto& notify : over->notifies) {
            if (notify->object().parent() == &button->object()) return dynamic_cast<Badge*>(notify.get());
        }
        return nullptr;
    }

    PanelGameOver* over = nullptr;
};

TEST_F(DefeatPanelBadges, TheHeroButtonLightsWhileAnUpgradeIsAffordableAndTheForgeWhileACraftIs) {
    const DataPlayer& player = profile().dataPlayer();
    const int price =
        GameDatabase::Instance().characterConfigManager.GetCharacterConfig(player.idHeroCurrent)->GetPriceUpgrade(1);
    setGold(price);
    UpgradeNotify* upgrade = on<UpgradeNotify>(over->buttonHero);
    CraftNotify* craft = on<CraftNotify>(over->buttonForge);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(craft, nullptr);
    EXPECT_FALSE(upgrade->notify->activeSelf()) << "hidden until the panel sets it up";

    over->object().setActive(true);
    frames(1);
    // Needs the panel and the button to be active too, so it tells that the badge can really be
    // seen.
    EXPECT_TRUE(upgrade->notify->activeInHierarchy());
    EXPECT_FALSE(craft->notify->activeInHierarchy()) << "no stones, no craft";
    // Spending a coin (a revive, a shop) puts the hero's badge out at once.
    profile().UpdateCoin(-1);
    // Reads the badge's own switch this time: it must have gone out itself, with the panel still
    // open and no frame run in between.
    EXPECT_FALSE(upgrade->notify->activeSelf());
}

} // namespace
