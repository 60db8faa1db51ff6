/*
 * Spawns currency icons through the app root and steps the engine frame by frame to check their
 * number, sound, path and landing. The fixture registers the templates, instantiates the app root
 * and keeps it in `root`. The tests then call its spawn methods and look for live icons among the
 * children of its global canvas. Some set the time scale to 0, so the flight has to advance on
 * real time. One test runs without the fixture, because it needs the lobby registered with no
 * foundation before it.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/events/IDailyQuestSink.h"
#include "foundation/save/FoundationTemplates.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/widgets/CurrencyIcon.h"
#include "lobby/widgets/SpawnCurrrency.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FlyInTest : public save_test::AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        runtime = std::make_unique<engine::Runtime>();
        // Must come before the lobby's templates, which extend the app root registered here; the
        // other order logs an error and leaves no app root.
        RegisterFoundationTemplates();
        RegisterLobbyTemplates();
        RegisterLobbyServices();
        engine::Templates::add("Prefabs/FX/Sparkle", [](engine::Object&) {});
        engine::Templates::instantiate(GameConfig::GamePath::DATA_CONTROLLER);
        root = DataController::Instance();
        frames(1);
    }
    void TearDown() override {
        // Drops the handler a test may have added under `this`, which holds a reference to that
        // test's counter object.
        EventGlobalManager::Instance().delegateGetRewardTrans.remove(this);
        close();
        IDailyQuestSink::Register(nullptr);
        engine::Templates::clear();
        AppRootFixture::TearDown();
    }

    // Looks at direct children of the global canvas only. An icon whose destruction has been
    // requested no longer counts, even if it is still in the list.
    std::vector<engine::Object*> icons() {
        std::vector<engine::Object*> out;
        for (const auto& child : root->canvasGlobal()->object().children()) {
            if (child->getComponent<CurrencyIcon>() && !child->destroyRequested()) out.push_back(child.get());
        }
        return out;
    }
    // Real time runs on while the game is paused; the fly-in follows it.
    void realSeconds(double seconds) {
        // The 1e-9 keeps rounding in the summed steps from adding a frame: 0.3 s is 18 frames, 1.5
        // s is 90.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) runtime->stepFrame(1.0 / 60.0);
    }

    DataController* root = nullptr;
    const engine::Vec3 from{1.f, 2.f, 0.f};
    const engine::Vec3 to{-6.f, 4.f, 0.f};
};

struct AmountCase {
    int amount;
    int icons;
};

class FlyInAmounts : public FlyInTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(FlyInAmounts, FliesOneIconPerUnitUpToTenEvenWhilePaused) {
    engine::Time::setTimeScale(0.f);
    root->SpawnCurrency(REWARD::GOLD, "icon_gold", "Prefabs/FX/Sparkle", from, to, GetParam().amount);
    // The peak over two seconds is kept, since the count changes as icons appear and land.
    int most = 0;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        runtime->stepFrame(1.0 / 60.0);
        most = std::max(most, static_cast<int>(icons().size()));
    }
    EXPECT_EQ(most, GetParam().icons);
    EXPECT_TRUE(icons().empty());  // every icon is gone once it has landed
}

INSTANTIATE_TEST_SUITE_P(Amounts, FlyInAmounts,
                         ::testing::Values(AmountCase{3, 3}, AmountCase{500, 10}, AmountCase{10, 10}, AmountCase{0, 0},
                                           AmountCase{-4, 0}),
                         [](const ::testing::TestParamInfo<AmountCase>& tp) {
                             // Test names allow no minus sign, so -4 becomes "Amount0Negative",
                             // which also stays distinct from "Amount0".
                             return "Amount" + std::to_string(tp.param.amount < 0 ? 0 : tp.param.amount) +
                                    (tp.param.amount < 0 ? "Negative" : "");
                         });

// One icon, frame by frame from the frame it appears: held 0.2 s at the start, a burst of
// 0.2 s to 0.6..1.4 units away, 0.5 s to the target, gone on landing.
// The lobby extends the foundation's app root rather than registering it again.
TEST_F(FlyInTest, TheAppRootCarriesOneFlyInOnItsGlobalCanvas) {
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->canvasGlobal()->object().getComponents<SpawnCurrrency>().size(), 1u);
}

TEST(FlyInWiring, TheLobbyBeforeTheFoundationIsAnErrorNamingTheAppRoot) {
    engine::LogCapture log;
    RegisterLobbyTemplates();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, GameConfig::GamePath::DATA_CONTROLLER));
    EXPECT_FALSE(engine::Templates::has(GameConfig::GamePath::DATA_CONTROLLER));
}

TEST_F(FlyInTest, IconsBurstAroundTheStartThenLandOnTheTarget) {
    engine::Time::setTimeScale(0.f);
    root->SpawnCurrency(REWARD::GEM, "icon_gem", "Prefabs/FX/Sparkle", from, to, 1);
    const auto& mixed = AudioAssistant::MixBuffer();
    EXPECT_NE(std::find(mixed.begin(), mixed.end(), TYPE_SOUND::BUY_GEM), mixed.end());
    // Hides the fixture's frames() inside this test, so that each count below is an exact number
    // of 1/60 s steps.
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) runtime->stepFrame(1.0 / 60.0);
    };
    int waited = 0;
    while (icons().empty() && waited++ < 10) frames(1);
    ASSERT_EQ(icons().size(), 1u);
    engine::Object* icon = icons().front();
    ASSERT_NE(icon->getComponent<engine::ui::Image>(), nullptr);
    EXPECT_EQ(icon->getComponent<engine::ui::Image>()->spriteName(), "icon_gem");
    auto at = [icon] { return icon->getComponent<CurrencyIcon>()->position(); };
    ASSERT_EQ(icon->children().size(), 1u);
    EXPECT_EQ(icon->children().front()->name(), "Sparkle");
    // 10 frames are 0.17 s, still within the 0.2 s hold.
    frames(10);
    EXPECT_LT(engine::Vec3::distance(at(), from), 1e-4f);
    // 25 frames in all, 0.42 s: the burst has just ended and the flight barely begun, hence the
    // 0.02 slack on both bounds.
    frames(15);
    const float burst = engine::Vec3::distance(at(), from);
    EXPECT_GE(burst, 0.6f - 0.02f);
    EXPECT_LE(burst, 1.4f + 0.02f);
    const float away = engine::Vec3::distance(at(), to);
    // 52 frames in all, 0.87 s of 0.9: under a fifth of the way is left. The icon must be
    // confirmed alive before `at` reads it through the raw pointer.
    frames(27);
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_LT(engine::Vec3::distance(at(), to), 0.2f * away);
    // 54 frames make the full 0.9 s, so the icon has landed; `icon` must not be used from here on.
    frames(2);
    EXPECT_TRUE(icons().empty());
}

// No handler is added to delegateGetRewardTrans here, so no counter offers a target.
TEST_F(FlyInTest, WithoutACounterToFlyToTheSoundPlaysAndNothingFlies) {
    root->SpawnCurrencyToCounter(REWARD::GOLD, "icon_gold", "", from, 5);
    const auto& mixed = AudioAssistant::MixBuffer();
    EXPECT_NE(std::find(mixed.begin(), mixed.end(), TYPE_SOUND::BUY_COIN), mixed.end());
    realSeconds(1.5);
    EXPECT_TRUE(icons().empty());
}

TEST_F(FlyInTest, TheCounterNamedForTheRewardIsTheTarget) {
    engine::Object& counter = engine::Object::create("GoldCounter");
    counter.transform().setPosition(to);
    EventGlobalManager::Instance().delegateGetRewardTrans.add(this, [&counter](REWARD reward) -> engine::Transform* {
        return reward == REWARD::GOLD ? &counter.transform() : nullptr;
    });
    root->SpawnCurrencyToCounter(REWARD::GOLD, "icon_gold", "", from, 2);
    // 18 frames fall between the hold and the end of the burst, when both icons are in the air.
    realSeconds(0.3);
    EXPECT_EQ(icons().size(), 2u);
    // The handler returns null for KEY, so this call has no target, although a counter for gold
    // exists.
    root->SpawnCurrencyToCounter(REWARD::KEY, "icon_key", "", from, 2);
    realSeconds(1.5);
    EXPECT_TRUE(icons().empty());
}

} // namespace
