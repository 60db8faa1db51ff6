/*
 * Tests the small upgrade widgets on a bare canvas, without a hero panel around them: the price
 * button with its badge and its max look, the rows that show a stat with its growth, and the
 * viewed hero id kept by the hub. Gold changes go through the profile, so the button hears of them
 * as it would in the running game.
 */
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/save/PlayerPrefManager.h"
#include "hero_screens/upgrade/ButtonUpgrade.h"
#include "hero_screens/upgrade/InfoUpgradeItem.h"
#include "hero_screens/upgrade/UpgradeController.h"
#include "hero_screens/upgrade/UpgradeParts.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

class UpgradeWidgets : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        canvas = &ui::createCanvas("Canvas").object();
    }

    ButtonUpgrade& makeButton() { return UpgradeParts::UpgradeButton(*canvas, {}); }
    // The profile takes a change, not a total, so the difference is passed: going from 499 to 501
    // adds 2.
    void setGold(int gold) { profile().UpdateCoinNormal(gold - profile().dataPlayer().coin); }

    engine::Object* canvas = nullptr;
};

TEST_F(UpgradeWidgets, TheBadgeShowsOnlyWhenTheStoredBalanceIsAboveThePrice) {
    ButtonUpgrade& button = makeButton();
    frames(1);
    struct Row {
        int gold;
        bool lit;
    };
    // The comparison is strict: a balance of exactly 500 keeps the badge dark, although an upgrade
    // accepts gold equal to its price.
    for (const Row row : {Row{499, false}, Row{500, false}, Row{501, true}}) {
        setGold(row.gold);
        button.Init(500);
        EXPECT_EQ(button.objectNotify->activeSelf(), row.lit) << row.gold;
    }
    EXPECT_EQ(button.txtPrice->text(), "500");
    // The badge follows the currency after its first frame, without another Init.
    setGold(400);
    EXPECT_FALSE(button.objectNotify->activeSelf());
    setGold(900);
    EXPECT_TRUE(button.objectNotify->activeSelf());
    // Gems are not what pays here.
    setGold(0);
    profile().UpdateGemNormal(10'000);
    EXPECT_FALSE(button.objectNotify->activeSelf());
}

TEST_F(UpgradeWidgets, TheMaxLookTakesNoClicksAndIsGrey) {
    ButtonUpgrade& button = makeButton();
    button.SetStateButton(false);
    EXPECT_FALSE(button.go_CanUpgrade->activeSelf());
    EXPECT_TRUE(button.go_MaxUpgrade->activeSelf());
    EXPECT_FALSE(button.image->raycastTarget());
    EXPECT_NEAR(button.image->color().r, 83.f / 255.f, 1e-6);
    // Leaving the max look must undo all of it, tint and clicks included, since one button serves
    // heroes at different levels.
    button.SetStateButton(true);
    EXPECT_TRUE(button.go_CanUpgrade->activeSelf());
    EXPECT_FALSE(button.go_MaxUpgrade->activeSelf());
    EXPECT_TRUE(button.image->raycastTarget());
    EXPECT_EQ(button.image->color(), engine::Color::white());
}

TEST_F(UpgradeWidgets, ADestroyedButtonListensToNothing) {
    const std::size_t before = PlayerPrefManager::UpdateData.count();
    ButtonUpgrade& button = makeButton();
    frames(1);
    // The button subscribes during its first frame, so the count is read after one. Exactly one
    // more listener is expected.
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), before + 1);
    engine::Object::destroy(&button.object());
    frames(1);
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), before);
}

TEST_F(UpgradeWidgets, StatRowsReadValueAndGrowth) {
    engine::Object& row = ui::createUIObject("Row", *canvas).object();
    InfoUpgradeItem& info = row.addComponent<InfoUpgradeItem>();
    info.txtParameter = &row.addComponent<ui::Text>();
    struct Case {
        void (*fill)(InfoUpgradeItem&);
        const char* text;
    };
    // Function pointers let one table cover the int, float and percent overloads. Percent inputs
    // are fractions: 0.105 becomes 10.5% and a growth of 0.0105 becomes +1.05, without a percent
    // sign. Whole floats drop their decimals, so 60.f reads 60.
    const Case cases[] = {
        {[](InfoUpgradeItem& i) { i.Init(120, 9); }, "<color=white>120</color> +9"},
        {[](InfoUpgradeItem& i) { i.Init(60.f, 9.f); }, "<color=white>60</color> +9"},
        {[](InfoUpgradeItem& i) { i.Init(2.5f, 0.3f); }, "<color=white>2.5</color> +0.3"},
        {[](InfoUpgradeItem& i) { i.InitPercent(0.05f, 0.01f); }, "<color=white>5%</color> +1"},
        {[](InfoUpgradeItem& i) { i.InitPercent(0.105f, 0.0105f); }, "<color=white>10.5%</color> +1.05"},
    };
    for (const Case& c : cases) {
        c.fill(info);
        EXPECT_EQ(info.txtParameter->text(), c.text);
    }
}

TEST_F(UpgradeWidgets, EveryRuntimeStartsWithNoHeroViewed) {
    engine::Object::create("Hub").addComponent<UpgradeController>().OnClickChangePanelHero(3);
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 3);
    // The viewed id is read without a hub object, so it could outlive one; a restart has to clear
    // it, or the next run would begin on hero 3.
    restart();
    EXPECT_EQ(UpgradeController::IdHeroCurrent(), 0);
}

} // namespace
