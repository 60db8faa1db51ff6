/*
 * Shows the saved offers of the daily shop, sells them and has them drawn again when a new day
 * comes or the player pays. DailyShopDraw writes the offers and bought marks to the prefs,
 * SetUpData turns them into cells, and a press on a cell comes back through ClaimShop, which
 * checks them against the prefs again. A draw therefore has to be followed by SetUpData, or the
 * cells would show offers that can no longer be bought.
 */
#include "lobby/dailyshop/DailyShopController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/dailyshop/DailyShopDraw.h"
#include "lobby/dailyshop/DailyShopViewer.h"

using PP = PlayerPrefManager;

namespace {

constexpr int kPriceRefresh = GameConst::DailyShop::PRICE_TO_REFRESH;

// The one source of time here, so that the test for a new day, the stored draw time and the
// countdown follow the same clock.
engine::DateTime Now() { return engine::Clocks::tamperFree().now(); }

} // namespace

void DailyShopController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    dailyShopViewer = object().getComponent<DailyShopViewer>();
    if (DailyShopViewer* viewer = dailyShopViewer.get()) {
        viewer->InitConstant(*this);
        viewer->SetPriceRefresh(kPriceRefresh);
    }
    // Drawn before Init, so that the first SetUpData already finds today's offers.
    if (DailyShopDraw::IsDue(Now())) DailyShopDraw::DrawAll(Now());
    timeNewDay = DailyShopDraw::NextMidnight(Now());
    Init();
}

void DailyShopController::Init() {
    AbsExtraScreenController::Init();
    SetUpData();
}

void DailyShopController::Refresh() {
    AbsExtraScreenController::Refresh();
    if (DailyShopViewer* viewer = dailyShopViewer.get()) viewer->Refresh();
}

void DailyShopController::UpdateState() {
    const engine::DateTime now = Now();
    // Catches midnight while the panel is open: the offers are replaced first, then the countdown
    // gets its next target, so it does not run below zero.
    if (DailyShopDraw::IsDue(now)) {
        RefreshData();
        timeNewDay = DailyShopDraw::NextMidnight(now);
    }
    if (DailyShopViewer* viewer = dailyShopViewer.get()) viewer->SetTimeCountDown(timeNewDay - now);
}

void DailyShopController::RefreshData() {
    DailyShopDraw::DrawAll(Now());
    SetUpData();
}

// Rebuilds the cells from the prefs and changes no saved state, so it can be called after any
// draw. A slot whose id leads to no sellable item is switched off.
void DailyShopController::SetUpData() {
    DailyShopViewer* viewer = dailyShopViewer.get();
    if (!viewer) return;
    const GameDatabase& db = GameDatabase::Instance();
    const auto& slots = db.dailyShopManager.GetAllDataDailyShop();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const DailyShop& slot = slots[static_cast<std::size_t>(i)];
        const int id = PP::GetDailyShopData(slot.typeShop, slot.Rarity);
        const std::string* icon = nullptr;
        if (slot.typeShop == TYPE_DAILY_SHOP::EQUIPMENT) {
            const Equipment* piece = db.equipConfigManager.GetEquipmentByID(id);
            // A piece can leave IDLE after it was drawn, for example through the forge, and is
            // then withdrawn. Stones have no such state and stay on show with their bought mark.
            const bool gone = piece && CraftState::Of(*piece) != CRAFT_STATE::IDLE;
            if (piece && !gone) icon = &piece->icon;
        } else if (const Stone* stone = db.stoneManager.GetStoneByID(id)) {
            icon = &stone->icon;
        }
        // An id of -1 means the draw found nothing for the slot, which is normal and not logged.
        if (!icon && id != -1) engine::Log::warning("daily shop: slot ", i, " offers ", id, ", which it cannot sell now");
        viewer->SetStateDailyShop(i, icon != nullptr);
        if (icon) viewer->SetOffer(i, slot, id, *icon, PP::GetStatePurchared(slot.typeShop, slot.Rarity));
    }
}

void DailyShopController::ClaimShop(int index, TYPE_DAILY_SHOP type, RARITY rarity, int idShop) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    const DailyShop* slot = GameDatabase::Instance().dailyShopManager.GetDailyShopByTypeAndRarity(type, rarity);
    DataController* root = DataController::Instance();
    if (!slot || !root) return;
    // The three tests stop a second purchase, a cell left over from an earlier draw, and an empty
    // slot. The last is needed because an empty slot saves -1, which would match a cell whose id
    // is also -1.
    if (PP::GetStatePurchared(type, rarity) || PP::GetDailyShopData(type, rarity) != idShop || idShop == -1) {
        engine::Log::warning("daily shop: slot ", index, " has no offer ", idShop, " to sell");
        return;
    }
    UserProfileController& profile = root->UserProfile();
    const bool gems = slot->GetTypeCurrency() == CURRENCY::GEM;
    const int price = slot->GetPrice();
    // The balance is tested before the group opens, so a refusal changes nothing. A balance equal
    // to the price is enough: 100 gems buy an offer at 100 and leave 0.
    if ((gems ? profile.dataPlayer().gem : profile.dataPlayer().coin) < price) {
        gems ? Context::ShowPopupOpenShopGem() : Context::ShowPopupOpenShopCoin();
        return;
    }
    {
        // Payment, goods and bought mark are saved together, so an interruption cannot leave the
        // player charged without the item, or the slot open after the grant.
        engine::Prefs::Group save(engine::Prefs::instance());
        gems ? profile.UpdateGem(-price) : profile.UpdateCoin(-price);
        if (type == TYPE_DAILY_SHOP::STONE) {
            profile.UpdateStone(idShop, slot->Amount);
        } else {
            // Equipment is a single piece, so the slot's Amount is used for stones alone.
            profile.UpdateStateEquipment(idShop);
        }
        PP::SetStatePurchared(type, rarity, true);
    }
    gems ? GameAnalytics::LogSpentGem("buy_dailyshop", price) : GameAnalytics::LogSpentCoin("buy_dailyshop", price);
    if (DailyShopViewer* viewer = dailyShopViewer.get()) viewer->SetStatePurchare(index, true);
    if (type == TYPE_DAILY_SHOP::EQUIPMENT) {
        // Sent after the group has closed, so listeners that read the profile find the piece
        // already granted.
        if (EventMainMenuManager* hub = EventMainMenuManager::instance()) hub->OnCraftClaimCompleted.dispatch(idShop);
    }
}

void DailyShopController::OnClickRefresh() {
    DataController* root = DataController::Instance();
    if (!root) return;
    UserProfileController& profile = root->UserProfile();
    if (profile.dataPlayer().gem < kPriceRefresh) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        Context::ShowPopupOpenShopGem();
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    {
        // DrawAll opens a group of its own inside this one; the outer group ties the payment to
        // the new offers.
        engine::Prefs::Group save(engine::Prefs::instance());
        profile.UpdateGem(-kPriceRefresh);
        // A paid draw also clears the bought marks and stores the current time as the last draw.
        // The next free draw still comes at midnight, so timeNewDay stays as it is.
        DailyShopDraw::DrawAll(Now());
    }
    GameAnalytics::LogSpentGem("reset_daily_shop", kPriceRefresh);
    SetUpData();
}

void DailyShopController::OnClickInfoEquip(int idEquip) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    if (DailyShopViewer* viewer = dailyShopViewer.get()) viewer->OpenInfoEquipment(idEquip);
}
