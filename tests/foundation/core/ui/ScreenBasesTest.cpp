/*
 * Drives a small shop screen through showing and hiding and checks what it tells the rest of the
 * game. One journal takes both the screen's own virtual calls and the open and close events of the
 * global hub, so a single comparison checks content and order together. Each test gets its screen
 * inactive and decides itself when InitFirst runs and when the screen first shows.
 */
#include "support/FreshWorld.h"

#include "engine/core/Object.h"
#include "foundation/core/ui/AbsExtraScreenController.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "support/SoundJournal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;
using Journal = std::vector<std::string>;

class ShopScreen final : public AbsExtraScreenController {
public:
    explicit ShopScreen(Journal& journal) : journal_(journal) {}
    void Refresh() override { journal_.push_back("refresh"); }
    void OnScreenDisable() override { journal_.push_back("screen disable"); }

private:
    Journal& journal_;
};

class ScreenBases : public ::testing::Test {
protected:
    Journal journal;
    std::optional<FreshWorld> world;

    void SetUp() override {
        world.emplace();
        auto& hub = EventGlobalManager::Instance();
        // The fixture's address is the key under which both handlers are added and later removed.
        hub.delegateExtraScreenOpen.add(this, [this](const std::string& name, bool popup) {
            journal.push_back("open " + name + (popup ? " popup" : ""));
        });
        hub.delegateExtraScreenClose.add(this, [this] { journal.push_back("close"); });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they must leave the hub before the journal they
        // write to is destroyed.
        EventGlobalManager::Instance().delegateExtraScreenOpen.remove(this);
        EventGlobalManager::Instance().delegateExtraScreenClose.remove(this);
    }

    ShopScreen& screen(bool popup) {
        engine::Object& object = engine::Object::create("Shop");
        // Inactive before the component is added, so the screen cannot show until its name and
        // popup flag are set and the test activates it.
        object.setActive(false);
        ShopScreen& s = object.addComponent<ShopScreen>(journal);
        s.NameController = "SHOP";
        s.isPopUp = popup;
        return s;
    }
};

TEST_F(ScreenBases, AScreenShownBeforeItsSetUpAnnouncesNothing) {
    ShopScreen& shop = screen(false);
    shop.object().setActive(true);
    shop.object().setActive(false);
    EXPECT_EQ(journal, Journal{"screen disable"}) << "no close without an open";
}

TEST_F(ScreenBases, EveryShowRefreshesAndAnnouncesAndEveryHideAnnouncesTheClose) {
    ShopScreen& shop = screen(true);
    shop.InitFirst();
    EXPECT_TRUE(shop.isInit);
    EXPECT_EQ(shop.thisObject.get(), &shop.object());
    EXPECT_NE(shop.gameDataBase, nullptr);
    shop.SetActivePanel(true);
    shop.SetActivePanel(false);
    shop.SetActivePanel(true);
    // On a hide the close event comes before the screen's own disable call. The second show
    // refreshes again without another InitFirst.
    EXPECT_EQ(journal, (Journal{"refresh", "open SHOP popup", "close", "screen disable", "refresh", "open SHOP popup"}));
}

TEST_F(ScreenBases, APopupSoundsEachTimeItShowsAScreenNever) {
    sound_journal::SoundJournal sounds;
    ShopScreen& popup = screen(true);
    ShopScreen& page = screen(false);
    popup.InitFirst();
    page.InitFirst();
    for (int i = 0; i < 2; ++i) {
        popup.SetActivePanel(true);
        page.SetActivePanel(true);
        world->step(4);
        popup.SetActivePanel(false);
        page.SetActivePanel(false);
    }
    // Two rounds give 2 for the popup alone; a page that also sounded would bring the count to 4.
    EXPECT_EQ(sounds.count("OPEN_POP_UP"), 2);
}

} // namespace
