/*
 * Exercises the overlay that stands for an ad on screen, using runtime frames and simulated taps.
 * The fixture writes the ad settings to a temporary data folder, builds a canvas with one game
 * button and starts the ads held by Services. Each test then shows an ad or taps the game, finds
 * the overlay through AdPlaceholderSystem and checks whether the overlay or the game took the tap.
 * The overlay comes and goes with the ad, and that takes frames, so the tests step the runtime
 * before they look for it.
 */
#include "AdJournal.h"
#include "ServiceTestSupport.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AdPlaceholderSystem.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::services::AdMediation;
using engine::services::AdPlaceholder;
using engine::services::AdPlaceholderSystem;

namespace {

// Must match adDurationSeconds in the settings the fixture writes.
constexpr double kDuration = 2.0;

// A run whose ads fill at once and last two seconds, with a game button in the middle of the
// screen. Journals first: they outlive the runtime.
class AdPlaceholderTest : public ::testing::Test {
protected:
    // The paths are set and services.json is written before the first call to ads(), so the file
    // is in place when the services are first asked for.
    AdPlaceholderTest() {
        engine::Paths::setAssetsDir(assets.path().string());
        engine::Paths::setDataDir(data.path().string());
        services_test::writeFile(data.file("services.json"), R"({"adFillDelaySeconds": 0, "adDurationSeconds": 2})");
        engine::ui::Canvas& canvas = engine::ui::createCanvas("Game");
        engine::ui::RectTransform& rect = engine::ui::createUIObject("Play", canvas.object(), {300.f, 300.f});
        rect.object().addComponent<engine::ui::Image>();
        auto& button = rect.object().addComponent<engine::ui::Button>();
        button.onClick.add(&button, [this] { clicks.push_back("play"); });
        gameButton = &rect;
        journal.listen(ads());
        ads().init("test-key");
        // Gives the fill, which has no delay, the frames it needs, so a rewarded video is ready
        // when a test begins.
        runtime.runFrames(2);
    }
    // The time scale is static and outlives the fixture, so a test that sets it to 0 would pass
    // that on to the next.
    ~AdPlaceholderTest() override { engine::Time::setTimeScale(1.f); }

    AdMediation& ads() { return engine::services::Services::current().ads(); }
    // Null while no ad is on screen. The overlay is destroyed with its ad, so ask again after
    // running frames instead of keeping the pointer.
    AdPlaceholder* placeholder() { return runtime.system<AdPlaceholderSystem>().placeholder(); }
    // Call only while an overlay exists, as the pointer is used unchecked.
    std::string countdown() { return placeholder()->countdown()->text(); }

    // Clicks the centre of the rect and runs the frame that handles it. Whatever lies on top at
    // that point gets the click, which need not be the rect's own object.
    void tap(engine::ui::RectTransform& rect) {
        engine::Input::instance().clickAt(engine::ui::screenCenterOf(rect));
        runtime.step();
    }
    void playGame() { tap(*gameButton); }
    // Shown and opened, so the close button works.
    void showRewarded() {
        ads().showRewardedVideo("revive");
        runtime.runFrames(2);
        ASSERT_TRUE(ads().showing());
        ASSERT_NE(placeholder(), nullptr);
        journal.events.clear();
    }

    services_test::TempDataDir data;
    services_test::TempDataDir assets;
    services_test::AdJournal journal;
    std::vector<std::string> clicks;
    engine::Runtime runtime;
    engine::ui::RectTransform* gameButton = nullptr;
};

TEST_F(AdPlaceholderTest, AppearsOverEverythingAndTakesTheTaps) {
    // Shows first that the button works without an ad, so a count that stays at 1 below means the
    // overlay took the tap.
    playGame();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(placeholder(), nullptr) << "no ad, no overlay";

    showRewarded();
    auto canvases = engine::ui::UISystem::get().sortedCanvases();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(&canvases.back()->object(), &placeholder()->object()) << "the overlay is the top canvas";
    playGame();
    EXPECT_EQ(clicks.size(), 1u) << "the game under the ad takes no taps";
    EXPECT_TRUE(ads().showing());
}

TEST_F(AdPlaceholderTest, SaysWhatPlaysWhatItGivesAndWhatClosingCosts) {
    showRewarded();
    EXPECT_EQ(placeholder()->title()->text(), "Rewarded video");
    const std::string& details = placeholder()->details()->text();
    EXPECT_NE(details.find("revive"), std::string::npos) << details;
    EXPECT_NE(details.find("forfeits"), std::string::npos) << details;
    // More than the key in lower case: X2 is spelled out as "double".
    EXPECT_EQ(AdPlaceholder::describePlacement("X2_COIN_REWARD"), "double coin reward");
    EXPECT_EQ(AdPlaceholder::describePlacement("FREE_FUEL"), "free fuel");
    // Ends the rewarded video, so that the overlay found below belongs to the interstitial.
    placeholder()->closeButton()->press();
    runtime.runFrames(2);

    ads().loadInterstitial();
    runtime.runFrames(2);
    ads().showInterstitial();
    runtime.runFrames(2);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->title()->text(), "Advertisement");
    EXPECT_EQ(placeholder()->details(), nullptr) << "an interstitial gives nothing to forfeit";
}

TEST_F(AdPlaceholderTest, CountsDownInRealTimeWhileTheGameIsPaused) {
    showRewarded();
    engine::Time::setTimeScale(0.f);
    // The frames run by showRewarded may already have used a little of the 2 s, so a countdown
    // that cut off the fraction would read "1 s" here.
    EXPECT_EQ(countdown(), "2 s");
    runtime.runFrames(60);
    EXPECT_EQ(countdown(), "1 s");
}

TEST_F(AdPlaceholderTest, TheCloseButtonEndsARewardedVideoEarlyWithoutAReward) {
    showRewarded();
    AdPlaceholder* overlay = placeholder();
    // A Ref gives null once its object is destroyed, so it can still be asked after the overlay
    // has gone, when the raw pointer may no longer be used.
    engine::Ref<engine::Object> overlayObject = &overlay->object();
    tap(*engine::ui::findRectTransform(overlay->closeButton()->object()));
    EXPECT_FALSE(ads().showing());
    runtime.runFrames(2);
    EXPECT_EQ(placeholder(), nullptr);
    EXPECT_EQ(overlayObject.get(), nullptr);
    EXPECT_EQ(journal.count("closed"), 1);
    EXPECT_EQ(journal.count("rewarded:revive"), 0);
    playGame();
    EXPECT_EQ(clicks.size(), 1u) << "taps reach the game again";
}

TEST_F(AdPlaceholderTest, GoesWhenTheAdEnds) {
    showRewarded();
    // 150 frames: 120 for the video and 30 to spare for its last events and the overlay's removal.
    // Nothing calls close() here.
    runtime.runFrames(static_cast<int>((kDuration + 0.5) * 60.0));
    EXPECT_EQ(journal.count("rewarded:revive"), 1);
    EXPECT_EQ(journal.count("closed"), 1);
    EXPECT_EQ(placeholder(), nullptr);
    playGame();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(AdPlaceholderTest, ATapOnAnInterstitialIsAClick) {
    ads().loadInterstitial();
    runtime.runFrames(2);
    ads().showInterstitial();
    runtime.runFrames(2);
    ASSERT_NE(placeholder(), nullptr);
    // The overlay covers the game button, so a tap there lands on the ad and counts as a click on
    // it.
    playGame();
    // The tap's own frame registers the click; its event may need one frame more.
    runtime.step();
    EXPECT_EQ(journal.count("i.clicked"), 1);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
