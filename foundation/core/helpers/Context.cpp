/*
 * Builds the shared shop and no-ad popups, sends the analytics user properties and puts the
 * session fields back to their defaults. Both shop popups hand ConfirmBox a stored action that
 * ends in openShop(), which asks the menu hub for the panel and only logs a warning when there is
 * no hub. InitFirebaseData() takes the balances from the app root, so the root has to exist first
 * for real amounts to go out.
 */
#include "foundation/core/helpers/Context.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/core/events/EventMainMenuManager.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/ui/ShopTab.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/save/DataController.h"
#include "foundation/save/DataPlayer.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"
#include "foundation/services/GameAnalytics.h"

#include <string>

namespace {

void openShop() {
    if (EventMainMenuManager* hub = EventMainMenuManager::instance()) {
        hub->OnClickOpenExtraPanel(static_cast<int>(IndexExtraUIObject::SHOP), false, true);
    } else {
        engine::Log::warning("Context: the shop opens only in the menu scene");
    }
}

// 1 for the first of January.
int dayOfYear(const engine::DateTime& date) {
    // Subtracting midnight of 1 January from the date part leaves whole days, and the + 1 makes
    // the count start at 1: 1 February is 31 days on and gives 32.
    const engine::DateTime newYear = engine::DateTime::fromCivil(date.year(), 1, 1, 0, 0, 0, date.kind);
    return (date.date() - newYear).days() + 1;
}

} // namespace

const std::function<void()>& Context::OpenShopCoinAction() {
    // Built once and kept for the whole run, so the returned reference stays valid however long a
    // caller holds it.
    static const std::function<void()> action = [] {
        // The tab is set before the open request, because the hub's subscribers may already read
        // it during that call.
        ShopTab::SetTapShop(TAP_SHOP::COIN_PACK);
        openShop();
    };
    return action;
}

const std::function<void()>& Context::OpenShopGemAction() {
    // No tab is set here, so which one shows is left to the shop.
    static const std::function<void()> action = [] { openShop(); };
    return action;
}

void Context::ShowPopupOpenShopCoin() {
    ConfirmBox::Setup().AddMessageYesNo(NOT_ENOUGH_GOLD_TITLE, NOT_ENOUGH_GOLD_CONTENT, OpenShopCoinAction(), {},
                                        GameString::OPEN_SHOP, GameString::NO, {});
}

void Context::ShowPopupOpenShopGem() {
    ConfirmBox::Setup().AddMessageYesNo(NOT_ENOUGH_GEMS_TITLE, NOT_ENOUGH_GEMS_CONTENT, OpenShopGemAction(), {},
                                        GameString::OPEN_SHOP, GameString::NO, {});
}

void Context::ShowPopupNoAd() {
    ConfirmBox::Setup().AddMessageOK(GameString::NOTICE, GameString::NO_AD_CONTENT, {}, GameString::OK);
}

void Context::InitFirebaseData() {
    const std::string& version = engine::Application::version();
    if (PlayerPrefManager::IsFirstTimeInitData()) {
        // Clearing the flag keeps this block to one run per installation; a repeat would put a
        // player's level properties back to "0".
        PlayerPrefManager::SetIsFirstTimeInitData(false);
        GameAnalytics::SetUserProperties("current_level", "0");
        GameAnalytics::SetUserProperties("temp_level", "0");
        GameAnalytics::SetUserProperties("install_version", version);
        GameAnalytics::SetUserProperties("index_TUT", "0");
    }
    int coin = 0;
    int gem = 0;
    if (DataController* app = DataController::Instance()) {
        coin = app->UserProfile().dataPlayer().coin;
        gem = app->UserProfile().dataPlayer().gem;
    } else {
        engine::Log::warning("Context: no app root yet; the balances go out as 0");
    }
    GameAnalytics::SetUserProperties("coin", std::to_string(coin));
    GameAnalytics::SetUserProperties("gem", std::to_string(gem));
    GameAnalytics::SetUserProperties("last_login", std::to_string(dayOfYear(engine::Clocks::device().now())));
    GameAnalytics::SetUserProperties("app_version", version);
}

float Context::GetCurrentGameTime() { return engine::Time::time(); }

void Context::LogError(std::string_view message) { engine::Log::error(message); }

void Context::Log(std::string_view eventName) { engine::Log::info(eventName, ":", engine::Time::time()); }

void Context::Reset() {
    // These values repeat the initialisers in the header and must change with them, or a second
    // world in the same process would start differently from the first. A new field needs a line
    // here too.
    levelSelect = 1;
    difficultSelect = LEVEL_DIFFICULT::NORMAL;
    currentZone = 0;
    currentScene.clear();
    IsShowLevelPanel = false;
    IsShowLevelDetail = false;
    IsShowCombine = false;
    IsShowCraft = false;
    IsShowDailyDeal = false;
    IsShowUpgrade = false;
    idCurrentHero = 0;
    IsPlayingTut = false;
}
