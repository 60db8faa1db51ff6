/*
 * Sells fuel packs for gems, gives one out for a video and shows when fuel recovers. A cell
 * reports its index and pack id: the id finds the pack to pay out, the index tells where the
 * flying reward starts. Changes to the player's data come back through UpdateDataSimple, which
 * decides whether the recovery countdown is visible, while ShowTimeCountDown supplies its time.
 */
#include "lobby/fuel/FuelPackController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/fuel/FuelPackViewer.h"

// The pack list and the viewer must be in place before Init, which walks the list and fills the
// cells through the viewer.
void FuelPackController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    lsShopFuel = gameDataBase->shopFuelManager.GetAllFuel();
    fuelViewer = object().getComponent<FuelPackViewer>();
    if (FuelPackViewer* viewer = fuelViewer.get()) viewer->InitConstant(*this);
    // Sets the countdown's visibility from the present fuel, because the listeners are added only
    // in start and no change may have been reported yet.
    UpdateDataSimple(USER_DATA_SIMPLE::FUEL);
    Init();
}

void FuelPackController::start() {
    listening_.on(EventGlobalManager::Instance().delegateOnCounterShow, this, &FuelPackController::ShowTimeCountDown);
    listening_.on(PlayerPrefManager::UpdateData, this, &FuelPackController::UpdateDataSimple);
}

void FuelPackController::Init() {
    AbsExtraScreenController::Init();
    FuelPackViewer* viewer = fuelViewer.get();
    if (!viewer) return;
    // Pack i goes to cell i, so the list's order is the order on screen. Packs beyond the last
    // cell are dropped by the viewer's index check.
    for (std::size_t i = 0; i < lsShopFuel.size(); ++i) {
        const ShopFuel& pack = lsShopFuel[i];
        const int cell = static_cast<int>(i);
        viewer->Init(cell, pack.ID);
        viewer->SetTitle(cell, pack.title);
        viewer->SetAmountReward(cell, pack.AmountReward);
        viewer->SetAmountGem(cell, pack.Price);
        viewer->SetFrame(cell, pack.frame);
    }
}

void FuelPackController::OnClickChange(int index, int id) {
    const ShopFuel* pack = GameDatabase::Instance().shopFuelManager.GetFuelById(id);
    DataController* data = DataController::Instance();
    if (!pack || !data) {
        engine::Log::error("no energy pack ", id, " to sell");
        return;
    }
    UserProfileController& profile = data->UserProfile();
    // Having exactly the price is enough: with 50 gems a pack of 50 is sold and 0 remain. With
    // less, nothing is changed and the gem shop is offered.
    if (profile.GetQuantitySimpleData(USER_DATA_SIMPLE::GEM) < pack->Price) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        Context::ShowPopupOpenShopGem();
        return;
    }
    {
        // Groups the fuel gained and the gems spent into one save, so that neither is stored
        // without the other. The inner braces end the group before the logging and the effect.
        engine::Prefs::Group save(engine::Prefs::instance());
        profile.UpdateReward(REWARD::FUEL, pack->AmountReward);
        profile.UpdateGem(-pack->Price);
    }
    GameAnalytics::LogSpentGem("buy_fuel_" + std::to_string(id), pack->Price);
    SetUpFx(index, pack->AmountReward);
}

// Pays out without a price or a limit check; the free cell applies the daily limit and the wait
// before it calls this.
void FuelPackController::OnClickVideoRewardFuel(int index, int id) {
    const ShopFuel* pack = GameDatabase::Instance().shopFuelManager.GetFuelById(id);
    DataController* data = DataController::Instance();
    if (!pack || !data) {
        engine::Log::error("no energy pack ", id, " to give");
        return;
    }
    data->UserProfile().UpdateReward(REWARD::FUEL, pack->AmountReward);
    SetUpFx(index, pack->AmountReward);
}

engine::Vec3 FuelPackController::FlyInTarget() const {
    engine::Transform* counter = EventGlobalManager::Instance().OnGetRewardTransform(REWARD::FUEL);
    // When no fuel counter is registered, this panel is passed as the place to fall back on.
    return RewardFlyIn::PointOf(counter ? &counter->object() : nullptr, *this);
}

void FuelPackController::SetUpFx(int indexFuel, int numberReward) {
    if (FuelPackViewer* viewer = fuelViewer.get()) {
        RewardFlyIn::FlyTo(REWARD::FUEL, viewer->GetTranformReward(indexFuel), FlyInTarget(), numberReward);
    }
}

void FuelPackController::UpdateDataSimple(USER_DATA_SIMPLE kind) {
    FuelPackViewer* viewer = fuelViewer.get();
    const DataController* data = DataController::Instance();
    if (!viewer || !data) return;
    const DataPlayer& player = data->UserProfile().dataPlayer();
    if (kind == USER_DATA_SIMPLE::FUEL || kind == USER_DATA_SIMPLE::MAX_FUEL) {
        // The countdown only makes sense while fuel can still grow: 29 of 30 shows it, 30 of 30 or
        // more hides it, and so does unlimited energy. Bought packs can lift fuel above the
        // maximum, hence the comparison with less than.
        viewer->SetStateRecover(!player.isUnlimitedEnergy && player.fuel < player.fuelMax);
    } else if (kind == USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY) {
        viewer->SetStateRecover(false);
    }
}

void FuelPackController::ShowTimeCountDown(engine::TimeSpan span) {
    if (FuelPackViewer* viewer = fuelViewer.get()) viewer->SetTimeRecover(span);
}
