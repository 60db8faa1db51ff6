/*
 * Drives one craft from the forge list through payment, waiting and claiming, using button presses
 * on the real screens. The fixture installs a manual clock and a prepared profile, then the
 * helpers reach the list, the detail popup and the progress bar through the forge pointer, so
 * openForge has to run before any of them. Coins, stones and ownership are read back from the
 * profile to confirm what the screens show.
 */
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/UserProfileController.h"
#include "hero_screens/equipment/EquipItem.h"
#include "hero_screens/equipment/EquipmentViewer.h"
#include "hero_screens/forge/CraftController.h"
#include "hero_screens/forge/CraftDetailController.h"
#include "hero_screens/forge/CraftDetailViewer.h"
#include "hero_screens/forge/CraftFilterController.h"
#include "hero_screens/forge/CraftProcessing.h"
#include "tests/player/driver/PlayerGame.h"
#include "tests/player/driver/ReturningPlayer.h"
#include "tests/player/driver/TestPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_player {
namespace {

constexpr int kCap = 1; // Leather Cap: 600 gold, 4 red I and 4 white I, 300 s
constexpr int kRedI = 1, kWhiteI = 5;

// The forge as a returning player uses it, every press a mouse click, on a tamper-free clock the
// test moves.
class ForgeCraft : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clocks::setTamperFree(clock);
        SetReturningPlayer();
    }
    // The clock is installed through a static call, so without this reset it would stay in force
    // for later tests.
    void TearDown() override { engine::Clocks::reset(); }

    // Sets the forge pointer that listed, popup and bar go through; the test calls it again after
    // a restart to reach the reopened screen.
    void openForge() {
        forge = dynamic_cast<CraftController*>(OpenLobbyPanel(player, "Craft", IndexExtraUIObject::CRAFT));
        ASSERT_NE(forge, nullptr);
    }
    void press(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        ASSERT_TRUE(player.press(button.get())) << button->object().name() << " is not on screen";
    }
    // Skips inactive cells, so a hidden item counts as not listed. The test relies on the null
    // result for crafts that are running or already owned.
    EquipItem* listed(int id) {
        for (const auto& cell : forge->craftFilterController->equipmentViewer->equipItems) {
            if (cell && cell->object().activeSelf() && cell->idEquip == id) return cell.get();
        }
        return nullptr;
    }
    CraftDetailViewer& popup() { return *forge->craftDetailController->craftDetailViewer; }
    CraftProcessing& bar() { return *forge->craftFilterController->craftProcessing; }
    const DataPlayer& data() { return game.profile().dataPlayer(); }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::fromCivil(2026, 12, 28, 9, 0, 0, engine::DateTimeKind::Local));
    PlayerGame game{11};
    // Declared after game because it is built from it, and members are constructed in declaration
    // order.
    TestPlayer player{game};
    CraftController* forge = nullptr;
};

TEST_F(ForgeCraft, ACommonHelmetIsCraftedOnTheClockThroughARestartAndClaimed) {
    // The update takes a difference, so this lands on exactly 1000 whatever the profile held: from
    // 250 it would add 750. Paying 600 then leaves the 400 checked below.
    game.profile().UpdateCoinNormal(1'000 - data().coin);
    game.profile().UpdateStone(kRedI, 4);
    game.profile().UpdateStone(kWhiteI, 4);
    openForge();
    EXPECT_FALSE(bar().object().activeSelf()) << "nothing is being crafted";

    EquipItem* cap = listed(kCap);
    ASSERT_NE(cap, nullptr);
    press(cap->btnEquip);
    ASSERT_TRUE(forge->craftDetailController->object().activeSelf());
    EXPECT_EQ(popup().txtTimeCraft->text(), "5min");
    EXPECT_EQ(popup().txtPriceCraft->text(), "600");
    press(popup().btnCraft);
    EXPECT_FALSE(forge->craftDetailController->object().activeSelf());
    EXPECT_EQ(data().coin, 400);
    // The default of -1 tells a missing entry apart from a stone count that really reached 0.
    EXPECT_EQ(data().stones.get(kRedI, -1), 0);
    EXPECT_EQ(listed(kCap), nullptr) << "a running craft leaves the list";
    ASSERT_TRUE(bar().object().activeSelf());
    // The manual clock has not moved since the press, so the full 300 s are still shown.
    EXPECT_EQ(bar().txtTimeProgress->text(), "00:05:00");

    // The game closed while the wait runs out.
    clock->advance(400);
    // The clock is now 400 s on, past the 300 s wait, so the reopened forge must offer the claim
    // at once.
    game.restart();
    openForge();
    ASSERT_TRUE(bar().object().activeSelf());
    EXPECT_TRUE(bar().btnClaim->object().activeSelf());
    press(bar().btnClaim);
    EXPECT_TRUE(data().stateEquip.get(kCap, false));
    EXPECT_FALSE(bar().object().activeSelf());
    EXPECT_EQ(listed(kCap), nullptr) << "owned";
}

} // namespace
} // namespace test_player
