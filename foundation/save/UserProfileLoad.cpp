#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/GameConst.h"
#include "foundation/save/PlayerPrefManager.h"
#include "foundation/save/UserProfileController.h"

using PP = PlayerPrefManager;

namespace {

// The first-run flag is one key among many: should it be lost from a save that has been
// played (the install version is written by the first run only), the first run must not
// run again over the player's choices.
bool isFirstRun() {
    if (!PP::IsFirstTimePlayGame()) return false;
    if (!engine::Prefs::instance().hasKey(std::string(PP::keyVersionInstallGame))) return true;
    engine::Log::warning("save: the first-run flag is missing from a save that has been played; keeping the save");
    PP::MarkAsNotFirstTime();
    return false;
}

} // namespace

void UserProfileController::LoadData() {
    DataPlayer& d = dataPlayer_;
    d.coin = PP::GetDataUserSimple(USER_DATA_SIMPLE::COIN, 0);
    d.gem = PP::GetDataUserSimple(USER_DATA_SIMPLE::GEM, 0);
    d.fuel = PP::GetDataUserSimple(USER_DATA_SIMPLE::FUEL, GameConst::FUEL::MAX_FUEL);
    d.fuelMax = PP::GetDataUserSimple(USER_DATA_SIMPLE::MAX_FUEL, GameConst::FUEL::MAX_FUEL);
    d.isUnlimitedEnergy = PP::GetDataUserSimpleBool(USER_DATA_SIMPLE::IS_UNLIMITED_ENERGY, false);
    d.key = PP::GetDataUserSimple(USER_DATA_SIMPLE::KEY, 0);
    d.indexDayRewardIndex = PP::GetDataUserSimple(USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, 0);
    d.numberRoundLogin = PP::GetDataUserSimple(USER_DATA_SIMPLE::NUMBER_ROUND_LOGIN, 0);
    d.idHeroCurrent = PP::GetDataUserSimple(USER_DATA_SIMPLE::ID_HERO_CURRENT, 0);

    d.itemAmounts.clear();
    for (ITEM_TYPE item : {ITEM_TYPE::HP, ITEM_TYPE::ATTACK, ITEM_TYPE::DEFENSE}) d.itemAmounts[item] = PP::GetAmountItem(item);

    d.levelMaxPlayed.clear();
    for (LEVEL_DIFFICULT mode : {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL, LEVEL_DIFFICULT::EPIC}) {
        d.levelMaxPlayed[mode] = PP::GetMaxLevelPlayed(mode);
    }

    if (isFirstRun()) {
        SetUpDataFirstTime();
        PP::MarkAsNotFirstTime();
    }
    SetUpDataUpdate();
}

void UserProfileController::SetUpDataFirstTime() {
    PP::SetVersionInstallGame(engine::Application::version());
    PP::SetDayInstallGame();
    UpdateHeroSelect(GameConst::PlayerConst::ID_HERO_DEFAULT);
    PP::ResetTimeFreeChest();
    PP::ResetTimeFreeCoin();
    PP::ResetTimeFreeFuel();
    PP::SetTempDaySessionPrevious(engine::Clocks::tamperFree().now().addDays(-1));
}

void UserProfileController::SetUpDataUpdate() {
    engine::Prefs& store = engine::Prefs::instance();
    if (!store.hasKey("free_coin")) PP::ResetTimeFreeCoin();
    if (!store.hasKey("free_fuel")) PP::ResetTimeFreeFuel();
}

void UserProfileController::UnlockHeroDefault() { UpdateHeroSelect(GameConst::PlayerConst::ID_HERO_DEFAULT); }
