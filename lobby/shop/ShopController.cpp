/*
 * Sells gold, chests and potions for gems, opens chests for keys and grants gold for videos.
 * InitFirst finds the viewer, publishes it for the static tab calls and fills the packs once, then
 * calls Init, which selects the tab and refreshes the gold packs. The gem purchases look up the
 * offer and the profile, compare the balance with the price, and only then charge. A failed lookup
 * is logged and ends the call with nothing changed.
 */
#include "lobby/shop/ShopController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/RewardFlyIn.h"
#include "foundation/core/ui/ShopTab.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "lobby/chest/ChestOpenController.h"
#include "lobby/shop/ShopViewer.h"

namespace {

// The view of the shop set up last: the lobby's or the battle's, for the world's life.
struct LiveShopView {
    // A shop set up later replaces this entry. Callers have to test it for null, since the view
    // can be gone.
    engine::Ref<ShopViewer> view;
};

UserProfileController* Profile() {
    DataController* data = DataController::Instance();
    return data ? &data->UserProfile() : nullptr;
}

// A missing profile counts as 0 gems, so any price above 0 is refused.
int Gems() {
    const UserProfileController* profile = Profile();
    return profile ? profile->GetQuantitySimpleData(USER_DATA_SIMPLE::GEM) : 0;
}

} // namespace

TAP_SHOP ShopController::TapShop() { return ShopTab::TapShop(); }

void ShopController::SetTapShop(TAP_SHOP tab) {
    ShopTab::Remember(tab);
    // This is the viewer's Init, not the controller's, so InitGoldPack is not run again from here.
    if (ShopViewer* view = shopViewer()) view->Init(tab);
}

void ShopController::SaveTapShop(TAP_SHOP tab) { ShopTab::Remember(tab); }

ShopViewer* ShopController::shopViewer() { return engine::World::get<LiveShopView>().view.get(); }

// The order matters: the viewer has to be found and given its controller before the packs are
// passed to it. The pack steps are virtual, and the battle shop turns the chest and item steps
// into no-ops.
void ShopController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    viewer = object().getComponent<ShopViewer>();
    engine::World::get<LiveShopView>().view = viewer;
    if (ShopViewer* view = viewer.get()) view->InitConstant(*this);
    InitFirstGoldPack();
    InitChestPack();
    InitItemPack();
    Init();
    // ShopInGameController::onEnable reads this flag to run the setup only once.
    isInitFirst = true;
}

void ShopController::Init() {
    AbsExtraScreenController::Init();
    // The remembered tab is read at each Init, so one stored while the shop was closed takes
    // effect here.
    if (ShopViewer* view = viewer.get()) view->Init(TapShop());
    InitGoldPack();
}

// Hands over the full pack list, once, from InitFirst. InitGoldPack takes no data and is the part
// repeated at each Init.
void ShopController::InitFirstGoldPack() {
    if (ShopViewer* view = viewer.get()) view->InitFirstGoldPack(gameDataBase->shopGoldManager.GetAllGold());
}

void ShopController::InitChestPack() {
    if (ShopViewer* view = viewer.get()) view->InitChestPack(gameDataBase->shopChestManager.GetAllChest());
}

void ShopController::InitItemPack() {
    if (ShopViewer* view = viewer.get()) view->InitItemPack(gameDataBase->shopItemManager.GetAllItem());
}

void ShopController::InitGoldPack() {
    if (ShopViewer* view = viewer.get()) view->InitGoldPack();
}

// A balance equal to the price is enough: 50 gems pay for a price of 50. The popup is opened here,
// so callers only need to return on false.
bool ShopController::CanPay(int gems) const {
    if (Gems() >= gems) return true;
    Context::ShowPopupOpenShopGem();
    return false;
}

// indexPack is the pack's place in the view and only sets where the fly-in starts; idGold is the
// database id that decides what is sold. They are not interchangeable.
void ShopController::OnClickBuyGold(int indexPack, int idGold) {
    const ShopCoin* pack = GameDatabase::Instance().shopGoldManager.GetGoldById(idGold);
    UserProfileController* profile = Profile();
    if (!pack || !profile) {
        engine::Log::error("no gold pack ", idGold, " to sell");
        return;
    }
    // The same test as CanPay, with the error sound played before the popup.
    if (Gems() < pack->Price) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        Context::ShowPopupOpenShopGem();
        return;
    }
    {
        // Puts the charge and the grant into one save. The braces end the group before the
        // analytics call and the fly-in.
        engine::Prefs::Group save(engine::Prefs::instance());
        profile->UpdateGem(-pack->Price);
        profile->UpdateCoinNormal(pack->Amount);
    }
    GameAnalytics::LogSpentGem("buy_gold", pack->Price);
    // The effect needs the view for its starting point. Without a view the purchase still stands.
    if (ShopViewer* view = viewer.get()) SetUpFx(view->GetTranformGoldPack(indexPack), REWARD::GOLD, pack->Amount);
}

// Grants the pack at once with no charge and no check that a video was watched, so call it only
// when the reward is due.
void ShopController::OnClickVideoRewardCoin(int indexPack, int idGold) {
    const ShopCoin* pack = GameDatabase::Instance().shopGoldManager.GetGoldById(idGold);
    UserProfileController* profile = Profile();
    if (!pack || !profile) {
        engine::Log::error("no gold pack ", idGold, " to give");
        return;
    }
    profile->UpdateCoinNormal(pack->Amount);
    if (ShopViewer* view = viewer.get()) SetUpFx(view->GetTranformGoldPack(indexPack), REWARD::GOLD, pack->Amount);
}

void ShopController::OnClickBuyChest(int idChest, int indexPrice) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    const ShopChest* offer = GameDatabase::Instance().shopChestManager.GetChestById(idChest);
    UserProfileController* profile = Profile();
    // Price and Amount are separate lists read with the same index, so both sizes are checked.
    // With 3 prices and 2 amounts, option 2 is refused.
    if (!offer || !profile || indexPrice < 0 || indexPrice >= static_cast<int>(offer->Price.size()) ||
        indexPrice >= static_cast<int>(offer->Amount.size())) {
        engine::Log::error("no chest offer ", idChest, " option ", indexPrice, " to sell");
        return;
    }
    const int price = offer->Price[static_cast<std::size_t>(indexPrice)];
    if (!CanPay(price)) return;
    profile->UpdateGem(-price);
    GameAnalytics::LogSpentGem("buy_chest_" + std::to_string(idChest), price);
    OpenChest(idChest, offer->Amount[static_cast<std::size_t>(indexPrice)]);
}

// Does not compare keys with the balance. The caller has to do that first, as
// AbsShopButtonKey::OnClickBuy does.
bool ShopController::OpenChestForKeys(int idChest, int keys) {
    const GameDatabase& db = GameDatabase::Instance();
    const ShopChest* offer = db.shopChestManager.GetChestById(idChest);
    UserProfileController* profile = Profile();
    // The keys go only for a chest the panel can open.
    if (!offer || offer->Amount.empty() || !profile || !db.chestConfigManager.GetChestByID(idChest)) {
        engine::Log::error("no chest offer ", idChest, " to open for keys");
        return false;
    }
    profile->UpdateKey(-keys);
    // front() is valid because an empty Amount was refused above.
    OpenChest(idChest, offer->Amount.front());
    return true;
}

void ShopController::OpenChest(int idChest, int amount) {
    // The cast is unchecked, so idChest has to be a valid ID_CHEST value.
    ChestOpenController::OpenChest(static_cast<ID_CHEST>(idChest), amount, true);
}

void ShopController::OnClickBuyItem(int id, int indexPrice) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    const ShopItem* pack = GameDatabase::Instance().shopItemManager.GetItemById(id);
    UserProfileController* profile = Profile();
    if (!pack || !profile || indexPrice < 0 || indexPrice >= static_cast<int>(pack->Price.size()) ||
        indexPrice >= static_cast<int>(pack->Amount.size())) {
        engine::Log::error("no potion pack ", id, " option ", indexPrice, " to sell");
        return;
    }
    const int price = pack->Price[static_cast<std::size_t>(indexPrice)];
    if (!CanPay(price)) return;
    {
        // The gem charge and the potions go into one save, as with gold.
        engine::Prefs::Group save(engine::Prefs::instance());
        profile->UpdateGem(-price);
        profile->UpdateItem(pack->itemType, pack->Amount[static_cast<std::size_t>(indexPrice)]);
    }
    GameAnalytics::LogSpentGem("buy_item_" + std::to_string(id), price);
}

// Virtual so that the battle shop can send the reward to its own counters.
void ShopController::SetUpFx(engine::Vec3 from, REWARD reward, int numberReward) {
    RewardFlyIn::Fly(reward, from, numberReward);
}
