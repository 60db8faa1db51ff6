/*
 * Exercises the game-wide state and helpers of Context. The popup test shows one box per case in a
 * fresh world, reads its texts, taps yes through the input system, then looks at the shop tab and
 * at the panel requests that reached the main menu hub. The analytics test runs the start-up
 * reporting twice under a manual clock and reads the user properties back from the log file. The
 * flag tests dirty static fields and expect the defaults again, once after Reset and once after a
 * new runtime.
 */
#include "support/FreshWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/core/ui/ShopTab.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/UserProfileController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;

// The shared popups, each tapped through: what it says and what its yes button does.
struct PopupCase {
    const char* name;
    std::function<void()> show;
    const char* title;
    const char* message;
    const char* yes;
    const char* no;
    // The shop's tab after yes; the panels the lobby was asked to open.
    TAP_SHOP tab;
    std::vector<int> opened;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as raw bytes.
void PrintTo(const PopupCase& c, std::ostream* out) { *out << c.name; }

class SharedPopups : public ::testing::TestWithParam<PopupCase> {
protected:
    // Declared before the world, so it is destroyed after it and the hub's listener, which writes
    // here, cannot outlive it.
    std::vector<int> opened;
    std::optional<FreshWorld> world;
};

TEST_P(SharedPopups, SayWhatIsShortAndOpenTheShop) {
    const PopupCase& c = GetParam();
    world.emplace();
    RegisterFoundationTemplates();
    // CHEST_PACK is the starting tab, so the Gold case has to move it to COIN_PACK while the NoAd
    // case has to leave it alone.
    ShopTab::SetTapShop(TAP_SHOP::CHEST_PACK);
    EventMainMenuManager& hub = engine::Object::create("Menu").addComponent<EventMainMenuManager>();
    hub.Init();
    // Stands in for the lobby: it records the index of each requested panel in call order, and a
    // request with other flags fails the test.
    hub.delegateOnClickOpenExtraPanel.add(this, [this](int index, bool high, bool parallel) {
        EXPECT_FALSE(high);
        EXPECT_TRUE(parallel);
        opened.push_back(index);
    });
    c.show();
    world->step();
    ConfirmBox& box = *ConfirmBox::instance();
    EXPECT_EQ(box.title(), c.title);
    EXPECT_EQ(box.message(), c.message);
    EXPECT_EQ(box.yesText(), c.yes);
    // The std::string makes this compare characters; a const char* compared with a literal would
    // compare addresses. The text of the no button is read only when that button is shown.
    EXPECT_EQ(box.noShown(), std::string(c.no) != "");
    if (box.noShown()) {
        EXPECT_EQ(box.noText(), c.no);
    }
    // The tap lands on the screen centre of the yes button instead of calling its handler, so the
    // button must really be reachable there. The step after it gives the engine a frame to deal
    // with the click.
    engine::Input::instance().clickAt(engine::ui::screenCenterOf(*engine::ui::findRectTransform(box.yesButton->object())));
    world->step();
    EXPECT_FALSE(box.object().activeSelf());
    EXPECT_EQ(ShopTab::TapShop(), c.tab);
    // NoAd expects an empty list: its yes button closes the box and asks for no panel. Gold and
    // Gems expect exactly one request, for index 5.
    EXPECT_EQ(opened, c.opened);
}

// The last argument turns each name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Popups, SharedPopups,
    ::testing::Values(PopupCase{"Gold", Context::ShowPopupOpenShopCoin, "NOT ENOUGH GOLD",
                                "Go Shop and buy missing gold?", "Open Shop", "NO", TAP_SHOP::COIN_PACK, {5}},
                      PopupCase{"Gems", Context::ShowPopupOpenShopGem, "NOT ENOUGH GEMS",
                                "Go Shop and buy more gems?", "Open Shop", "NO", TAP_SHOP::CHEST_PACK, {5}},
                      PopupCase{"NoAd", Context::ShowPopupNoAd, "Notice", "No Ad available now!", "OK", "",
                                TAP_SHOP::CHEST_PACK, {}}),
    [](const ::testing::TestParamInfo<PopupCase>& tp) { return std::string(tp.param.name); });

TEST(ContextUserProperties, FirstLaunchPropertiesOnceAndTheBalancesEveryLaunch) {
    FreshWorld world;
    // The pointer is kept after the clock is installed so that the test can move the date before
    // the second launch.
    auto device = std::make_shared<engine::ManualClock>(
        engine::DateTime::fromCivil(2024, 2, 10, 9, 0, 0, engine::DateTimeKind::Local));
    engine::Clocks::setDevice(device);
    engine::Application::setVersion("1.4.2");
    DataController::Build(engine::Object::create("DataController"));
    UserProfileController& profile = DataController::Instance()->UserProfile();
    // The update takes a difference, not a new balance: subtracting the current coins first lands
    // on 1234 whatever the profile started with. Gems work the same way.
    profile.UpdateCoinNormal(1234 - profile.dataPlayer().coin);
    profile.UpdateGemNormal(56 - profile.dataPlayer().gem);
    // Drops whatever the setup above logged, so the first reading holds only what InitFirebaseData
    // sends.
    std::filesystem::remove(world.services().analytics().filePath());

    // Reads the whole log each time and keeps the last value per property name; other kinds of
    // line are skipped.
    auto properties = [&world] {
        std::map<std::string, std::string> out;
        for (const auto& line : world.analytics()) {
            if (line.kind == "userProperty") out[line.name] = line.params["value"].get<std::string>();
        }
        return out;
    };
    Context::InitFirebaseData();
    // last_login is the day of the year: 31 days of January plus 10 gives 41.
    EXPECT_EQ(properties(), (std::map<std::string, std::string>{{"current_level", "0"},
                                                                {"temp_level", "0"},
                                                                {"install_version", "1.4.2"},
                                                                {"index_TUT", "0"},
                                                                {"coin", "1234"},
                                                                {"gem", "56"},
                                                                {"last_login", "41"},
                                                                {"app_version", "1.4.2"}}));

    // Emptying the log again is what shows which properties the second launch leaves out: the
    // levels, the install version and the tutorial index must be missing, not merely unchanged.
    std::filesystem::remove(world.services().analytics().filePath());
    device->set(engine::DateTime::fromCivil(2024, 12, 31, 9, 0, 0, engine::DateTimeKind::Local));
    Context::InitFirebaseData();
    // 2024 is a leap year, so 31 December is day 366.
    EXPECT_EQ(properties(), (std::map<std::string, std::string>{
                                {"coin", "1234"}, {"gem", "56"}, {"last_login", "366"}, {"app_version", "1.4.2"}}));
    // The clock and the version are global to the process and would leak into later tests. The
    // checks above are EXPECTs, which carry on after a failure, so this is still reached.
    engine::Clocks::reset();
    engine::Application::resetForTests();
}

TEST(ContextFlags, AResetPutsEveryFieldBack) {
    // Every value set here differs from its default, so a field that Reset forgot would show. The
    // default level is 1, not 0.
    Context::levelSelect = 23;
    Context::difficultSelect = LEVEL_DIFFICULT::HELL;
    Context::currentZone = 2;
    Context::currentScene = "GamePlay";
    Context::IsShowLevelPanel = Context::IsShowLevelDetail = Context::IsShowCombine = true;
    Context::IsShowCraft = Context::IsShowDailyDeal = Context::IsShowUpgrade = Context::IsPlayingTut = true;
    Context::idCurrentHero = 3;
    Context::Reset();
    EXPECT_EQ(Context::levelSelect, 1);
    EXPECT_EQ(Context::difficultSelect, LEVEL_DIFFICULT::NORMAL);
    EXPECT_EQ(Context::currentZone, 0);
    EXPECT_TRUE(Context::currentScene.empty());
    // One flag left on is enough to make the whole expression true and fail the check.
    EXPECT_FALSE(Context::IsShowLevelPanel || Context::IsShowLevelDetail || Context::IsShowCombine ||
                 Context::IsShowCraft || Context::IsShowDailyDeal || Context::IsShowUpgrade || Context::IsPlayingTut);
    EXPECT_EQ(Context::idCurrentHero, 0);
}

} // namespace

namespace {

// The context is the game's: a new runtime starts a new game from the defaults.
TEST(ContextFlags, ANewRuntimeStartsFromTheDefaults) {
    {
        // The block ends this runtime before the next one is built. Reset is not called here, so
        // the defaults below must come from the change of runtime.
        engine::Runtime session;
        Context::levelSelect = 23;
        Context::currentScene = "GamePlay";
        Context::IsPlayingTut = true;
    }
    engine::Runtime next;
    EXPECT_EQ(Context::levelSelect, 1);
    EXPECT_TRUE(Context::currentScene.empty());
    EXPECT_FALSE(Context::IsPlayingTut);
}

} // namespace
