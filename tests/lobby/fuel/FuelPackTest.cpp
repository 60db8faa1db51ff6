/*
 * Tests the energy shop on a panel built by hand instead of the lobby's own: Shop() puts the
 * pieces together, and the tests call the controller or the free cell directly. Each case starts
 * its own world, notes the fuel, acts, compares and then drops the world before the next case
 * begins.
 */
#include "support/PurchaseFixture.h"

#include "engine/core/Object.h"
#include "foundation/core/helpers/Context.h"
#include "lobby/fuel/FuelExchangeElement.h"
#include "lobby/fuel/FuelPackController.h"
#include "lobby/fuel/FuelPackViewer.h"

#include <gtest/gtest.h>

namespace {

class FuelPack : public purchase_test::PurchaseFixture {
protected:
    // Builds four cells, the first for the free video and the other three for packs paid in gems.
    // The viewer's list is complete before the controller is added and InitFirst runs. Both tests
    // call Start() first.
    FuelPackController& Shop() {
        engine::Object& object = engine::Object::create("FuelPack");
        FuelPackViewer& viewer = object.addComponent<FuelPackViewer>();
        for (int i = 0; i < 4; ++i) {
            engine::Object& cell = engine::Object::create("Cell", &object);
            if (i == 0) {
                free = &cell.addComponent<FuelExchangeFreeElement>();
                viewer.listFuelExchangeElements.push_back(free.get());
            } else {
                viewer.listFuelExchangeElements.push_back(&cell.addComponent<FuelExchangeElement>());
            }
        }
        FuelPackController& shop = object.addComponent<FuelPackController>();
        shop.InitFirst();
        return shop;
    }
    // Set by Shop() and replaced on each call, so it refers to the cell of the current world.
    engine::Ref<FuelExchangeFreeElement> free;
};

// Pack 2 gives 50 energy for 10 gems, past the maximum too, and logs the gems spent.
TEST_F(FuelPack, GemsBuyTheWholePackEvenAboveTheMaximum) {
    // One gem below the price and exactly the price: 9 stay 9, 10 become 0.
    for (int gems : {9, 10}) {
        SCOPED_TRACE(gems);
        Start();
        FuelPackController& shop = Shop();
        SetGems(gems);
        const int fuel = player().fuel;
        // The player must start with full fuel, or the 50 gained would not show that a purchase
        // may pass the maximum.
        ASSERT_EQ(fuel, player().fuelMax);
        shop.OnClickChange(1, 2);
        const bool bought = gems >= 10;
        EXPECT_EQ(player().fuel, fuel + (bought ? 50 : 0));
        EXPECT_EQ(player().gem, bought ? 0 : gems);
        EXPECT_EQ(GemReasons(), bought ? std::vector<std::string>{"buy_fuel_2"} : std::vector<std::string>{});
        EXPECT_EQ(BoxTitle(), bought ? "" : std::string(Context::NOT_ENOUGH_GEMS_TITLE));
        world.reset();
    }
}

// Only a whole video pays the free energy and moves its counters; no internet or a skipped or
// failed video changes nothing.
TEST_F(FuelPack, OnlyAFinishedVideoPaysTheFreeEnergy) {
    struct Case {
        const char* name;
        nlohmann::json settings;
        bool pays;
    };
    const Case cases[] = {{"Finished", {{"adBehaviour", "available"}}, true},
                          {"Skipped", {{"adBehaviour", "closedEarly"}}, false},
                          {"Failed", {{"adBehaviour", "fails"}}, false},
                          {"NoInternet", {{"internetReachable", false}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.settings);
        Shop();
        PlayerPrefManager::SetDayStartCountFreeFuel(clock->now().addSeconds(-400));
        const int fuel = player().fuel;
        free->OnClickChange();
        // Stops as soon as the fuel changes. In the cases that pay nothing it runs to its limit of
        // 200, which gives a wrong payment time to show up.
        world->stepUntil([&] { return player().fuel != fuel; }, 200);
        EXPECT_EQ(player().fuel, fuel + (c.pays ? 30 : 0));
        EXPECT_EQ(PlayerPrefManager::TimeWatchFreeFuel(), c.pays ? 1 : 0);
        world.reset();
    }
}

} // namespace
