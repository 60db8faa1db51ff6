/*
 * Checks the counters that count a text up or down to a value of the player's profile. A test
 * changes the profile, runs frames of 0.05 s and reads the text that the counter has written on
 * its own object. Init binds a counter to the database and starts its first count, so the kind of
 * value is chosen before it. After that, changes in the profile drive the text, and the tests
 * watch how long a run lasts, where it ends and which changes it ignores.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/counters/ItemUIShow.h"
#include "foundation/core/ui/counters/SimpleDataShowString.h"
#include "foundation/core/ui/counters/SimpleDataUIShowNormal.h"
#include "foundation/core/ui/counters/SimpleDataUIShowWithMax.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace ui = engine::ui;

// The app root over a fresh profile and one canvas for the counters.
class Counters : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        start();
        canvas = &ui::createCanvas("Canvas").object();
        // Every test begins at 0 coins, whatever amount the profile starts with.
        setGold(0);
    }

    // Puts the text and the counter on one object and sets the kind, but leaves Init to the test,
    // which can first set further fields such as a maximum.
    template <typename T>
    T& counter(USER_DATA_SIMPLE kind) {
        engine::Object& holder = ui::createUIObject("Counter", *canvas).object();
        holder.addComponent<ui::Text>();
        T& made = holder.addComponent<T>();
        made.typeShow = kind;
        return made;
    }
    // Needs a Text on the counter's own object, as counter() provides.
    static std::string shown(const engine::Component& counter) {
        return counter.object().getComponent<ui::Text>()->text();
    }
    // UpdateCoinNormal takes a difference, not a total: with 100 coins held, setGold(1100) adds
    // 1000.
    void setGold(int gold) { profile().UpdateCoinNormal(gold - profile().dataPlayer().coin); }
    // Real time, as the counters count.
    void seconds(double s) {
        // The small margin keeps rounding in the summed steps from adding a frame, so seconds(1.0)
        // runs 20 frames. A time that is no multiple of 0.05 is rounded up to a whole frame.
        for (double t = 0; t < s - 1e-9; t += 0.05) runtime->stepFrame(0.05);
    }

    engine::Object* canvas = nullptr;
};

TEST_F(Counters, CountUpFromZeroOnInitThenFromTheLastValueOnEveryChange) {
    setGold(100);
    auto& gold = counter<SimpleDataUIShowNormal>(USER_DATA_SIMPLE::COIN);
    gold.Init(GameDatabase::Instance());
    EXPECT_TRUE(gold.isInit);
    seconds(1.0);
    EXPECT_EQ(shown(gold), "100");

    setGold(1100);
    seconds(0.5);
    // Strict bounds on both sides: the text must have left the old value and must not have jumped
    // to the new one.
    const int halfway = std::stoi(shown(gold));
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 1100) << "a change of 20 or more runs 1 s";
    // Together with the first half this makes 1.05 s, one frame more than the longest run.
    seconds(0.55);
    EXPECT_EQ(shown(gold), "1100");
    EXPECT_EQ(gold.valueLast, 1100);
}

// A second change during a run replaces the run: 100 to 1100, then 1105 a moment later, ends
// at 1105 (a first run left going would end last, on 1100).
TEST_F(Counters, AChangeDuringARunReplacesItAndEndsOnTheNewValue) {
    setGold(100);
    auto& gold = counter<SimpleDataUIShowNormal>(USER_DATA_SIMPLE::COIN);
    gold.Init(GameDatabase::Instance());
    seconds(1.05);
    setGold(1100);
    seconds(0.1);
    setGold(1105);
    // Long enough for the 0.9 s left of the first run and for a full run of the second, so
    // whichever wrote last would show here.
    seconds(1.5);
    EXPECT_EQ(shown(gold), "1105");
    EXPECT_EQ(gold.valueLast, 1105);
}

TEST_F(Counters, ARunLastsFiveHundredthsOfASecondPerUnitUpToOneSecond) {
    struct Case {
        int change;
        double before; // still counting
        double after;  // done
    };
    // At about 0.05 s a unit, 4 units take some 0.2 s and 19 some 0.95 s, while 500 would take 25
    // s and are held to 1 s. The two times of a row lie on either side of that end.
    for (const Case c : {Case{4, 0.1, 0.25}, Case{19, 0.85, 1.0}, Case{500, 0.9, 1.05}}) {
        setGold(1000);
        auto& gold = counter<SimpleDataUIShowNormal>(USER_DATA_SIMPLE::COIN);
        gold.Init(GameDatabase::Instance());
        // The count from 0 to 1000 has to finish first, or the change would be measured from a run
        // still going.
        seconds(1.05);
        setGold(1000 + c.change);
        seconds(c.before);
        EXPECT_NE(shown(gold), std::to_string(1000 + c.change)) << c.change;
        seconds(c.after - c.before);
        EXPECT_EQ(shown(gold), std::to_string(1000 + c.change)) << c.change;
        // Each case makes its own counter, so the old one goes before the next case changes the
        // gold.
        engine::Object::destroy(&gold.object());
    }
}

TEST_F(Counters, FollowOnlyTheirValueAndKeepCountingWhileTheGameIsPaused) {
    profile().UpdateGemNormal(7 - profile().dataPlayer().gem);
    auto& gems = counter<SimpleDataUIShowNormal>(USER_DATA_SIMPLE::GEM);
    gems.Init(GameDatabase::Instance());
    // With game time standing still, only a counter that uses real time can reach 7.
    engine::Time::setTimeScale(0.f);
    seconds(0.4);
    EXPECT_EQ(shown(gems), "7");
    setGold(900);
    seconds(1.0);
    EXPECT_EQ(shown(gems), "7") << "gold is not its value";
    profile().UpdateGem(-5);
    seconds(0.2);
    EXPECT_EQ(shown(gems), "2");
}

TEST_F(Counters, AHiddenCounterShowsTheCurrentValueWhenShownAgain) {
    setGold(40);
    auto& gold = counter<SimpleDataUIShowNormal>(USER_DATA_SIMPLE::COIN);
    gold.Init(GameDatabase::Instance());
    seconds(1.0);
    gold.object().setActive(false);
    // The change falls while the counter is inactive, and no further change follows, so showing it
    // again must itself bring the text to 75.
    setGold(75);
    seconds(1.0);
    gold.object().setActive(true);
    seconds(1.0);
    EXPECT_EQ(shown(gold), "75");
}

TEST_F(Counters, APotionCounterFollowsItsPotionOnly) {
    engine::Object& holder = ui::createUIObject("Potions", *canvas).object();
    holder.addComponent<ui::Text>();
    ItemUIShowNormal& hp = holder.addComponent<ItemUIShowNormal>();
    hp.itemType = ITEM_TYPE::HP;
    // A potion missing from the profile reads as 0, so the difference brings the stock to exactly
    // 3.
    profile().UpdateItemHp(3 - profile().dataPlayer().itemAmounts.get(ITEM_TYPE::HP, 0));
    hp.Init(GameDatabase::Instance());
    seconds(0.5);
    EXPECT_EQ(shown(hp), "3");
    profile().UpdateItemAttack(5);
    profile().UpdateItemHp(2);
    seconds(0.5);
    EXPECT_EQ(shown(hp), "5");
}

TEST_F(Counters, WithAMaximumTheyShowBothAndRedrawWhenEitherChanges) {
    auto& energy = counter<SimpleDataUIShowWithMax>(USER_DATA_SIMPLE::FUEL);
    // Set before Init, whose first drawing already needs both values.
    energy.typeMax = USER_DATA_SIMPLE::MAX_FUEL;
    energy.Init(GameDatabase::Instance());
    seconds(1.0);
    // The expected text comes from the profile itself, so the test does not depend on the starting
    // fuel or its maximum.
    const int fuel = profile().dataPlayer().fuel;
    const int max = profile().dataPlayer().fuelMax;
    EXPECT_EQ(shown(energy), std::to_string(fuel) + "/" + std::to_string(max));
    profile().UpdateFuel(-10);
    seconds(1.0);
    EXPECT_EQ(shown(energy), std::to_string(fuel - 10) + "/" + std::to_string(max));
    // valueLast follows the current fuel, not the maximum.
    EXPECT_EQ(energy.valueLast, fuel - 10);
}

TEST_F(Counters, ListenOnceHoweverOftenInitRunsAndNeverAfterTheyAreDestroyed) {
    // Other listeners may already be there, so the test compares with this count instead of with
    // 0.
    const std::size_t before = PlayerPrefManager::UpdateData.count();
    auto& gold = counter<SimpleDataUIShowNormal>(USER_DATA_SIMPLE::COIN);
    auto& text = counter<SimpleDataShowString>(USER_DATA_SIMPLE::GEM);
    gold.Init(GameDatabase::Instance());
    gold.Init(GameDatabase::Instance());
    text.Init(GameDatabase::Instance());
    // Three calls of Init on two counters add two listeners; one per call would make it three.
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), before + 2);
    EXPECT_TRUE(text.txtShow);
    EXPECT_EQ(text.gameDatabase(), &GameDatabase::Instance());

    engine::Object::destroy(&gold.object());
    engine::Object::destroy(&text.object());
    // One frame runs before the count, so the check holds even if destroyed objects go only at the
    // end of a frame.
    seconds(0.05);
    EXPECT_EQ(PlayerPrefManager::UpdateData.count(), before);
    // A change after the counters are gone reaches nothing of theirs.
    setGold(300);
    seconds(1.0);
}

} // namespace
