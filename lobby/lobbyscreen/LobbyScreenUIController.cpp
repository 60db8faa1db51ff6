/*
 * Connects the lobby's buttons to the menu's panels and shows the current hero. The controller's
 * InitFirst finds the view on its own object, has it wire the buttons and start the free rewards,
 * then runs Init to fill in the hero and the daily shop button. Taps go to the controller directly
 * or through the view, which adds a check or a refresh, and most end in a request to
 * EventMainMenuManager. Later changes arrive as events, and the view's start opens panels that
 * were requested through flags in Context.
 */
#include "lobby/lobbyscreen/LobbyScreenUIController.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/EconomyConst.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/helpers/Context.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/ui/AbsNotify.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/ui/ScreenParts.h"
#include "foundation/core/ui/TextFormat.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/DataController.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "heroes/hero/HeroParameter.h"
#include "lobby/lobbyscreen/FreeChestController.h"
#include "lobby/shop/ShopController.h"

namespace {

void openPanel(IndexExtraUIObject index, bool isParallel) {
    AudioAssistant::Shot(TYPE_SOUND::SOUND_BUTTON);
    // With no menu hub the sound still plays, but no panel is requested.
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        hub->OnClickOpenExtraPanel(static_cast<int>(index), false, isParallel);
    }
}

// Null while there is no DataController, so each caller checks it. The pointer leads into the live
// profile and is fetched anew for each use instead of being kept.
const DataPlayer* player() {
    DataController* root = DataController::Instance();
    return root ? &root->UserProfile().dataPlayer() : nullptr;
}

} // namespace

void LobbyScreenUIController::InitFirst() {
    AbsMainMenuController::InitFirst();
    lobbyView = getComponent<LobbyScreenView>();
    // The view must be wired before Init, and its controller reference set, since its own tap
    // handlers go through that reference.
    if (LobbyScreenView* view = lobbyView.get()) view->InitConstant(*this);
    // Registered here and not in Init, so running Init again does not add a second listener. The
    // lambda captures this, which is why onDestroy has to remove it.
    EventDispatcher::Instance().RegisterListener(EventID::ON_CHOOSE_HERO, this,
                                                 [this](const std::any&) { OnChooseHero(); });
    Init();
}

void LobbyScreenUIController::onDestroy() {
    // Checks for an instance first, so that teardown does not call on a dispatcher that does not
    // exist.
    if (EventDispatcher::HasInstance()) EventDispatcher::Instance().RemoveListener(EventID::ON_CHOOSE_HERO, this);
}

void LobbyScreenUIController::Init() {
    AbsMainMenuController::Init();
    InitUIHero();
    InitButtonDailyDeal();
    // Drops the earlier hook before adding it again; without this, a repeated Init would handle
    // each hero update twice.
    listening_.clear();
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        listening_.on(*hub, hub->OnUpdateHero, this, &LobbyScreenUIController::OnUpgradeHero);
    }
}

void LobbyScreenUIController::OnChooseHero() { InitUIHero(); }

void LobbyScreenUIController::InitUIHero() {
    LobbyScreenView* view = lobbyView.get();
    const DataPlayer* data = player();
    if (!view || !data) return;
    const int id = data->idHeroCurrent;
    // A hero with no stored level is shown at level 1.
    view->SetLevelHero(data->levelHeroes.get(id, 1));
    view->SetUIHero(id);
}

void LobbyScreenUIController::InitButtonDailyDeal() {
    if (LobbyScreenView* view = lobbyView.get()) {
        // Strict comparison: a player whose highest normal level equals the required one does not
        // see the button yet.
        view->ShowButtonDailyDeal(GameConst::LevelIngameRequire::LEVEL_OPEN_DAILYS_SHOP <
                                  PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL));
    }
}

void LobbyScreenUIController::OnUpgradeHero(int heroId) {
    const DataPlayer* data = player();
    LobbyScreenView* view = lobbyView.get();
    // An upgrade of another hero is ignored, because the bar shows the current one. The level
    // alone is rewritten, so the hero's animation does not restart.
    if (data && view && heroId == data->idHeroCurrent) view->SetLevelHero(data->levelHeroes.get(heroId, 1));
}

void LobbyScreenUIController::OnClickButtonPlay() { openPanel(IndexExtraUIObject::SELECT_LEVEL, false); }
void LobbyScreenUIController::OnClickButtonChallenge() { openPanel(IndexExtraUIObject::CHALLENGE, false); }
void LobbyScreenUIController::GoToUpgrade() { openPanel(IndexExtraUIObject::UPGRADE, false); }
void LobbyScreenUIController::GoToCraft() { openPanel(IndexExtraUIObject::CRAFT, false); }
void LobbyScreenUIController::GoToDailyQuest() { openPanel(IndexExtraUIObject::DAILY_QUEST, false); }
void LobbyScreenUIController::GoToQuest() { openPanel(IndexExtraUIObject::QUEST, false); }
// Shop and settings pass true for isParallel; the other panels opened from this list pass false.
void LobbyScreenUIController::GoToShop() { openPanel(IndexExtraUIObject::SHOP, true); }
void LobbyScreenUIController::GoToDailyShop() { openPanel(IndexExtraUIObject::DAILY_SHOP, false); }
void LobbyScreenUIController::GoToDailyLogin() { openPanel(IndexExtraUIObject::DAILY_LOGIN, false); }
void LobbyScreenUIController::GoToSetting() { openPanel(IndexExtraUIObject::SETTING, true); }

void LobbyScreenUIController::GoToFreeChest() {
    LobbyScreenView* view = lobbyView.get();
    // Requests no panel itself: the free chest's controller counts the chest, then opens it.
    if (FreeChestController* chest = view ? view->freeChestController.get() : nullptr) chest->GoToFreeChest();
}

void LobbyScreenUIController::GoToFreeCoin() {
    // The tab is chosen before the panel is requested, so the shop already has it when it opens.
    ShopController::SetTapShop(TAP_SHOP::COIN_PACK);
    openPanel(IndexExtraUIObject::SHOP, true);
}

void LobbyScreenView::InitConstant(LobbyScreenUIController& owner) {
    controller = &owner;
    ScreenParts::Wire(btnPlay, &owner, &LobbyScreenUIController::OnClickButtonPlay);
    // Challenge, upgrade and the two free buttons go through the view first, for its level check
    // or the free panel's refresh; the rest call the controller directly.
    ScreenParts::Wire(btnChallenge, this, &LobbyScreenView::OnClickButtonChallenge);
    ScreenParts::Wire(btnGoToUpgrade, this, &LobbyScreenView::GoToUpgrade);
    ScreenParts::Wire(btnGoToCraft, &owner, &LobbyScreenUIController::GoToCraft);
    ScreenParts::Wire(btnGoToDailyQuest, &owner, &LobbyScreenUIController::GoToDailyQuest);
    ScreenParts::Wire(btnGoToQuest, &owner, &LobbyScreenUIController::GoToQuest);
    ScreenParts::Wire(btnDailyShop, &owner, &LobbyScreenUIController::GoToDailyShop);
    ScreenParts::Wire(btnShop, &owner, &LobbyScreenUIController::GoToShop);
    ScreenParts::Wire(btnDailyLogin, &owner, &LobbyScreenUIController::GoToDailyLogin);
    ScreenParts::Wire(btnChestFree, this, &LobbyScreenView::GoToFreeChest);
    ScreenParts::Wire(btnCoinFree, this, &LobbyScreenView::GoToFreeCoin);
    ScreenParts::Wire(btnSetting, &owner, &LobbyScreenUIController::GoToSetting);
    // Each free controller finds its viewer and shows its first countdown here. Build has already
    // put both on the button's object.
    if (FreeChestController* chest = freeChestController.get()) chest->InitFirst();
    if (FreeCoinController* coin = freeCoinController.get()) coin->InitFirst();
    for (const auto& badge : notifies) {
        if (AbsNotify* b = badge.get()) b->Init();
    }
    CheckStatePanelFree();
}

void LobbyScreenView::SetLevelHero(int level) { ScreenParts::SetText(txtLevelHero, formatText(GameString::LEVEL_LV, level)); }

void LobbyScreenView::SetUIHero(int heroId) {
    const Character* hero = GameDatabase::Instance().characterConfigManager.GetCharacterConfig(heroId);
    // An unknown id leaves the previous hero on screen.
    if (!hero) return;
    // A missing skin skips the animation alone; the name and portrait below are still updated.
    if (const Skin* skin = ReadHeroSkin(*hero); skin && aniHero) {
        aniHero->setSkeletonData(skin->aniDataAsset);
        // The intro plays once on track 0, and the looping idle is queued behind it on the same
        // track.
        aniHero->state().setAnimation(0, "intro", false);
        aniHero->state().addAnimation(0, "idle", true, 0.f);
    }
    ScreenParts::SetText(txtNameHero, hero->Name);
    ScreenParts::ShowSprite(iconHero, hero->avatar);
}

void LobbyScreenView::ShowButtonDailyDeal(bool show) { ScreenParts::Show(btnDailyShop, show); }

void LobbyScreenView::CheckStatePanelFree() {
    const bool chestsUsed = PlayerPrefManager::TimeOpenFreeChest() >= GameConst::Chest::MAX_AMOUNT_OPEN_FREE_CHEST;
    const bool coinsUsed = PlayerPrefManager::TimeWatchFreeCoin() >= GameConst::SHOP::MAX_PLAY_VIDEO_FREE_COIN;
    // Hidden only when both quotas are used. With the chests used up and one video left, the panel
    // stays and the chest's own controller hides its button.
    ScreenParts::Show(panelFree, !(chestsUsed && coinsUsed));
}

void LobbyScreenView::ShowAnimHero() {
    if (const DataPlayer* data = player()) SetUIHero(data->idHeroCurrent);
}

void LobbyScreenView::OnClickButtonChallenge() {
    // A highest normal level of 5 still brings up the notice; 6 opens the challenge panel.
    if (PlayerPrefManager::GetMaxLevelPlayed(LEVEL_DIFFICULT::NORMAL) > kChallengeLevel) {
        if (LobbyScreenUIController* owner = controller.get()) owner->OnClickButtonChallenge();
        return;
    }
    ConfirmBox::Setup().AddMessageOK("NOTICE", "Clear Stage " + std::to_string(1) + "-" + std::to_string(kChallengeLevel) +
                                                   " to Play Challenge");
}

void LobbyScreenView::GoToUpgrade() {
    if (LobbyScreenUIController* owner = controller.get()) owner->GoToUpgrade();
}

void LobbyScreenView::GoToFreeChest() {
    if (LobbyScreenUIController* owner = controller.get()) owner->GoToFreeChest();
    // Runs after the chest has been counted, so taking the day's last one can hide the panel at
    // once.
    CheckStatePanelFree();
}

void LobbyScreenView::GoToFreeCoin() {
    if (LobbyScreenUIController* owner = controller.get()) owner->GoToFreeCoin();
    CheckStatePanelFree();
}

void LobbyScreenView::start() {
    listening_.on(EventGlobalManager::Instance().delegateShowHeroAppear, this, &LobbyScreenView::ShowAnimHero);
    // A new day can bring the panel back after both quotas were used, alongside the buttons' own
    // listeners.
    listening_.on(EventGlobalManager::Instance().newDay, this, &LobbyScreenView::CheckStatePanelFree);
    // Pairs each request flag with the controller method that opens its panel. The flags are
    // checked in this order, and more than one may be set.
    const struct {
        bool* flag;
        void (LobbyScreenUIController::*open)();
    } reopen[] = {{&Context::IsShowLevelPanel, &LobbyScreenUIController::OnClickButtonPlay},
                  {&Context::IsShowDailyDeal, &LobbyScreenUIController::GoToDailyShop},
                  {&Context::IsShowCombine, &LobbyScreenUIController::GoToUpgrade},
                  {&Context::IsShowCraft, &LobbyScreenUIController::GoToCraft}};
    // Set by InitConstant, which therefore has to run before start. Without an owner a set flag is
    // still cleared, but its panel does not open.
    LobbyScreenUIController* owner = controller.get();
    for (const auto& r : reopen) {
        if (!*r.flag) continue;
        *r.flag = false;
        // The flag is already false by now, so the same request does not open the panel again the
        // next time the lobby starts.
        if (owner) (owner->*r.open)();
    }
}
