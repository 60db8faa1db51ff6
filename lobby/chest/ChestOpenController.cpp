/*
 * Turns chest requests into grants and drives the panel that shows them. A request leaves an id
 * and an amount in a queue shared through the world; Init takes one from the front, and Open draws
 * the reward, grants it and passes it to the viewer, which reveals it on its own timing. The drawn
 * reward stays in current, so that a finished video can grant it again. Buying another chest from
 * the panel goes through the same queue and Init.
 */
#include "lobby/chest/ChestOpenController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"
#include "foundation/services/RewardedVideoRequest.h"
#include "foundation/services/ZorvexRewardAds.h"
#include "lobby/chest/ChestOpenViewer.h"

#include <deque>
#include <string>

namespace {

// The chest statics: the last request, and the openings armed and not yet shown. Reset with
// the world, so a fresh runtime opens nothing.
struct ChestRequests {
    int id = static_cast<int>(ID_CHEST::FREE_CHEST);
    int amount = 1;
    // Pairs of id and amount, oldest first: after requests for {free, 1} and {super, 10} the free
    // chest opens first, though id and amount above already hold the super chest's.
    std::deque<std::pair<int, int>> armed;
};

ChestRequests& requests() { return engine::World::get<ChestRequests>(); }

constexpr const char* kEarnReason = "open_free_chest";
constexpr const char* kDoubleReason = "double_free_chest";

bool isChest(const Chest* chest, ID_CHEST id) { return chest && chest->ID == static_cast<int>(id); }

} // namespace

void ChestOpenController::IdChestOpen(int id) { requests().id = id; }

// The amount is paired with the id held at this moment, so IdChestOpen must come first; otherwise
// the opening is armed for whichever chest was named before.
void ChestOpenController::AmountChestOpen(int amount) {
    ChestRequests& r = requests();
    r.amount = amount;
    r.armed.emplace_back(r.id, amount);
}

int ChestOpenController::idChestOpen() { return requests().id; }

int ChestOpenController::amountChestOpen() { return requests().amount; }

int ChestOpenController::PendingOpenings() { return static_cast<int>(requests().armed.size()); }

void ChestOpenController::OpenChest(ID_CHEST id, int amount, bool isParallel) {
    IdChestOpen(static_cast<int>(id));
    AmountChestOpen(amount);
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        hub->OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::CHEST), false, isParallel);
    }
}

void ChestOpenController::InitFirst() {
    AbsExtraScreenController::InitFirst();
    chestOpenViewer = getComponent<ChestOpenViewer>();
    if (ChestOpenViewer* viewer = chestOpenViewer.get()) viewer->InitFirst(*this);
}

void ChestOpenController::Init() {
    AbsExtraScreenController::Init();
    auto& armed = requests().armed;
    if (armed.empty()) return;
    const auto [id, amount] = armed.front();
    armed.pop_front();
    if (!Open(id, amount)) SetActivePanel(false);
}

bool ChestOpenController::Open(int id, int amount) {
    const GameDatabase& db = GameDatabase::Instance();
    chestConfig = db.chestConfigManager.GetChestByID(id);
    if (!chestConfig) {
        engine::Log::error("chest panel: no chest with id ", id, "; nothing is opened");
        return false;
    }
    ChestOpenViewer* viewer = chestOpenViewer.get();
    if (viewer) {
        viewer->ResetRewardElement();
        // This may start the reveal at once, but the reveal begins with a wait, so the hiding and
        // the card fill below are done before it shows anything.
        viewer->SetUIBox(*chestConfig);
        viewer->SetStateController(false);
        viewer->SetStatePnReward(false);
    }
    current = DrawChest(*chestConfig, amount);
    GrantChest(current, kEarnReason);
    if (viewer) {
        viewer->SetUpReward(current.stones, current.gold, current.gem);
        viewer->SetStateActiveReward(false);
    }
    // The price lookup comes first: the button states depend on shopChest and on the prices given
    // to the viewer.
    InitPriceUnBox();
    InitStateBtnX2Reward();
    return true;
}

void ChestOpenController::InitPriceUnBox() {
    shopChest = GameDatabase::Instance().shopChestManager.GetChestById(chestConfig->ID);
    if (!shopChest) return;
    if (ChestOpenViewer* viewer = chestOpenViewer.get()) viewer->SetPriceUnBox(shopChest->Price);
}

void ChestOpenController::InitStateBtnX2Reward() {
    ChestOpenViewer* viewer = chestOpenViewer.get();
    if (!viewer) return;
    if (isChest(chestConfig, ID_CHEST::FREE_CHEST)) {
        viewer->SetHideBtnPrice(true);
        viewer->SetHideBtnX2VideoReward(!ZorvexRewardAds::Instance().IsReady());
        return;
    }
    // The daily chest and a chest without a shop record can't be bought again here, so both price
    // buttons go.
    viewer->SetHideBtnPrice(isChest(chestConfig, ID_CHEST::DAILY_CHEST) || !shopChest);
    viewer->SetHideBtnX2VideoReward(true);
}

// Claiming grants nothing: the reward was already added when the chest opened.
void ChestOpenController::OnClickClaim() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    SetActivePanel(false);
}

void ChestOpenController::OnClickOpenChestX(int index) {
    // The index picks the same place in both lists: with prices {30, 270} and amounts {1, 10},
    // index 1 pays 270 for ten chests.
    if (!shopChest || index < 0 || static_cast<std::size_t>(index) >= shopChest->Price.size() ||
        static_cast<std::size_t>(index) >= shopChest->Amount.size()) {
        return;
    }
    const int price = shopChest->Price[static_cast<std::size_t>(index)];
    UserProfileController& profile = DataController::Instance()->UserProfile();
    if (profile.dataPlayer().gem < price) {
        AudioAssistant::Shot(TYPE_SOUND::ERROR_BUTTON);
        Context::ShowPopupOpenShopGem();
        return;
    }
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    {
        // The payment and the chests it buys are saved together.
        engine::Prefs::Group group(engine::Prefs::instance());
        profile.UpdateGem(-price);
        GameAnalytics::LogSpentGem("buy_chest_" + std::to_string(shopChest->ID), price);
        IdChestOpen(shopChest->ID);
        AmountChestOpen(shopChest->Amount[static_cast<std::size_t>(index)]);
        // The panel is already open, so Init runs directly instead of through a new request. It
        // has to stay in this block, because the grant it makes belongs to the same save as the
        // payment.
        Init();
    }
}

void ChestOpenController::OnClickOpenChestWithVideoReward() {
    RewardedVideoRequest::Show(VideoReason::X2_FREE_CHEST,
                               [self = engine::Ref<ChestOpenController>(this)](ShowResult result) {
                                   if (ChestOpenController* panel = self.get()) panel->HandleShowFreeChest(result);
                               });
}

void ChestOpenController::HandleShowFreeChest(ShowResult result) {
    if (result != ShowResult::Finished) return;
    // The copy is what the video adds: the drawn amounts once more, but no second key.
    ChestReward again = current;
    again.keys = 0;
    GrantChest(again, kDoubleReason);
    // After the second grant current becomes the total to display: 100 gold drawn and 100 granted
    // again show as 200.
    for (StoneDropDetail& pair : current.stones) pair.amount *= 2;
    current.gold *= 2;
    current.gem *= 2;
    if (ChestOpenViewer* viewer = chestOpenViewer.get()) {
        viewer->SetHideBtnX2VideoReward(true);
        viewer->SetUpReward(current.stones, current.gold, current.gem);
    }
}
